// The fog chase draws everything as dust: single pixels scattered afresh every frame near
// a screen column, white for walls, yellow for the reset cell, green for the fog.
#include <cstdlib>

#include "fogchase/fog.h"
#include "platform/random.h"

namespace fog {

namespace {

// count / 10 pixels over rows top - 2 to top + height + 7, in the pixel columns
// x + left to x + left + span - 1. No pixel and no draw when those rows would be none.
void scatter(int x, int top, int height, int count, int left, int span, int colour) {
  if (height + 10 <= 0) return;
  for (int i = 0; i < count / 10; ++i) {
    const int row = top + rng::draw() % (height + 10) - 2;
    const int column = x + rng::draw() % span + left;
    putpixel(b, column, row, colour);
  }
}

}  // namespace

void r(int x, int top, int height, int count, bool flag) {
  if (!flag) {
    scatter(x, top, height, count, -10, 10, makecol(255, 255, 255));
    return;
  }
  const int yellow = makecol(255, 255, 0);
  for (int i = 0; i < 10; ++i) {
    const int row = rng::draw() % 480;
    const int column = x + rng::draw() % 10 - 10;
    putpixel(b, column, row, yellow);
  }
}

void enemyr(int x, int top, int height, int count) {
  scatter(x, top, height, count, -1, 12, makecol(0, 255, 0));
}

}  // namespace fog
