# The scenery pictures: terrain tiles, switch blocks, backgrounds, overlays,
# the title logo and the gauges. Every program links the shared style helpers.
set(scenery_dir ${CMAKE_CURRENT_LIST_DIR}/scenery)

add_library(petrica_scenery_style STATIC ${scenery_dir}/style.cpp)
target_link_libraries(petrica_scenery_style PUBLIC petrica_artkit)
target_include_directories(petrica_scenery_style PUBLIC ${scenery_dir})

# petrica_scenery_art(NAME SOURCES... OUTPUTS...): one art program of this set.
function(petrica_scenery_art name)
  cmake_parse_arguments(S "" "" "SOURCES;OUTPUTS" ${ARGN})
  list(TRANSFORM S_SOURCES PREPEND ${scenery_dir}/)
  petrica_art(${name} SOURCES ${S_SOURCES} OUTPUTS ${S_OUTPUTS})
  target_link_libraries(art_${name} PRIVATE petrica_scenery_style)
endfunction()

petrica_scenery_art(tiles
  SOURCES tile_sheet.cpp tiles_ground.cpp tiles_hazard.cpp tiles_device.cpp tiles_scenery.cpp
          tiles_blocks.cpp switch_pictures.cpp
  OUTPUTS tile.png)

petrica_scenery_art(switches
  SOURCES switch_sheets.cpp switch_pictures.cpp
  OUTPUTS countblock.png starswitch.png)
