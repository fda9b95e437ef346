// hunt-scribble: each wall column is the white outline of its rectangle with every end of
// every edge moved 0 to 9 pixels right and down at random, so it never quite closes.
#include "renderers/lines.h"

namespace scribble {

// The column renderer, called by the frame loop for every column and score marker: 16
// draws per call whatever the arguments, four before each edge.
void r(int x, int top, int height, int /*colour*/) {
  using namespace lines;
  draw(x, top, height, 10, {top_edge, right_edge, bottom_edge, left_edge});
}

extern const hunt::hooks program{.r = r};

}  // namespace scribble
