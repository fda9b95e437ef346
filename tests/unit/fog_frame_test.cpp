// The fog chase's frame: the dust ray march column by column, the single-precision jitter
// at a cell boundary, and the order of every draw in a frame, checked against a replay of
// the generator on the test's side.
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "fogchase/fog.h"
#include "support.h"

using namespace support;

namespace {

// One frame worked out from the replayed draws: the fog's move when the clock wraps, then
// 64 rays with a fresh jitter at every unit step, dust in the reset cell and the fog, and
// the white dust of the wall behind.
struct replay {
  const std::vector<int>& d;
  int grid[100];
  int fx, fy;
  picture want;
  size_t i = 0;

  replay(const std::vector<int>& draws, int level, int fog_row, int fog_col)
      : d(draws), fx(fog_row), fy(fog_col) {
    for (int k = 0; k < 100; ++k) grid[k] = fog::map[level * 100 + k];
  }
  int next() { return d.at(i++); }
  void dot(int column, int row, rgb c) {
    if (column >= 0 && column < 640 && row >= 0 && row < 480) want[{row, column}] = c;
  }
  int& at(int row, int col) { return grid[row * 10 + col]; }
  int cell_of(double row, double col) { return at(int(row / 100.0), int(col / 100.0)); }

  void move_fog() {
    at(fx, fy) = 0;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<int> free;
    for (int s = 0; s < 4; ++s)
      if (at(fx + steps[s][0], fy + steps[s][1]) == 0) free.push_back(s);
    const int s = free[next() % int(free.size())];
    fx += steps[s][0];
    fy += steps[s][1];
    at(fx, fy) = 4;
  }

  void scatter(int x, int top, int height, int count, int left, int span, rgb c) {
    for (int n = 0; n < count / 10; ++n) {
      const int row = top + next() % (height + 10) - 2;
      dot(x + next() % span + left, row, c);
    }
  }

  void column(int k, float px, float py, float heading) {
    double row = px, col = py, distance = 0;
    while (cell_of(row, col) != 1) {
      distance += 1;
      const float j = float(next() % 100) / 2000.0f;
      const double angle = double(heading) + k * 0.0174 - 0.5585 + double(j);
      row += std::sin(angle);
      col += std::cos(angle);
      const int v = cell_of(row, col);
      const int t = int(10000.0 / distance / std::cos(k * 0.014));
      if (v == 3)
        for (int n = 0; n < 10; ++n) {
          const int r = next() % 480;
          dot(10 * k + next() % 10 - 10, r, {255, 255, 0});
        }
      if (v == 4) scatter(10 * k, 240 - t, 2 * t, t, -1, 12, {0, 255, 0});
    }
    const double hh = 10000.0 / distance / std::cos(k * 0.014);
    scatter(10 * k, int(240.0 - hh), int(2 * hh), int(hh), -10, 10, {255, 255, 255});
  }
};

class FogFrame : public FogTest {
 protected:
  void SetUp() override {
    FogTest::SetUp();
    fog::setup();
  }

  // Level 1 with the fog moved from (5, 1) to (8, 5) and the player in (8, 4) beside it,
  // the reset cell (8, 7) behind the fog.
  static void fog_beside_player() {
    fog::map[100 + 51] = 0;
    fog::map[100 + 85] = 4;
    fog::fogx = 8;
    fog::fogy = 5;
    fog::x = 850;
    fog::y = 420;
  }
};

TEST_F(FogFrame, AtTheStartTheLeftColumnsMeetTheWallOneUnitAway) {
  // Columns 0 to 29 step into row 0 at their first step whatever the jitter: one jitter
  // draw, then the white dust of a wall at distance 1.
  for (int k = 0; k < 30; ++k) {
    for (unsigned seed : {1u, 2u, 3u}) {
      rng::seed(seed);
      fog::march(k);
      const int pixels = int(10000.0 / std::cos(k * 0.014)) / 10;
      ASSERT_EQ(taken_since(seed, 5000), 1 + 2 * pixels) << "column " << k << " seed " << seed;
    }
  }
  // Column 0: r(0, -9760, 20000, 10000, false), 1000 pixels, all left of the buffer.
  clear_bitmap(fog::b);
  rng::seed(4);
  fog::march(0);
  EXPECT_TRUE(lit(fog::b).empty());
  EXPECT_EQ(taken_since(4, 5000), 2001);
}

TEST_F(FogFrame, ColumnOneUsesTheUnroundedHeightTwice) {
  // hh = 10000.98...: top -9760, height 20001 (not 2 x 10000), 1000 pixels.
  const unsigned seed = 21;
  const auto d = draws(seed, 2010);
  fog::march(1);
  picture want;
  for (int i = 0; i < 1000; ++i) {
    const int row = -9760 + d[1 + 2 * i] % 20011 - 2;
    const int col = 10 + d[2 + 2 * i] % 10 - 10;
    if (row >= 0 && row < 480) want[{row, col}] = {255, 255, 255};
  }
  EXPECT_FALSE(want.empty());
  EXPECT_EQ(seen(fog::b), want);
}

TEST_F(FogFrame, ASingleJitterDecidesWhetherColumnThirtyHitsRowZero) {
  // The player stands exactly on the corner (100, 100). Column 30's base angle is about
  // -0.0365; with a first draw of 73 the float 73 / 2000 leaves an angle of about -5e-10,
  // whose sine still takes the ray's double row coordinate below 100: into the wall of
  // row 0. Worked out in double, the angle would be 2e-17 and the ray would run on down
  // the corridor; so would a ray whose coordinates were floats.
  unsigned seed = 1;
  for (;; ++seed) {
    rng::seed(seed);
    if (rng::draw() % 100 == 73) break;
  }
  rng::seed(seed);
  fog::march(30);
  const int pixels = int(10000.0 / std::cos(30 * 0.014)) / 10;
  ASSERT_EQ(pixels, 1095);
  EXPECT_EQ(taken_since(seed, 5000), 1 + 2 * pixels);

  // One more in the draw and the ray goes on past the corner.
  for (++seed;; ++seed) {
    rng::seed(seed);
    if (rng::draw() % 100 == 74) break;
  }
  rng::seed(seed);
  fog::march(30);
  EXPECT_NE(taken_since(seed, 5000), 1 + 2 * pixels);
}

TEST_F(FogFrame, AWholeFrameDrawsInItsOrderAndShowsTheFogWhereItMovedTo) {
  // Level 1 from cell (8, 4), looking along row 8 through the fog on (8, 5) and the reset
  // cell (8, 7). The clock wraps in this frame: the fog's draw comes first, then every
  // column's jitter and dust, left to right.
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    fog::reset();
    fog::setup();
    fog_beside_player();
    fog::d = 0.05f;
    fog::fogmoveticker = 99;
    trace.str("");

    // A fog that steps onto the player's cell fills every ray's first fifty steps with
    // dust: well over half a million draws.
    const auto d = draws(seed, 1500000);
    replay want(d, 1, 8, 5);
    want.move_fog();
    for (int k = 0; k < 64; ++k) want.column(k, 850, 420, 0.05f);

    // What stands when the frame is shown (a fog that stepped onto the player then moves
    // the game on to level 2 at the end of the frame).
    static std::string trace_at_present;
    static int fog_at_present[2];
    static std::ostringstream* out;
    out = &trace;
    fog::frame([](BITMAP* b) {
      trace_at_present = out->str();
      fog_at_present[0] = fog::fogx;
      fog_at_present[1] = fog::fogy;
      release_bitmap(b);
    });
    EXPECT_EQ(trace_at_present, "2");
    EXPECT_EQ(fog_at_present[0], want.fx);
    EXPECT_EQ(fog_at_present[1], want.fy);
    EXPECT_EQ(fog::curlevel, want.fy == 4 ? 2 : 1);
    EXPECT_EQ(seen(fog::b), want.want);
    EXPECT_EQ(taken_since(seed, 1500000), int(want.i));
  }
}

TEST_F(FogFrame, DustShowsAllThreeColoursWhenTheyAreInView) {
  // From (8, 4) the fog on (8, 5), the reset cell and the walls are all in view.
  fog_beside_player();
  rng::seed(77);
  fog::frame(keep);
  int white = 0, yellow = 0, green = 0, other = 0;
  for (const auto& [where, c] : seen(fog::b)) {
    if (c == rgb{255, 255, 255}) ++white;
    else if (c == rgb{255, 255, 0}) ++yellow;
    else if (c == rgb{0, 255, 0}) ++green;
    else ++other;
  }
  EXPECT_GT(white, 0);
  EXPECT_GT(yellow, 0);
  EXPECT_GT(green, 0);
  EXPECT_EQ(other, 0);
}

TEST_F(FogFrame, TheFrameClearsTheBufferFirst) {
  rectfill(fog::b, 0, 0, 639, 479, makecol(9, 9, 9));
  rng::seed(1);
  fog::frame(keep);
  for (const auto& [where, c] : seen(fog::b)) ASSERT_NE(c, (rgb{9, 9, 9}));
}

}  // namespace
