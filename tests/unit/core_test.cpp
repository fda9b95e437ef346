// The block hunt core: target placement, column colour, the frame and its keys, pickup
// and end condition, and the edge-line renderer.
#include <cmath>

#include "core/hunt.h"
#include "support.h"

using namespace support;

namespace {

class Hunt : public HuntTest {
 protected:
  static void frame(const hunt::hooks& h = {.r = record}) { hunt::frame(h, keep); }
};

// Replays pl() on the replayed generator: the cell it must choose and the draws it takes.
struct placement {
  int row, col, taken;
};
placement replay_pl(const std::vector<int>& d, int from = 0) {
  for (int i = from;; i += 2) {
    const int row = d[i] % 10, col = d[i + 1] % 10;
    if (col != 9 && hunt::map[row * 10 + col] <= 0) return {row, col, i + 2 - from};
  }
}

TEST_F(Hunt, PlDrawsRowThenColumnAndSkipsWallsAndTheOutsideColumn) {
  int outside_seen = 0, wall_seen = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    hunt::reset();
    const auto d = draws(seed, 4000);
    for (int i = 0;; i += 2) {
      const int row = d[i] % 10, col = d[i + 1] % 10;
      if (col == 9) ++outside_seen;
      else if (hunt::map[row * 10 + col] > 0) ++wall_seen;
      else break;
    }
    const placement want = replay_pl(d);
    hunt::n = -1;
    hunt::pl();
    ASSERT_EQ(hunt::xp, want.row) << "seed " << seed;
    ASSERT_EQ(hunt::yp, want.col) << "seed " << seed;
    ASSERT_EQ(hunt::map[want.row * 10 + want.col], 3);
    ASSERT_EQ(hunt::n, 0);
    ASSERT_EQ(hunt::m, 0);
    ASSERT_EQ(taken_since(seed, 5000), want.taken) << "seed " << seed;
  }
  // The seeds above did meet both kinds of rejected cell.
  EXPECT_GT(outside_seen, 0);
  EXPECT_GT(wall_seen, 0);
}

TEST_F(Hunt, PlNeverPlacesInTheOutsideColumn) {
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    rng::seed(seed);
    hunt::reset();
    hunt::first_block();
    for (int k = 0; k < 20; ++k) hunt::re();
    ASSERT_NE(hunt::yp, 9);
    ASSERT_EQ(hunt::n, 20);
  }
}

TEST_F(Hunt, PlMayChooseThePlayersOwnCell) {
  bool seen = false;
  for (unsigned seed = 1; seed <= 500 && !seen; ++seed) {
    rng::seed(seed);
    hunt::reset();
    hunt::first_block();
    seen = hunt::xp == 3 && hunt::yp == 5;
  }
  EXPECT_TRUE(seen);
}

TEST_F(Hunt, ReEmptiesTheCollectedCellBeforePlacingTheNext) {
  // Only the target's own cell is free: the next block must land on it again.
  for (int& c : hunt::map) c = 1;
  place(4, 7);
  hunt::n = 5;
  rng::seed(7);
  hunt::re();
  EXPECT_EQ(hunt::xp, 4);
  EXPECT_EQ(hunt::yp, 7);
  EXPECT_EQ(hunt::map[47], 3);
  EXPECT_EQ(hunt::n, 6);
}

TEST_F(Hunt, ReKeepsExactlyOneTarget) {
  rng::seed(99);
  hunt::first_block();
  for (int k = 0; k < 50; ++k) {
    hunt::re();
    int targets = 0;
    for (int c : hunt::map) targets += c == 3;
    ASSERT_EQ(targets, 1);
    ASSERT_EQ(hunt::map[hunt::xp * 10 + hunt::yp], 3);
  }
}

TEST(Colour, ZGivesRedForTheTargetAndGreyByShadeOtherwise) {
  struct {
    int cell, shade;
    rgb want;
  } cases[] = {
      {3, 0, {255, 0, 0}},   {3, 500, {255, 0, 0}},  {1, 0, {128, 128, 128}},
      {1, 1, {127, 127, 127}}, {1, 127, {1, 1, 1}},  {1, 128, {0, 0, 0}},
      {1, 212, {0, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(of(hunt::z(c.cell, c.shade)), c.want) << c.cell << "," << c.shade;
}

TEST_F(Hunt, FirstFrameCallsTheRendererAsTheRaysFall) {
  place(1, 1);
  frame();
  ASSERT_EQ(calls.size(), 64u);
  const int grey128 = makecol(128, 128, 128);
  EXPECT_EQ(calls[0], (call{0, -9760, 20000, grey128}));
  EXPECT_EQ(calls[1], (call{10, -9760, 20001, grey128}));
  // Columns 0..32 stop in wall (2, 5) after one step.
  for (int k = 0; k <= 32; ++k) {
    const double ch = 10000.0 / std::cos(k * 0.014);
    EXPECT_EQ(calls[k].top, static_cast<int>(240.0 - ch)) << k;
  }
  // Columns 33..63 run on to wall (3, 6), at least 101 units away.
  for (int k = 33; k < 64; ++k) {
    EXPECT_EQ(calls[k].x, 10 * k);
    EXPECT_GT(calls[k].top, 240 - 10000 / 101 * 2) << k;
    EXPECT_LE(calls[k].top, 230) << k;
    EXPECT_GE(calls[k].height, 18) << k;
  }
}

TEST_F(Hunt, ProjectionTruncatesEachValueOnItsOwn) {
  // Stand three units short of the wall at column 600 and look along the row: column 32's
  // ray is nearly straight; the values follow from the unrounded column height.
  hunt::player.row = 350.0;
  hunt::player.column = 597.0;
  frame();
  for (const call& c : calls) {
    const int k = c.x / 10;
    EXPECT_LE(std::abs(c.top + c.height / 2 - 240), 1) << k;
  }
  // Column 63 at the same distance is drawn taller than column 0.
  EXPECT_GT(calls[63].height, calls[0].height);
}

TEST_F(Hunt, ADistanceOfZeroCountsAsOne) {
  place(3, 5);  // on the player's own cell
  hunt::player.column = 550.0;
  key[KEY_UP] = 1;  // ends at 560, still inside the block: collected, then set back
  rng::seed(3);
  frame();
  ASSERT_EQ(calls.size(), 64u);
  const int red = makecol(255, 0, 0);
  for (int k = 0; k < 64; ++k) {
    const double ch = 10000.0 / std::cos(k * 0.014);
    EXPECT_EQ(calls[k], (call{10 * k, static_cast<int>(240.0 - ch), static_cast<int>(ch + ch), red}))
        << k;
  }
  EXPECT_EQ(hunt::n, 1);
  EXPECT_EQ(hunt::player.column, 550.0);
}

TEST_F(Hunt, KeysAreTakenUpLeftDownRight) {
  const double h = 0.0;
  struct {
    std::vector<int> held;
    double row, column, heading;
  } cases[] = {
      {{}, 300.0, 500.0, h},
      {{KEY_UP}, 300.0 + std::sin(h) * 10.0, 500.0 + std::cos(h) * 10.0, h},
      {{KEY_DOWN}, 300.0 - std::sin(h) * 10.0, 500.0 - std::cos(h) * 10.0, h},
      {{KEY_LEFT}, 300.0, 500.0, h - 0.125},
      {{KEY_RIGHT}, 300.0, 500.0, h + 0.125},
      // DOWN goes along the heading that LEFT has just turned.
      {{KEY_LEFT, KEY_DOWN}, 300.0 - std::sin(-0.125) * 10.0, 500.0 - std::cos(-0.125) * 10.0, -0.125},
      // UP goes along the heading before the turn; RIGHT comes after DOWN.
      {{KEY_UP, KEY_RIGHT}, 300.0, 510.0, 0.125},
      {{KEY_RIGHT, KEY_DOWN}, 300.0, 490.0, 0.125},
      // LEFT and RIGHT cancel exactly.
      {{KEY_LEFT, KEY_RIGHT, KEY_DOWN}, 300.0 - std::sin(-0.125) * 10.0,
       500.0 - std::cos(-0.125) * 10.0, 0.0},
  };
  for (const auto& c : cases) {
    SetUp();
    place(1, 1);
    for (int k : c.held) key[k] = 1;
    frame();
    EXPECT_EQ(hunt::player.row, c.row);
    EXPECT_EQ(hunt::player.column, c.column);
    EXPECT_EQ(hunt::player.heading, c.heading);
  }
}

TEST_F(Hunt, AStepIntoAWallIsUndoneButTheTurnStands) {
  place(1, 1);
  hunt::player.column = 595.0;
  key[KEY_UP] = 1;
  key[KEY_LEFT] = 1;
  frame();
  EXPECT_EQ(hunt::player.row, 300.0);
  EXPECT_EQ(hunt::player.column, 595.0);
  EXPECT_EQ(hunt::player.heading, -0.125);
}

TEST_F(Hunt, TheHeadingIsNeverWrapped) {
  place(1, 1);
  key[KEY_RIGHT] = 1;
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(hunt::player.heading, 12.5);
}

TEST_F(Hunt, WalkingIntoTheTargetCollectsItAfterTheFramesDrawsThenSetsBack) {
  // A renderer that draws one number per call: the placement must come after all of them.
  place(3, 4);
  hunt::player.column = 505.0;
  key[KEY_DOWN] = 1;
  const unsigned seed = 11;
  const auto d = draws(seed, 2000);
  hunt::hooks h{.r = [](int, int, int, int) { rng::draw(); }};
  hunt::map[34] = 0;  // as re() leaves it, for the replay
  const placement want = replay_pl(d, 64);
  hunt::map[34] = 3;
  frame(h);
  EXPECT_EQ(hunt::n, 1);
  EXPECT_EQ(hunt::xp, want.row);
  EXPECT_EQ(hunt::yp, want.col);
  EXPECT_EQ(hunt::player.column, 505.0);
  EXPECT_EQ(taken_since(seed), 64 + want.taken);
}

TEST_F(Hunt, StandingInTheTargetCollectsItWithNoKeyHeld) {
  place(3, 5);
  rng::seed(5);
  frame();
  EXPECT_EQ(hunt::n, 1);
}

TEST_F(Hunt, ScoreMarkersFollowTheColumnsOnePerBlock) {
  place(1, 1);
  hunt::n = 3;
  frame();
  ASSERT_EQ(calls.size(), 67u);
  const int red = makecol(255, 0, 0);
  EXPECT_EQ(calls[64], (call{5, 465, 10, red}));
  EXPECT_EQ(calls[65], (call{20, 465, 10, red}));
  EXPECT_EQ(calls[66], (call{35, 465, 10, red}));
}

TEST_F(Hunt, TheTwentiethBlockEndsTheGameWithNineteenMarkersAtMost) {
  place(3, 5);
  hunt::n = 19;
  rng::seed(1);
  EXPECT_FALSE(hunt::over());
  frame();
  EXPECT_EQ(calls.size(), 64u + 19u);
  EXPECT_EQ(calls.back().x, 15 * 18 + 5);
  EXPECT_EQ(hunt::n, 20);
  EXPECT_EQ(hunt::endflag, 1.0);
  EXPECT_TRUE(hunt::over());
}

TEST_F(Hunt, NineteenBlocksDoNotEndTheGame) {
  place(3, 5);
  hunt::n = 18;
  rng::seed(1);
  frame();
  EXPECT_EQ(hunt::n, 19);
  EXPECT_FALSE(hunt::over());
}

TEST_F(Hunt, EscapeEndsTheLoopWhateverTheEndFlag) {
  EXPECT_FALSE(hunt::over());
  key[KEY_ESC] = 1;
  EXPECT_TRUE(hunt::over());
  key[KEY_ESC] = 0;
  hunt::endflag = 1.0;
  EXPECT_TRUE(hunt::over());
}

TEST_F(Hunt, HooksRunInTheirPlacesInTheFrame) {
  static std::vector<char> order;
  order.clear();
  place(1, 1);
  hunt::n = 1;
  hunt::hooks h{
      .r = [](int, int top, int, int) { order.push_back(top == 465 ? 'm' : 'r'); },
      .each_frame = [] { order.push_back('e'); },
      .second_pass = [] { order.push_back('p'); },
  };
  frame(h);
  std::string want = "e" + std::string(64, 'r') + "mp";
  EXPECT_EQ(std::string(order.begin(), order.end()), want);
}

TEST_F(Hunt, EdgesDrawTwoElevenPixelStrokes) {
  hunt::edges(100, 50, 100, makecol(200, 10, 20));
  std::vector<point> want;
  for (int x = 100; x <= 110; ++x) want.push_back({x, 50});
  for (int x = 100; x <= 110; ++x) want.push_back({x, 150});
  EXPECT_EQ(lit(hunt::b), want);
  EXPECT_EQ(at(hunt::b, 105, 150), (rgb{200, 10, 20}));
}

TEST_F(Hunt, EdgesAreClippedToTheBuffer) {
  struct {
    int x, top, height;
    size_t pixels;
  } cases[] = {
      {0, -9760, 20000, 0},   // a wall one unit away shows nothing
      {630, 100, 50, 20},     // right edge: pixel columns 630..639 only
      {320, -5, 300, 11},     // top edge above the buffer
      {320, 200, 279, 22},    // bottom edge on the last row
      {320, 200, 280, 11},    // bottom edge just below it
  };
  for (const auto& c : cases) {
    clear_bitmap(hunt::b);
    hunt::edges(c.x, c.top, c.height, makecol(128, 128, 128));
    EXPECT_EQ(lit(hunt::b).size(), c.pixels) << c.x << "," << c.top << "," << c.height;
  }
}

TEST_F(Hunt, FirstFrameOfHuntEdgesShowsOnlyTheFarWall) {
  place(1, 1);
  frame({.r = hunt::edges});
  for (const point& p : lit(hunt::b)) ASSERT_GE(p.x, 330) << p;
  EXPECT_FALSE(lit(hunt::b).empty());
  // The bottom edge lies on top + height, truncated on its own.
  clear_bitmap(hunt::b);
  const double ch = 110.6;
  hunt::edges(0, static_cast<int>(240.0 - ch), static_cast<int>(ch + ch), makecol(1, 1, 1));
  EXPECT_NE(getpixel(hunt::b, 5, 129), 0);
  EXPECT_NE(getpixel(hunt::b, 5, 350), 0);
}

}  // namespace
