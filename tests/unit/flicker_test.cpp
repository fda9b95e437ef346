// hunt-flicker: the filled-column renderer, the gate, wobble and stretch draws, and whole
// frames replayed draw by draw after srand.
#include <cmath>
#include <cstdlib>

#include "core/hunt.h"
#include "support.h"

using namespace support;

namespace flicker {
extern const hunt::hooks program;
void r(int x, int top, int height, int colour);
bool gate();
double wobble();
double stretch(double height);
}  // namespace flicker

namespace {

class Flicker : public HuntTest {
 protected:
  // The program's hooks with its renderer swapped for one that records the calls.
  static hunt::hooks recording() {
    hunt::hooks h = flicker::program;
    h.r = record;
    return h;
  }
};

// present() for headless frames that also notes how many draws the columns and markers
// took, then puts the generator back where it was for the keys and pickup that follow.
unsigned frame_seed;
int drawn_before_present;
void count_and_keep(BITMAP* bmp) {
  release_bitmap(bmp);
  drawn_before_present = taken_since(frame_seed);
  rng::seed(frame_seed);
  for (int i = 0; i < drawn_before_present; ++i) rng::draw();
}

int cell(double row, double column) {
  return hunt::map[static_cast<int>(row / 100.0) * 10 + static_cast<int>(column / 100.0)];
}

// The columns of one frame worked out on the test's side from the replayed draws, with
// the quotients in Q: what the renderer must get, and how many draws that takes.
struct replayed {
  std::vector<call> columns;
  std::vector<double> distances;  // per column, -1 where the gate turned it away
  int taken = 0;
};
template <class Q>
replayed replay(const std::vector<int>& d) {
  replayed out;
  int i = 0;
  for (double k = 0.0; k < 64.0; k += 1.0) {
    if (d[i++] % 3 != 0) {
      out.distances.push_back(-1);
      continue;
    }
    double row = hunt::player.row, column = hunt::player.column, distance = 0.0;
    while (cell(row, column) == 0) {
      distance += 1.0;
      const Q f = Q(1) + Q(d[i++] % 100) / Q(100);
      const double a = (k * 0.0174) * f + hunt::player.heading - 0.5585;
      row += std::sin(a);
      column += std::cos(a);
    }
    double height = (10000.0 / (distance == 0.0 ? 1.0 : distance)) / std::cos(k * 0.014);
    const Q g = Q(1) + Q(d[i++] % 100) / Q(1000);
    height = height * g;
    out.columns.push_back({static_cast<int>(k * 10.0), static_cast<int>(240.0 - height),
                           static_cast<int>(height + height),
                           hunt::z(cell(row, column), static_cast<int>(2000.0 / height))});
    out.distances.push_back(distance);
  }
  out.taken = i;
  return out;
}

TEST_F(Flicker, RendererFillsElevenColumnsAndHeightPlusOneRowsClipped) {
  struct {
    int x, top, height;
    int x0, y0, x1, y1;  // the lit rectangle after clipping
  } cases[] = {
      {100, 50, 100, 100, 50, 110, 150},
      {0, -9760, 20000, 0, 0, 10, 479},    // a wall one unit away fills the column
      {630, 100, 10, 630, 100, 639, 110},  // reaches x = 640, clipped
      {5, 465, 10, 5, 465, 15, 475},       // the first score marker: an 11 by 11 box
      {320, 479, 40, 320, 479, 330, 479},  // only the last row is on the buffer
  };
  const int colour = makecol(90, 90, 90);
  for (const auto& c : cases) {
    clear_bitmap(hunt::b);
    flicker::r(c.x, c.top, c.height, colour);
    std::vector<point> want;
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) want.push_back({x, y});
    EXPECT_EQ(lit(hunt::b), want) << c.x << "," << c.top << "," << c.height;
    EXPECT_EQ(at(hunt::b, c.x0, c.y1), of(colour));
  }
}

TEST_F(Flicker, EachHookTakesOneDrawAndItsFactorIsExact) {
  // Wobble factors are 1.00 to 1.99, never below 1; height factors 1.000 to 1.099.
  struct {
    int q;
    double wobble, height;
  } cases[] = {
      {0, 1.0, 1.0}, {1, 1.01, 1.001}, {33, 1.33, 1.033}, {50, 1.5, 1.05}, {99, 1.99, 1.099},
  };
  for (const auto& c : cases) {
    unsigned s = seed_for(100, c.q);
    rng::seed(s);
    EXPECT_EQ(flicker::wobble(), c.wobble) << c.q;
    EXPECT_EQ(taken_since(s), 1);
    rng::seed(s);
    EXPECT_EQ(flicker::stretch(10000.0), 10000.0 * c.height) << c.q;
    EXPECT_EQ(taken_since(s), 1);
  }
  for (int g = 0; g < 3; ++g) {
    unsigned s = seed_for(3, g);
    rng::seed(s);
    EXPECT_EQ(flicker::gate(), g == 0) << g;
    EXPECT_EQ(taken_since(s), 1);
  }
  // Over a long run the wobble stays within its bounds.
  rng::seed(12345);
  for (int i = 0; i < 5000; ++i) {
    const double f = flicker::wobble();
    ASSERT_GE(f, 1.0);
    ASSERT_LE(f, 1.99);
  }
}

TEST_F(Flicker, TheGateLeavesBlackGapsFromTopToBottom) {
  // Start view: the columns on the left face a wall one unit away and fill their whole
  // height when drawn; a column the gate turns away stays black over every row.
  for (unsigned seed : {1u, 2u, 3u}) {
    SetUp();
    place(1, 1);
    const replayed want = replay<double>(draws(seed, 20000));
    hunt::frame(flicker::program, keep);
    int gaps = 0;
    for (int k = 0; k < 64; ++k) {
      const bool through = want.distances[k] >= 0;
      gaps += !through;
      if (through) {
        if (want.distances[k] < 600.0) {  // nearer than the walls that shade to black
          EXPECT_NE(getpixel(hunt::b, 10 * k + 5, 240), 0) << "seed " << seed << " column " << k;
        }
        if (want.distances[k] == 1.0) {
          for (int y = 0; y < 480; y += 7) ASSERT_EQ(at(hunt::b, 10 * k + 5, y), (rgb{128, 128, 128}));
        }
        continue;
      }
      for (int x = 10 * k + 1; x <= 10 * k + 9; ++x)
        for (int y = 0; y < 480; ++y)
          ASSERT_EQ(getpixel(hunt::b, x, y), 0) << "seed " << seed << " x " << x << " y " << y;
    }
    EXPECT_GT(gaps, 20) << seed;
    EXPECT_LT(gaps, 60) << seed;
  }
}

TEST_F(Flicker, AFrameDrawsGateThenOneWobblePerStepThenHeightPerColumn) {
  struct {
    const char* what;
    unsigned seed;
    double row, column, heading;
    int target_row, target_col, markers;
  } cases[] = {
      {"start view", 21, 300.0, 500.0, 0.0, 1, 1, 0},
      {"along the top corridor", 22, 150.0, 120.0, 0.3, 8, 7, 2},
      {"down a corridor, target in view", 23, 320.0, 750.0, 1.2, 6, 7, 5},
      // Every ray starts inside the block: no wobble draws, gate and height all the same.
      {"standing in the target", 24, 350.0, 550.0, -0.4, 3, 5, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    place(c.target_row, c.target_col);
    hunt::n = c.markers;
    hunt::player = {c.row, c.column, c.heading};
    const std::vector<int> d = draws(c.seed, 40000);
    const replayed want = replay<double>(d);
    // Standing in the block collects it: the next block comes from the draws after the
    // frame's, two a try (row, column), on the first empty cell inside the ring.
    const bool collects = c.target_row == 3 && c.target_col == 5;
    int next = want.taken;
    if (collects) {
      hunt::map[35] = 0;
      while (d[next + 1] % 10 == 9 || hunt::map[(d[next] % 10) * 10 + d[next + 1] % 10] > 0) next += 2;
      hunt::map[35] = 3;
    }
    frame_seed = c.seed;
    hunt::frame(recording(), count_and_keep);

    std::vector<call> got_columns(calls.begin(), calls.end() - c.markers);
    EXPECT_EQ(got_columns, want.columns);
    EXPECT_EQ(drawn_before_present, want.taken);
    for (int i = 0; i < c.markers; ++i)
      EXPECT_EQ(calls[want.columns.size() + i], (call{15 * i + 5, 465, 10, makecol(255, 0, 0)}));
    if (collects) {
      EXPECT_EQ(want.taken, 64 + static_cast<int>(want.columns.size()));
      EXPECT_EQ(hunt::xp, d[next] % 10);
      EXPECT_EQ(hunt::yp, d[next + 1] % 10);
      EXPECT_EQ(hunt::n, c.markers + 1);
    }
  }
}

TEST_F(Flicker, TheQuotientsAreDoubleNotFloat) {
  // Two frames where single-precision quotients would show: the height factor of a wall
  // one unit away (the top and height of column 0), and a wobbled ray that comes to the
  // wall at column 600 within a few ten-millionths of a unit (its distance).
  struct {
    const char* what;
    unsigned seed;
    double row, column;
    int k;
  } cases[] = {
      {"height factor", 3, 300.0, 500.0, 0},
      {"wobble factor", 4, 350.0, 549.89076029066462, 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    place(1, 1);
    hunt::player.row = c.row;
    hunt::player.column = c.column;
    const std::vector<int> d = draws(c.seed, 40000);
    const replayed want = replay<double>(d), single = replay<float>(d);
    ASSERT_GE(want.distances[c.k], 0) << "the gate must let the column through";
    int at_k = 0;
    for (int k = 0; k < c.k; ++k) at_k += want.distances[k] >= 0;
    // The case does tell the two apart.
    ASSERT_NE(want.columns[at_k], single.columns[at_k]);
    hunt::frame(recording(), keep);
    ASSERT_GT(calls.size(), static_cast<size_t>(at_k));
    EXPECT_EQ(calls[at_k], want.columns[at_k]);
    EXPECT_EQ(calls, want.columns);
  }
}

}  // namespace
