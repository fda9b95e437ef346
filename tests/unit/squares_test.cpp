// hunt-squares: stacks of 11x11 squares in the column's colour, each moved by its own two
// draws (dx, then dy), checked by replaying the generator.
#include <vector>

#include "core/hunt.h"
#include "support.h"

namespace squares {
void r(int x, int top, int height, int colour);
}

using namespace support;

namespace {

class Squares : public ExpectedPictureTest {};

TEST_F(Squares, EachSquareTakesTwoDrawsDxThenDyFromTheTop) {
  const int grey = makecol(100, 100, 100), red = makecol(255, 0, 0);
  struct {
    const char* what;
    int x, top, height, colour;
    int y0, count;  // snapped top row, number of squares
  } cases[] = {
      {"three squares", 320, 100, 24, grey, 96, 3},
      {"one square at height 8", 320, 100, 8, grey, 96, 1},
      {"one square at height 15", 320, 100, 15, grey, 96, 1},
      {"height 7: nothing", 320, 100, 7, grey, 96, 0},
      {"height 0: nothing", 320, 100, 0, grey, 96, 0},
      {"negative height: nothing", 320, 100, -40, grey, 96, 0},
      {"score marker, clipped below", 50, 465, 10, red, 464, 1},
      {"top -13 snaps to -8", 100, -13, 8, grey, -8, 1},
      {"top -5 snaps to 0", 100, -5, 16, grey, 0, 2},
      {"right edge, clipped", 630, 200, 40, grey, 200, 5},
      {"a wall one unit away", 0, -9760, 20000, grey, -9760, 2500},
  };
  for (const auto& c : cases) {
    for (unsigned seed : {1u, 2u, 77u}) {
      const auto d = draws(seed, 2 * c.count);
      clear_bitmap(want);
      for (int i = 0; i < c.count; ++i) {
        const int dx = d[2 * i] % 20, dy = d[2 * i + 1] % 20;
        rectfill(want, c.x + dx, c.y0 + 8 * i + dy, c.x + dx + 10, c.y0 + 8 * i + dy + 10,
                 c.colour);
      }
      clear_bitmap(hunt::b);
      squares::r(c.x, c.top, c.height, c.colour);
      EXPECT_TRUE(same(hunt::b, want)) << c.what << ", seed " << seed;
      EXPECT_EQ(taken_since(seed), 2 * c.count) << c.what << ", seed " << seed;
    }
  }
}

TEST_F(Squares, FirstDrawsOfOneAndTwoPutTheTopSquareAtXPlusOneRowNinetyEight) {
  // A seed whose first two draws leave remainders 1 and 2.
  unsigned seed = 1;
  for (;; ++seed) {
    const auto d = draws(seed, 2);
    if (d[0] % 20 == 1 && d[1] % 20 == 2) break;
  }
  const int colour = makecol(0, 200, 0);
  squares::r(320, 100, 24, colour);
  // Squares 1 and 2 start on row 104 or lower, so rows 98 to 103 are square 0 alone.
  for (int y = 98; y <= 103; ++y) {
    EXPECT_EQ(getpixel(hunt::b, 320, y), 0) << y;
    for (int x = 321; x <= 331; ++x) EXPECT_EQ(at(hunt::b, x, y), of(colour)) << x << "," << y;
    EXPECT_EQ(getpixel(hunt::b, 332, y), 0) << y;
  }
  for (int x = 300; x < 360; ++x) EXPECT_EQ(getpixel(hunt::b, x, 97), 0) << x;
}

}  // namespace
