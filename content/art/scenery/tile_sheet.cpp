// tile.png: every terrain picture in one sheet.
#include "canvas.h"
#include "style.h"
#include "tiles.h"

std::vector<art::Sheet> art::sheets() {
  return {{"tile.png", scenery::tiles::kColumns * scenery::tiles::kCell,
           scenery::tiles::kRows * scenery::tiles::kCell, [](cairo_t* cr) {
             using namespace scenery::tiles;
             TileTable table;
             add_ground_tiles(table);
             add_hazard_tiles(table);
             add_device_tiles(table);
             add_scenery_tiles(table);
             add_plain_blocks(table);
             for (int code = 0; code < static_cast<int>(table.size()); ++code) {
               // Codes that no family filled hold an empty function, and calling one would throw.
               if (!table[code]) continue;
               // Code 121 lands in column 9, row 7, at (288, 224). The clip and restore in in_box
               // let painters draw past their cell and leave their transforms in place.
               scenery::in_box(cr, (code % kColumns) * kCell, (code / kColumns) * kCell, kCell,
                               kCell, table[code]);
             }
           }}};
}
