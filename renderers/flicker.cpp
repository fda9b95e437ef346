// hunt-flicker: every column a solid rectangle in its colour, but only a random third of
// the columns is cast each frame, each ray step wavers to the right by a fresh random
// factor, and each drawn column is stretched by up to 9.9 %.
#include <cstdlib>

#include "core/hunt.h"
#include "platform/random.h"

namespace flicker {

// The column renderer: fills x..x+10 by top..top+height, both corners included.
void r(int x, int top, int height, int colour) {
  rectfill(hunt::b, x, top, x + 10, top + height, colour);
}

// Asked by the frame loop before each column: one draw, and one column in three goes on.
bool gate() { return rng::draw() % 3 == 0; }

// Asked at every ray step: the factor 1.00 to 1.99 on the column's angle offset. The
// quotient is worked out in double; a single-precision one would move the rays.
double wobble() { return 1.0 + (rng::draw() % 100) / 100.0; }

// Asked once for each column let through, after the projection: the height jittered by
// a factor 1.000 to 1.099, in double like the rest of the projection.
double stretch(double height) { return height * (1.0 + (rng::draw() % 100) / 1000.0); }

extern const hunt::hooks program{.r = r, .gate = gate, .wobble = wobble, .stretch = stretch};

}  // namespace flicker
