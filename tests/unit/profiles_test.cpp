// The height-profile programs: the column-top record and its second-pass loop, and the
// passes of hunt-shaded (strips and trace), hunt-wireframe and hunt-smoothed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/hunt.h"
#include "profiles/programs.h"
#include "profiles/record.h"
#include "support.h"

using namespace support;

namespace {

// The lowest top the core passes: column 63 at distance 1 (and at distance 0, which the
// core projects as 1). The highest is 230.
const int lowest_top = static_cast<int>(240.0 - 10000.0 / std::cos(63 * 0.014));
constexpr int highest_top = 230;

struct program_case {
  const char* name;
  const hunt::hooks* hooks;
};
const program_case programs[] = {
    {"hunt-shaded", &shaded::program},
    {"hunt-wireframe", &wireframe::program},
    {"hunt-smoothed", &smoothed::program},
};

class Profiles : public HuntTest {
 protected:
  void SetUp() override {
    HuntTest::SetUp();
    std::fill(std::begin(profiles::heightpoints), std::end(profiles::heightpoints), 0);
    profiles::heightindex = 0;
    std::fill(std::begin(smoothed::realpoints), std::end(smoothed::realpoints), 0);
    saved_out = std::cout.rdbuf(trace.rdbuf());
  }
  void TearDown() override {
    std::cout.rdbuf(saved_out);
    HuntTest::TearDown();
  }

  // The tops the core passes for the wall columns of a frame from the current state,
  // taken with a plain recording renderer; the game state is put back afterwards.
  static std::vector<int> core_tops() {
    const auto player = hunt::player;
    const int n = hunt::n, xp = hunt::xp, yp = hunt::yp, m = hunt::m;
    int map[100];
    std::copy(std::begin(hunt::map), std::end(hunt::map), map);
    calls.clear();
    hunt::frame({.r = record}, keep);
    std::vector<int> tops;
    for (size_t k = 0; k < 64; ++k) tops.push_back(calls.at(k).top);
    hunt::player = player;
    hunt::n = n;
    hunt::xp = xp;
    hunt::yp = yp;
    hunt::m = m;
    std::copy(std::begin(map), std::end(map), hunt::map);
    clear_bitmap(hunt::b);
    return tops;
  }

  // Fills the record with these tops, as a frame's renderer calls would.
  static void record_tops(const std::vector<int>& tops) {
    profiles::heightindex = 0;
    for (int t : tops) profiles::r(0, t, 0, 0);
  }

  std::string take_trace() {
    std::string s = trace.str();
    trace.str("");
    return s;
  }

  std::ostringstream trace;
  std::streambuf* saved_out = nullptr;
};

// Grey level the way a reader of the trace would work it out: integer division.
int grey(int left, int right) { return 255 / (std::abs(right - left) / 2 + 1); }

// First and last lit row of one pixel column, or {-1, -1}.
std::pair<int, int> rows_lit(BITMAP* bmp, int x) {
  int first = -1, last = -1;
  for (int y = 0; y < bmp->h; ++y)
    if (getpixel(bmp, x, y) != 0) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

bool band_black(BITMAP* bmp, int x0, int x1) {
  for (int y = 0; y < bmp->h; ++y)
    for (int x = x0; x <= x1; ++x)
      if (getpixel(bmp, x, y) != 0) return false;
  return true;
}

// ---- the record -----------------------------------------------------------------------

TEST_F(Profiles, RecordKeepsTopsInCallOrderUpToSixtyFour) {
  for (int k = 0; k < 70; ++k) profiles::r(10 * k, k == 5 ? lowest_top : 1000 + k, 2 * k, k);
  EXPECT_EQ(profiles::heightindex, 64);
  for (int k = 0; k < 64; ++k)
    EXPECT_EQ(profiles::heightpoints[k], k == 5 ? lowest_top : 1000 + k) << k;
}

TEST_F(Profiles, ResetClearsOnlyTheCount) {
  for (int k = 0; k < 64; ++k) profiles::r(0, k - 7, 0, 0);
  profiles::reset();
  EXPECT_EQ(profiles::heightindex, 0);
  for (int k = 0; k < 64; ++k) EXPECT_EQ(profiles::heightpoints[k], k - 7);
}

std::vector<int> visited;
void note(int i) { visited.push_back(i); }

TEST_F(Profiles, PairsRunWhileIIsBelowTheCountLessOne) {
  struct {
    int count;
    int steps;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {64, 63}};
  for (const auto& c : cases) {
    visited.clear();
    profiles::heightindex = c.count;
    profiles::pass<note>();
    std::vector<int> want(c.steps);
    for (int i = 0; i < c.steps; ++i) want[i] = i;
    EXPECT_EQ(visited, want) << "count " << c.count;
  }
}

TEST_F(Profiles, EveryProgramRecordsAndDrawsInsteadOfDrawingColumns) {
  for (const auto& p : programs) {
    EXPECT_EQ(p.hooks->r, profiles::r) << p.name;
    EXPECT_EQ(p.hooks->each_frame, profiles::reset) << p.name;
    EXPECT_NE(p.hooks->second_pass, nullptr) << p.name;
    EXPECT_EQ(p.hooks->gate, nullptr) << p.name;
    EXPECT_EQ(p.hooks->wobble, nullptr) << p.name;
    EXPECT_EQ(p.hooks->stretch, nullptr) << p.name;
  }
}

TEST_F(Profiles, AFrameRecordsTheWallColumnsOnlyAndShowsNoScoreMarkers) {
  place(1, 1);
  const std::vector<int> tops = core_tops();
  BITMAP* without = create_bitmap(640, 480);
  for (const auto& p : programs) {
    // Left from an earlier frame: a full record of other values.
    for (int& t : profiles::heightpoints) t = 77;
    profiles::heightindex = 64;
    std::fill(std::begin(smoothed::realpoints), std::end(smoothed::realpoints), 0);
    hunt::n = 0;
    hunt::frame(*p.hooks, keep);
    blit(hunt::b, without, 0, 0, 0, 0, 640, 480);
    const std::string trace_without = take_trace();

    std::fill(std::begin(smoothed::realpoints), std::end(smoothed::realpoints), 0);
    hunt::n = 19;
    hunt::frame(*p.hooks, keep);
    EXPECT_EQ(profiles::heightindex, 64) << p.name;
    EXPECT_EQ(std::vector<int>(profiles::heightpoints, profiles::heightpoints + 64), tops)
        << p.name;
    EXPECT_TRUE(same(hunt::b, without)) << p.name << ": score markers changed the picture";
    EXPECT_EQ(take_trace(), trace_without) << p.name;
    EXPECT_FALSE(lit(hunt::b).empty()) << p.name;
    EXPECT_TRUE(band_black(hunt::b, 631, 639)) << p.name << ": drew right of x = 630";
  }
  destroy_bitmap(without);
}

TEST_F(Profiles, FewerThanTwoEntriesDrawNothing) {
  for (const auto& p : programs) {
    for (int count : {0, 1}) {
      // Stale entries that would draw plenty if they were read.
      for (int k = 0; k < 64; ++k) profiles::heightpoints[k] = 50 + 3 * k;
      for (int k = 0; k < 64; ++k) smoothed::realpoints[k] = 100 - k;
      profiles::heightindex = count;
      clear_bitmap(hunt::b);
      p.hooks->second_pass();
      EXPECT_TRUE(lit(hunt::b).empty()) << p.name << " with " << count;
      EXPECT_EQ(take_trace(), "") << p.name << " with " << count;
      for (int k = 0; k < 64; ++k) ASSERT_EQ(smoothed::realpoints[k], 100 - k) << p.name;
    }
  }
}

// A block placed on the player's own cell: every ray stops at distance 0, which the core
// projects as distance 1. The passes get the lowest tops there are and must not overflow.
TEST_F(Profiles, AFrameInsideTheTargetBlockStaysInRange) {
  place(3, 5);
  std::vector<int> want(64);
  for (int k = 0; k < 64; ++k)
    want[k] = static_cast<int>(240.0 - 10000.0 / std::cos(k * 0.014));
  ASSERT_EQ(*std::min_element(want.begin(), want.end()), lowest_top);
  ASSERT_EQ(lowest_top, -15492);
  for (const auto& p : programs) {
    hunt::reset();
    place(3, 5);
    rng::seed(4);
    hunt::frame(*p.hooks, keep);
    EXPECT_EQ(std::vector<int>(profiles::heightpoints, profiles::heightpoints + 64), want);
    EXPECT_EQ(hunt::n, 1) << p.name << ": standing in the block collects it";
  }
  std::string expected;
  for (int i = 0; i < 63; ++i) expected += std::to_string(grey(want[i], want[i + 1])) + ",";
  EXPECT_EQ(take_trace(), expected);
  for (int k = 0; k < 63; ++k) EXPECT_EQ(smoothed::realpoints[k], want[k] / 3) << k;
}

// The widest step the core can give, between neighbours: from the highest top to the
// lowest. Differences, mirrors and smoothing stay inside int (the sanitizer build checks).
TEST_F(Profiles, TheExtremeTopsCannotOverflow) {
  std::vector<int> tops(64);
  for (int k = 0; k < 64; ++k) tops[k] = k % 2 ? lowest_top : highest_top;
  for (const auto& p : programs) {
    for (int f = 0; f < 40; ++f) {
      record_tops(tops);
      clear_bitmap(hunt::b);
      p.hooks->second_pass();
    }
  }
  std::string zeros;
  for (int f = 0; f < 40 * 63; ++f) zeros += "0,";
  EXPECT_EQ(take_trace(), zeros);
  for (int k = 0; k < 63; ++k) {
    EXPECT_GE(smoothed::realpoints[k], k % 2 ? lowest_top : 0) << k;
    EXPECT_LE(smoothed::realpoints[k], k % 2 ? 0 : highest_top) << k;
    EXPECT_LE(std::abs(smoothed::realpoints[k] - tops[k]), 2) << k;
  }
}

// ---- hunt-shaded ----------------------------------------------------------------------

TEST_F(Profiles, ShadedGreyFallsWithTheStepBetweenTops) {
  struct {
    int step, g;
  } cases[] = {{0, 255},  {1, 255},  {2, 127}, {3, 127},   {4, 85},    {5, 85},  {6, 63},
               {7, 63},   {8, 51},   {9, 51},  {10, 42},   {11, 42},   {12, 36}, {13, 36},
               {14, 31},  {15, 31},  {20, 23}, {508, 1},   {509, 1},   {510, 0}, {511, 0},
               {15722, 0}};
  for (const auto& c : cases) {
    for (int sign : {1, -1}) {  // rising and falling steps alike
      const int left = sign > 0 ? highest_top : highest_top - c.step;
      const int right = sign > 0 ? highest_top - c.step : highest_top;
      record_tops({left, right});
      clear_bitmap(hunt::b);
      shaded::program.second_pass();
      EXPECT_EQ(take_trace(), std::to_string(c.g) + ",") << c.step << " sign " << sign;
      // The strip always spans the horizon row.
      EXPECT_EQ(at(hunt::b, 5, 240), (rgb{c.g, c.g, c.g})) << c.step << " sign " << sign;
    }
  }
}

TEST_F(Profiles, ShadedStripJoinsTheTopsAndTheirMirrors) {
  record_tops({200, 200, 200, 100, 120});
  shaded::program.second_pass();
  // Steps of 0, 0, 100 and 20 rows.
  EXPECT_EQ(take_trace(), "255,255,5,23,");
  // Strip 3 is drawn last, over the pixel column x = 30 it shares with strip 2. (The
  // library's fill takes in one row more at the far ends of a sloping edge.)
  EXPECT_EQ(rows_lit(hunt::b, 30), std::make_pair(100, 380));
  EXPECT_EQ(rows_lit(hunt::b, 35), std::make_pair(109, 371));
  EXPECT_EQ(rows_lit(hunt::b, 40), std::make_pair(119, 361));
  EXPECT_EQ(rows_lit(hunt::b, 41), std::make_pair(-1, -1));
  EXPECT_EQ(at(hunt::b, 30, 150), (rgb{23, 23, 23}));
  EXPECT_EQ(at(hunt::b, 40, 240), (rgb{23, 23, 23}));
  EXPECT_EQ(at(hunt::b, 15, 200), (rgb{255, 255, 255}));
  EXPECT_EQ(rows_lit(hunt::b, 15), std::make_pair(200, 280));
}

TEST_F(Profiles, ShadedLevelTopsGiveOneWhiteBand) {
  record_tops(std::vector<int>(64, 150));
  shaded::program.second_pass();
  std::string want;
  for (int i = 0; i < 63; ++i) want += "255,";
  EXPECT_EQ(take_trace(), want);
  std::vector<point> band;
  for (int y = 150; y <= 330; ++y)
    for (int x = 0; x <= 630; ++x) band.push_back({x, y});
  EXPECT_EQ(lit(hunt::b), band);
  EXPECT_EQ(at(hunt::b, 630, 330), (rgb{255, 255, 255}));
}

TEST_F(Profiles, ShadedStripAboveTheScreenIsClipped) {
  record_tops({-40, -60});
  shaded::program.second_pass();
  EXPECT_EQ(take_trace(), "23,");
  EXPECT_EQ(rows_lit(hunt::b, 0), std::make_pair(0, 479));
  EXPECT_EQ(rows_lit(hunt::b, 10), std::make_pair(0, 479));
}

TEST_F(Profiles, ShadedTraceOfTheStartFrame) {
  place(1, 1);
  const std::vector<int> tops = core_tops();
  hunt::frame(shaded::program, keep);
  std::string want;
  for (int i = 0; i < 63; ++i) want += std::to_string(grey(tops[i], tops[i + 1])) + ",";
  const std::string got = take_trace();
  EXPECT_EQ(got, want);
  EXPECT_EQ(got.find_first_not_of("0123456789,"), std::string::npos);
  // Columns 0 and 1 are both a wall one unit away: level tops, a white strip.
  EXPECT_EQ(got.substr(0, 4), "255,");
  EXPECT_EQ(at(hunt::b, 5, 240), (rgb{255, 255, 255}));
  EXPECT_TRUE(band_black(hunt::b, 631, 639));
  EXPECT_NE(rows_lit(hunt::b, 630).first, -1);
}

// ---- hunt-wireframe -------------------------------------------------------------------

TEST_F(Profiles, WireframeLevelTopsGiveALineAndItsMirror) {
  record_tops(std::vector<int>(64, 100));
  wireframe::program.second_pass();
  std::vector<point> want;
  for (int x = 0; x <= 630; ++x) want.push_back({x, 100});
  for (int x = 0; x <= 630; ++x) want.push_back({x, 380});
  EXPECT_EQ(lit(hunt::b), want);
  EXPECT_EQ(at(hunt::b, 630, 380), (rgb{255, 255, 255}));
}

TEST_F(Profiles, WireframeJoinsEveryColumnTopAndItsMirror) {
  std::vector<int> tops(64);
  for (int k = 0; k < 64; ++k) tops[k] = 100 + 20 * (k % 2) - k;
  record_tops(tops);
  wireframe::program.second_pass();
  for (int k = 0; k < 64; ++k) {
    EXPECT_EQ(at(hunt::b, 10 * k, tops[k]), (rgb{255, 255, 255})) << k;
    EXPECT_EQ(at(hunt::b, 10 * k, 480 - tops[k]), (rgb{255, 255, 255})) << k;
  }
  // Every pixel column from 0 to 630 holds one upper and one lower run, nothing between.
  for (int x = 0; x <= 630; ++x) {
    const auto [first, last] = rows_lit(hunt::b, x);
    ASSERT_LE(first, 120) << x;
    ASSERT_GE(last, 360) << x;
    for (int y = 130; y < 350; ++y) ASSERT_EQ(getpixel(hunt::b, x, y), 0) << x << "," << y;
  }
  EXPECT_TRUE(band_black(hunt::b, 631, 639));
}

TEST_F(Profiles, WireframeStartFrameIsSymmetricAboutTheHorizon) {
  place(1, 1);
  hunt::frame(wireframe::program, keep);
  const auto pixels = lit(hunt::b);
  ASSERT_FALSE(pixels.empty());
  for (const point& p : pixels) {
    ASSERT_NE(p.y, 240) << p;
    ASSERT_NE(getpixel(hunt::b, p.x, 480 - p.y), 0) << p << " has no mirror";
    ASSERT_EQ(at(hunt::b, p.x, p.y), (rgb{255, 255, 255})) << p;
  }
  // Columns 0 to 32 face a wall one unit away: only the step down to column 33's top,
  // along x = 320 to 330, shows left of x = 330.
  for (const point& p : pixels) ASSERT_GE(p.x, 320) << p;
}

// ---- hunt-smoothed --------------------------------------------------------------------

TEST_F(Profiles, SmoothedTopClosesAThirdOfTheGapEachFrame) {
  struct {
    int from, toward;
    std::vector<int> seq;
  } cases[] = {
      {0, 140, {46, 77, 98, 112, 121, 127, 131, 134, 136, 137, 138, 138, 138}},
      {200, 100, {167, 145, 130, 120, 114, 110, 107, 105, 104, 103, 102, 102, 102}},
  };
  for (const auto& c : cases) {
    std::fill(std::begin(smoothed::realpoints), std::end(smoothed::realpoints), c.from);
    std::vector<int> got0, got62;
    for (size_t f = 0; f < c.seq.size(); ++f) {
      record_tops(std::vector<int>(64, c.toward));
      smoothed::program.second_pass();
      got0.push_back(smoothed::realpoints[0]);
      got62.push_back(smoothed::realpoints[62]);
    }
    EXPECT_EQ(got0, c.seq) << c.from << " toward " << c.toward;
    EXPECT_EQ(got62, c.seq) << c.from << " toward " << c.toward;
    EXPECT_EQ(smoothed::realpoints[63], c.from) << "entry 63 is never updated";
  }
}

TEST_F(Profiles, SmoothedUpdateTruncatesTowardZero) {
  struct {
    int diff, step;
  } cases[] = {{-1, 0},  {-2, 0},   {-3, -1}, {-4, -1},   {-5, -1}, {-6, -2}, {1, 0},
               {2, 0},   {3, 1},    {4, 1},   {5, 1},     {6, 2},   {140, 46}, {-100, -33},
               {highest_top - lowest_top, 5240}, {lowest_top - highest_top, -5240}};
  for (const auto& c : cases) {
    smoothed::realpoints[0] = 50;
    record_tops({50 + c.diff, 0});
    smoothed::program.second_pass();
    EXPECT_EQ(smoothed::realpoints[0] - 50, c.step) << "difference " << c.diff;
  }
}

TEST_F(Profiles, SmoothedFirstFrameRectanglesRunDownToRow480) {
  std::vector<int> tops(64);
  for (int k = 0; k < 64; ++k) tops[k] = 90 + 2 * k;
  tops[10] = -100;  // a wall reaching above the screen
  record_tops(tops);
  smoothed::program.second_pass();
  for (int i = 0; i < 63; ++i) {
    EXPECT_EQ(smoothed::realpoints[i], tops[i] / 3) << i;
    // Both sides run down to the last row; the bottom edge (row 480) is not drawn.
    EXPECT_NE(getpixel(hunt::b, 10 * i, 479), 0) << i;
    EXPECT_NE(getpixel(hunt::b, 10 * i + 10, 479), 0) << i;
    EXPECT_EQ(getpixel(hunt::b, 10 * i + 5, 479), 0) << i;
    const int top = tops[i] / 3;
    if (top >= 0) {
      EXPECT_EQ(rows_lit(hunt::b, 10 * i + 5), std::make_pair(top, top)) << i;
      EXPECT_EQ(rows_lit(hunt::b, 10 * i).first, std::max(0, std::min(top, i ? tops[i - 1] / 3 : top)))
          << i;
    } else {
      EXPECT_EQ(rows_lit(hunt::b, 10 * i + 5), std::make_pair(-1, -1)) << i;
    }
  }
  EXPECT_EQ(smoothed::realpoints[63], 0);
  EXPECT_TRUE(band_black(hunt::b, 631, 639));
  EXPECT_EQ(at(hunt::b, 630, 479), (rgb{255, 255, 255}));
}

TEST_F(Profiles, SmoothedBottomEdgeUsesTheNeighbourBeforeItsUpdate) {
  smoothed::realpoints[0] = 30;
  smoothed::realpoints[1] = 60;
  smoothed::realpoints[2] = 150;
  record_tops({30, 150, 0});
  smoothed::program.second_pass();
  EXPECT_EQ(smoothed::realpoints[1], 90);
  EXPECT_EQ(smoothed::realpoints[2], 150);
  // Rectangle 0: rows 30 to 480 - 60; rectangle 1: rows 90 to 480 - 150.
  EXPECT_EQ(rows_lit(hunt::b, 5), std::make_pair(30, 420));
  EXPECT_EQ(rows_lit(hunt::b, 15), std::make_pair(90, 330));
  EXPECT_EQ(rows_lit(hunt::b, 10), std::make_pair(30, 420));
  EXPECT_EQ(rows_lit(hunt::b, 21), std::make_pair(-1, -1));
}

TEST_F(Profiles, SmoothedTopsOutliveCollectingABlock) {
  place(1, 1);
  const std::vector<int> tops = core_tops();
  hunt::frame(smoothed::program, keep);
  for (int k = 0; k < 63; ++k) ASSERT_EQ(smoothed::realpoints[k], tops[k] / 3) << k;
  // The next frame collects a block placed on the player's cell; the smoothed tops go on
  // from where they were.
  int before[64];
  std::copy(std::begin(smoothed::realpoints), std::end(smoothed::realpoints), before);
  place(3, 5);
  rng::seed(8);
  hunt::frame(smoothed::program, keep);
  EXPECT_EQ(hunt::n, 1);
  for (int k = 0; k < 63; ++k) {
    const int top = static_cast<int>(240.0 - 10000.0 / std::cos(k * 0.014));
    ASSERT_EQ(smoothed::realpoints[k], before[k] + (top - before[k]) / 3) << k;
  }
  EXPECT_EQ(smoothed::realpoints[63], 0);
}

}  // namespace
