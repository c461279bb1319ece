// Turning an FMF map back into the text form, so that a map made or changed
// elsewhere can be edited as text. Compiling the result gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "level_text.h"
#include "stage/fmf_file.h"

namespace petrica::levels {

struct IncludedLegend {
  std::string include_line;  // what to write after "include", relative to the output
  Legend legend;
};

// The text of a map file. Cells whose three codes match an entry of one of
// the given legends use that entry's character (and the legend is included);
// the other combinations get characters of their own in a local legend. A map
// with more different cells than there are free characters is written as
// three hex layers instead of a grid.
std::string fmf_to_text(const FmfMap& map, const std::vector<IncludedLegend>& legends = {},
                        const std::string& title_comment = {});

}  // namespace petrica::levels
