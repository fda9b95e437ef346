// hunt-squares: each wall column is a stack of filled 11x11 squares in the column's
// colour, one for every whole 8 rows of its height, each pushed right and down by its own
// random 0 to 19 pixels.
#include <cstdlib>

#include "core/hunt.h"
#include "platform/random.h"

namespace squares {

// The column renderer, called by the frame loop for every column and score marker. Two
// draws per square, dx then dy, square by square from the top; none when the height is
// below 8. These draws come before the frame's target placement and so decide it too.
void r(int x, int top, int height, int colour) {
  const int count = height / 8;
  const int y0 = (top / 8) * 8;
  for (int i = 0; i < count; ++i) {
    const int dx = rng::draw() % 20;
    const int dy = rng::draw() % 20;
    const int y = y0 + 8 * i + dy;
    // The draws are made for every square; only those that reach the buffer are filled.
    if (y < hunt::h && y + 10 >= 0) rectfill(hunt::b, x + dx, y, x + dx + 10, y + 10, colour);
  }
}

extern const hunt::hooks program{.r = r};

}  // namespace squares
