// hunt-strokes: each wall column is only its top and bottom edge in white, every end
// moved 0 to 19 pixels right and down at random.
#include "renderers/lines.h"

namespace strokes {

// The column renderer, called by the frame loop for every column and score marker: 8
// draws per call whatever the arguments, four before each edge.
void r(int x, int top, int height, int /*colour*/) {
  using namespace lines;
  draw(x, top, height, 20, {top_edge, bottom_edge});
}

extern const hunt::hooks program{.r = r};

}  // namespace strokes
