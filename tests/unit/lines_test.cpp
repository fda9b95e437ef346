// The white-line family (hunt-outline, hunt-scribble, hunt-strokes), and the five looks
// of this folder playing the very game of hunt-edges.
#include <algorithm>
#include <vector>

#include "core/hunt.h"
#include "support.h"

namespace glyphs {
extern const hunt::hooks program;
}
namespace squares {
extern const hunt::hooks program;
}
namespace outline {
void r(int x, int top, int height, int colour);
extern const hunt::hooks program;
}  // namespace outline
namespace scribble {
void r(int x, int top, int height, int colour);
extern const hunt::hooks program;
}  // namespace scribble
namespace strokes {
void r(int x, int top, int height, int colour);
extern const hunt::hooks program;
}  // namespace strokes

using namespace support;

namespace {

class Lines : public ExpectedPictureTest {};

// The pixels of the outline x0..x1 by y0..y1 inside the 640x480 buffer, row by row.
std::vector<point> outline_pixels(int x0, int x1, int y0, int y1) {
  std::vector<point> out;
  for (int y = std::max(y0, 0); y <= std::min(y1, 479); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, 639); ++x)
      if (y == y0 || y == y1 || x == x0 || x == x1) out.push_back({x, y});
  return out;
}

TEST_F(Lines, OutlineDrawsTheWhiteRectangleOfTheColumn) {
  struct {
    const char* what;
    int x, top, height;
    std::vector<point> want;
  } cases[] = {
      {"a wall column", 320, 100, 200, outline_pixels(320, 330, 100, 300)},
      {"height 0: one line of 11 pixels", 320, 100, 0, outline_pixels(320, 330, 100, 100)},
      {"negative height: bottom above top", 320, 300, -200, outline_pixels(320, 330, 100, 300)},
      {"column 63: the right edge is off the buffer", 630, 100, 200,
       outline_pixels(630, 640, 100, 300)},
      {"a score marker", 50, 465, 10, outline_pixels(50, 60, 465, 475)},
      {"a wall one unit away: two side edges", 0, -9760, 20000,
       outline_pixels(0, 10, -9760, 10240)},
  };
  for (const auto& c : cases) {
    clear_bitmap(hunt::b);
    draws(3, 1);
    outline::r(c.x, c.top, c.height, makecol(255, 0, 0));
    const auto pixels = lit(hunt::b);
    EXPECT_EQ(pixels, c.want) << c.what;
    for (const point& p : pixels) ASSERT_EQ(at(hunt::b, p.x, p.y), (rgb{255, 255, 255})) << p;
    EXPECT_EQ(taken_since(3), 0) << c.what;
  }
}

// One line of a member as its own table gives it: first point, then second point, as
// offsets from (x, top) and (x, bottom).
struct edge_line {
  int x1;
  bool first_at_bottom;
  int x2;
  bool second_at_bottom;
};
const std::vector<edge_line> four_edges = {
    {0, false, 10, false},  // top
    {10, false, 10, true},  // right
    {10, true, 0, true},    // bottom, right to left
    {0, true, 0, false},    // left, upward
};
const std::vector<edge_line> top_and_bottom = {four_edges[0], four_edges[2]};

struct member {
  const char* name;
  void (*r)(int, int, int, int);
  int spread;
  const std::vector<edge_line>* lines;
  int draws_per_call;
};

// Draws into `into` the lines a member must draw for (x, top, height), with the offsets
// of the replayed draws d: per line second y, second x, first y, first x.
void replay(BITMAP* into, const member& m, const std::vector<int>& d, int x, int top, int height) {
  const int white = makecol(255, 255, 255);
  const int bottom = top + height;
  size_t k = 0;
  for (const edge_line& e : *m.lines) {
    const int y2 = (e.second_at_bottom ? bottom : top) + d[k++] % m.spread;
    const int x2 = x + e.x2 + d[k++] % m.spread;
    const int y1 = (e.first_at_bottom ? bottom : top) + d[k++] % m.spread;
    const int x1 = x + e.x1 + d[k++] % m.spread;
    line(into, x1, y1, x2, y2, white);
  }
}

const member jittered[] = {
    {"hunt-scribble", scribble::r, 10, &four_edges, 16},
    {"hunt-strokes", strokes::r, 20, &top_and_bottom, 8},
};

TEST_F(Lines, JitteredEndsFollowTheDrawsInTheirOrder) {
  struct {
    int x, top, height;
  } columns[] = {
      {320, 100, 200}, {630, 100, 200}, {5, 465, 10},
      {0, -9760, 20000}, {320, 100, 0}, {320, 300, -200},
  };
  for (const member& m : jittered) {
    const int count = m.draws_per_call;
    for (const auto& c : columns) {
      for (unsigned seed = 1; seed <= 12; ++seed) {
        const auto d = draws(seed, count);
        clear_bitmap(want);
        replay(want, m, d, c.x, c.top, c.height);
        clear_bitmap(hunt::b);
        m.r(c.x, c.top, c.height, makecol(255, 0, 0));
        ASSERT_TRUE(same(hunt::b, want))
            << m.name << " r(" << c.x << ", " << c.top << ", " << c.height << "), seed " << seed;
        ASSERT_EQ(taken_since(seed), count) << m.name << ", seed " << seed;
      }
    }
  }
}

// A seed whose draws from `at` on leave the given remainders modulo `spread`.
unsigned seed_with(int at, std::vector<int> remainders, int spread) {
  for (unsigned seed = 1;; ++seed) {
    const auto d = draws(seed, at + static_cast<int>(remainders.size()));
    bool fits = true;
    for (size_t i = 0; i < remainders.size(); ++i)
      fits = fits && d[at + i] % spread == remainders[i];
    if (fits) return seed;
  }
}

TEST_F(Lines, ScribbleFirstDrawMovesTheTopEdgesSecondPointDown) {
  const int x = 200, top = 100, height = 200, white = makecol(255, 255, 255);
  const unsigned seed = seed_with(0, {7, 0, 0, 0}, 10);
  const auto d = draws(seed, 16);
  // The top edge runs from (x, top) to (x + 10, top + 7); the other three as replayed.
  line(want, x, top, x + 10, top + 7, white);
  const std::vector<edge_line> rest(four_edges.begin() + 1, four_edges.end());
  replay(want, {"rest", nullptr, 10, &rest, 12}, std::vector<int>(d.begin() + 4, d.end()), x, top,
         height);
  scribble::r(x, top, height, 0);
  EXPECT_TRUE(same(hunt::b, want));
  EXPECT_NE(getpixel(hunt::b, x + 10, top + 7), 0);
}

TEST_F(Lines, ScribbleSixteenthDrawMovesTheLeftEdgesFirstPointRight) {
  const int x = 200, top = 100, height = 200, white = makecol(255, 255, 255);
  const unsigned seed = seed_with(12, {0, 0, 0, 7}, 10);
  const auto d = draws(seed, 16);
  const std::vector<edge_line> first_three(four_edges.begin(), four_edges.end() - 1);
  replay(want, {"first three", nullptr, 10, &first_three, 12}, d, x, top, height);
  // The left edge runs from (x + 7, bottom) to (x, top).
  line(want, x + 7, top + height, x, top, white);
  scribble::r(x, top, height, 0);
  EXPECT_TRUE(same(hunt::b, want));
  EXPECT_NE(getpixel(hunt::b, x + 7, top + height), 0);
}

TEST_F(Lines, StrokesAtDistanceOneShowNothingAndMarkersAreClippedBelow) {
  draws(9, 0);
  strokes::r(0, -9760, 20000, 0);
  EXPECT_TRUE(lit(hunt::b).empty());
  for (unsigned seed = 1; seed <= 40; ++seed) {
    clear_bitmap(hunt::b);
    const auto d = draws(seed, 8);
    strokes::r(5, 465, 10, makecol(255, 0, 0));
    // The top stroke's ends lie on rows 465..484, the bottom one's on 475..494.
    for (const point& p : lit(hunt::b)) {
      ASSERT_GE(p.y, 465) << p;
      ASSERT_GE(p.x, 5) << p;
      ASSERT_LE(p.x, 34) << p;
    }
    // The top stroke's first point, when it lies on the buffer.
    if (465 + d[2] % 20 <= 479) {
      EXPECT_NE(getpixel(hunt::b, 5 + d[3] % 20, 465 + d[2] % 20), 0) << "seed " << seed;
    }
  }
}

// ---- The five looks play the game of hunt-edges ------------------------------------

// What the game is at the end of a frame.
struct game {
  int xp, yp, n;
  double row, column, heading;
  bool operator==(const game&) const = default;
};
std::ostream& operator<<(std::ostream& os, const game& g) {
  return os << "block (" << g.xp << "," << g.yp << ") n " << g.n << " at (" << g.row << ","
            << g.column << ") heading " << g.heading;
}

// Plays up to `frames` frames of a program headless from seed: a fixed walk of held keys,
// and every 25th frame the player put into the target block's cell to collect it.
std::vector<game> play(const hunt::hooks& program, unsigned seed, int frames) {
  hunt::reset();
  release_keys();
  rng::seed(seed);
  hunt::first_block();
  std::vector<game> out;
  unsigned walk = 12345;
  for (int f = 0; f < frames && !hunt::over(); ++f) {
    walk = walk * 1103515245u + 12345u;
    key[KEY_UP] = (walk >> 16) & 1;
    key[KEY_LEFT] = ((walk >> 17) & 3) == 0;
    key[KEY_DOWN] = ((walk >> 19) & 7) == 0;
    key[KEY_RIGHT] = ((walk >> 22) & 3) == 0;
    if (f % 25 == 24) {
      hunt::player.row = hunt::xp * 100 + 50;
      hunt::player.column = hunt::yp * 100 + 50;
    }
    hunt::frame(program, keep);
    out.push_back({hunt::xp, hunt::yp, hunt::n, hunt::player.row, hunt::player.column,
                   hunt::player.heading});
  }
  release_keys();
  return out;
}

// hunt-edges with as many draws per call as a look makes.
void edges_16(int x, int top, int height, int colour) {
  hunt::edges(x, top, height, colour);
  for (int i = 0; i < 16; ++i) rng::draw();
}
void edges_8(int x, int top, int height, int colour) {
  hunt::edges(x, top, height, colour);
  for (int i = 0; i < 8; ++i) rng::draw();
}
void edges_2_per_square(int x, int top, int height, int colour) {
  hunt::edges(x, top, height, colour);
  for (int i = 0; i < 2 * (height / 8); ++i) rng::draw();
}

TEST_F(Lines, EachLookPlaysTheGameOfHuntEdges) {
  struct {
    const char* name;
    const hunt::hooks* program;
    void (*edges_like)(int, int, int, int);
    unsigned seed;
  } looks[] = {
      {"hunt-outline", &outline::program, hunt::edges, 4},
      {"hunt-glyphs", &glyphs::program, hunt::edges, 2024},
      {"hunt-scribble", &scribble::program, edges_16, 31},
      {"hunt-strokes", &strokes::program, edges_8, 5},
      {"hunt-squares", &squares::program, edges_2_per_square, 77},
  };
  for (const auto& look : looks) {
    const auto want = play({.r = look.edges_like}, look.seed, 700);
    const auto got = play(*look.program, look.seed, 700);
    ASSERT_EQ(got.size(), want.size()) << look.name;
    for (size_t f = 0; f < got.size(); ++f)
      ASSERT_EQ(got[f], want[f]) << look.name << ", frame " << f;
    // The walk collected every block: the game ended by itself after the twentieth.
    EXPECT_EQ(got.back().n, 20) << look.name;
  }
}

}  // namespace
