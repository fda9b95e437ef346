// hunt-glyphs: stacks of white 8x8 characters whose cells snap to an 8-row grid, with a
// transparent background and no regard for the column's colour.
#include <string>
#include <vector>

#include "core/hunt.h"
#include "support.h"

namespace glyphs {
void r(int x, int top, int height, int colour);
}

using namespace support;

namespace {

// One character cell the renderer must draw: its text and its top row.
struct cell {
  const char* text;
  int y;
};

// "-" at first, "x" on rows from..to (step 8), "-" at last.
std::vector<cell> stack(int first, int from, int to, int last) {
  std::vector<cell> cells{{"-", first}};
  for (int y = from; y <= to; y += 8) cells.push_back({"x", y});
  cells.push_back({"-", last});
  return cells;
}
// The two ends alone, no "x" between.
std::vector<cell> ends(int first, int last) { return {{"-", first}, {"-", last}}; }

class Glyphs : public testing::Test {
 protected:
  void SetUp() override {
    if (!hunt::b) hunt::b = create_bitmap(640, 480);
    want = create_bitmap(640, 480);
  }
  void TearDown() override { destroy_bitmap(want); }
  BITMAP* want = nullptr;
};

TEST_F(Glyphs, StacksSnapToTheEightRowGridAndTruncateTowardZero) {
  struct {
    const char* what;
    int x, top, height;
    std::vector<cell> cells;
  } cases[] = {
      {"a wall column", 320, 100, 280, stack(96, 104, 360, 368)},
      {"a score marker: one cell", 50, 465, 10, ends(464, 464)},
      {"H = 1 at height 15", 100, 40, 15, ends(40, 40)},
      {"H = 2: two touching ends", 100, 43, 16, ends(40, 48)},
      {"H = 2 at height 23", 100, 43, 23, ends(40, 48)},
      {"H = 3: one x", 100, 43, 24, stack(40, 48, 48, 56)},
      {"H = 0: bottom end above the top", 100, 200, 7, ends(200, 192)},
      {"H = 0 at height -7", 100, 200, -7, ends(200, 192)},
      {"H = -1 at height -8", 100, 200, -8, ends(200, 184)},
      {"H = -1 at height -9", 100, 200, -9, ends(200, 184)},
      {"top -13 snaps down to -8", 100, -13, 40, stack(-8, 0, 16, 24)},
      {"top -5 snaps to 0", 100, -5, 40, stack(0, 8, 24, 32)},
      {"top -8 stays", 100, -8, 40, stack(-8, 0, 16, 24)},
      {"top 7 snaps to 0", 100, 7, 40, stack(0, 8, 24, 32)},
      {"right edge, clipped", 630, 100, 32, stack(96, 104, 112, 120)},
      {"a wall one unit away", 0, -9760, 20000, stack(-9760, 0, 472, 10232)},
  };
  const int background = makecol(0, 0, 200), white = makecol(255, 255, 255);
  for (const auto& c : cases) {
    // The background shows through: only the characters' own pixels are written.
    clear_to_color(hunt::b, background);
    clear_to_color(want, background);
    for (const cell& e : c.cells) textout_ex(want, font, e.text, c.x, e.y, white, -1);
    glyphs::r(c.x, c.top, c.height, makecol(255, 0, 0));
    EXPECT_TRUE(same(hunt::b, want)) << c.what;
  }
}

TEST_F(Glyphs, CharactersAreWhiteEightPixelsWideAndTheColourIsIgnored) {
  for (int colour : {makecol(255, 0, 0), makecol(128, 128, 128), 0}) {
    clear_bitmap(hunt::b);
    glyphs::r(200, 100, 280, colour);
    const auto pixels = lit(hunt::b);
    ASSERT_FALSE(pixels.empty());
    for (const point& p : pixels) {
      ASSERT_EQ(at(hunt::b, p.x, p.y), (rgb{255, 255, 255})) << p;
      ASSERT_GE(p.x, 200) << p;
      ASSERT_LE(p.x, 207) << p;  // x + 8 and x + 9 are never drawn
      ASSERT_GE(p.y, 96) << p;
      ASSERT_LE(p.y, 375) << p;
    }
  }
}

TEST_F(Glyphs, DrawsNoRandomNumbers) {
  draws(5, 1);
  glyphs::r(0, -9760, 20000, 0);
  glyphs::r(5, 465, 10, 0);
  EXPECT_EQ(taken_since(5), 0);
}

}  // namespace
