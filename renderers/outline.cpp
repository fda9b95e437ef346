// hunt-outline: each wall column is the white outline of its rectangle, 11 pixels wide;
// neighbouring columns share their side edges. The column's colour is not used.
#include "renderers/lines.h"

namespace outline {

// The column renderer, called by the frame loop for every column and score marker.
void r(int x, int top, int height, int /*colour*/) {
  using namespace lines;
  draw(x, top, height, 0, {top_edge, right_edge, bottom_edge, left_edge});
}

extern const hunt::hooks program{.r = r};

}  // namespace outline
