// hunt-stripes: the walls stay black; columns take turns filling the strip above their
// wall (ceiling) and the strip below it (floor) in the column's colour, starting with a
// ceiling strip at the left edge of every frame. Score markers continue the alternation.
#include "core/hunt.h"

namespace stripes {

// True: the next call fills a ceiling strip; false: a floor strip.
bool even = false;

// The column renderer: fills one strip, 11 pixels wide, and hands the turn on.
void r(int x, int top, int height, int colour) {
  if (even)
    rectfill(hunt::b, x, 0, x + 10, top, colour);
  else
    rectfill(hunt::b, x, top + height, x + 10, 480, colour);
  even = !even;
}

// First thing of every frame: column 0 always gets a ceiling strip, whatever the number
// of score markers the frame before left the turn on.
void each_frame() { even = true; }

extern const hunt::hooks program{.r = r, .each_frame = each_frame};

}  // namespace stripes
