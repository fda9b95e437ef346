// The fog chase's dust: how many pixels each form sets, where, in which colour, and the
// numbers it takes from the generator (row first, then pixel column).
#include <climits>
#include <map>
#include <vector>

#include "fogchase/fog.h"
#include "support.h"

using namespace support;

namespace {

void dot(picture& p, int column, int row, rgb colour) {
  if (column >= 0 && column < 640 && row >= 0 && row < 480) p[{row, column}] = colour;
}

class FogDust : public FogTest {};

struct column_case {
  int x, top, height, count;
};

const column_case columns[] = {
    {320, 200, 80, 40},      // 4 pixels
    {320, 200, 80, 9},       // below 10: none
    {320, 200, 80, 0},       // none
    {320, 200, 80, -35},     // negative: none
    {100, 230, 0, 57},       // height 0: rows top - 2 to top + 7
    {0, 150, 180, 90},       // leftmost column: all of it left of the buffer
    {630, 100, 280, 140},    // rightmost column
    {10, -9760, 20001, 10000},  // a wall one unit away, column 1 of the first frame
    {500, 470, 40, 200},     // partly below the buffer
};

// White and green dust for every case above: count / 10 pixels, two draws each (row
// first), over rows top - 2 to top + height + 7 and the `span` pixel columns from x + left.
void expect_scatter(void (*form)(const column_case&), rgb colour, int left, int span,
                    unsigned base_seed) {
  for (const auto& c : columns) {
    clear_bitmap(fog::b);
    const unsigned seed = base_seed + c.x + c.count;
    const int pixels = c.count > 0 ? c.count / 10 : 0;
    const auto d = draws(seed, 2 * pixels + 4);
    picture want;
    for (int i = 0; i < pixels; ++i)
      dot(want, c.x + d[2 * i + 1] % span + left, c.top + d[2 * i] % (c.height + 10) - 2, colour);
    form(c);
    EXPECT_EQ(seen(fog::b), want) << c.x << "," << c.top << "," << c.height << "," << c.count;
    EXPECT_EQ(taken_since(seed, 30000), 2 * pixels) << c.x << "," << c.count;
  }
}

TEST_F(FogDust, WhiteWallDustIsCountOverTenPixelsLeftOfTheColumn) {
  expect_scatter([](const column_case& c) { fog::r(c.x, c.top, c.height, c.count, false); },
                 {255, 255, 255}, -10, 10, 40);
}

TEST_F(FogDust, GreenFogDustSpreadsOverTwelvePixelColumns) {
  expect_scatter([](const column_case& c) { fog::enemyr(c.x, c.top, c.height, c.count); },
                 {0, 255, 0}, -1, 12, 70);
}

TEST_F(FogDust, YellowResetDustIsAlwaysTenPixelsAnywhereDownTheScreen) {
  const rgb yellow{255, 255, 0};
  for (const auto& c : columns) {
    clear_bitmap(fog::b);
    const unsigned seed = 90 + c.x + c.count;
    const auto d = draws(seed, 24);
    picture want;
    for (int i = 0; i < 10; ++i) dot(want, c.x + d[2 * i + 1] % 10 - 10, d[2 * i] % 480, yellow);
    fog::r(c.x, c.top, c.height, c.count, true);
    EXPECT_EQ(seen(fog::b), want) << c.x << "," << c.count;
    EXPECT_EQ(taken_since(seed, 100), 20) << c.x << "," << c.count;
  }
}

TEST_F(FogDust, TheSpreadReachesItsEdgesAndNoFurther) {
  // Over many calls the three forms cover exactly their pixel columns and rows.
  struct {
    const char* form;
    int x, top, height;
    int min_x, max_x, min_y, max_y;
  } cases[] = {
      {"white", 300, 100, 30, 290, 299, 98, 137},
      {"green", 300, 100, 30, 299, 310, 98, 137},
      {"green", 630, 100, 30, 629, 639, 98, 137},
      {"yellow", 300, 100, 30, 290, 299, 0, 479},
  };
  for (const auto& c : cases) {
    clear_bitmap(fog::b);
    rng::seed(11);
    const std::string form = c.form;
    for (int i = 0; i < 400; ++i) {
      if (form == "white") fog::r(c.x, c.top, c.height, 100, false);
      if (form == "green") fog::enemyr(c.x, c.top, c.height, 100);
      if (form == "yellow") fog::r(c.x, c.top, c.height, 100, true);
    }
    int min_x = 640, max_x = -1, min_y = 480, max_y = -1;
    for (const point& p : lit(fog::b)) {
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    EXPECT_EQ(min_x, c.min_x) << c.form << " " << c.x;
    EXPECT_EQ(max_x, c.max_x) << c.form << " " << c.x;
    EXPECT_EQ(min_y, c.min_y) << c.form << " " << c.x;
    EXPECT_EQ(max_y, c.max_y) << c.form << " " << c.x;
  }
}

TEST_F(FogDust, NoRowsToScatterOverMeansNoPixelAndNoDraw) {
  for (int height : {-10, -11, -500, INT_MIN + 20}) {
    rng::seed(6);
    fog::r(300, 200, height, 500, false);
    fog::enemyr(300, 200, height, 500);
    EXPECT_TRUE(lit(fog::b).empty()) << height;
    EXPECT_EQ(taken_since(6, 10), 0) << height;
  }
  // One row above that, it draws as usual.
  rng::seed(6);
  fog::r(300, 200, -9, 500, false);
  EXPECT_EQ(taken_since(6, 1000), 100);
}

}  // namespace
