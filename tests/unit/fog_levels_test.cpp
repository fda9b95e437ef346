// The fog chase's levels: the stored maze, set-up on level 0 then 1, the fog's walk and its
// trace, and what the destination cell does to the player and the level.
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fogchase/fog.h"
#include "support.h"

using namespace support;

namespace {

int& cell(int level, int row, int col) { return fog::map[level * 100 + row * 10 + col]; }

// Cells of a level holding the fog.
int fogs(int level) {
  int n = 0;
  for (int i = 0; i < 100; ++i) n += fog::map[level * 100 + i] == 4;
  return n;
}

// Moves the fog of the current level to (row, col) by hand.
void put_fog(int row, int col) {
  cell(fog::curlevel, fog::fogx, fog::fogy) = 0;
  fog::fogx = row;
  fog::fogy = col;
  cell(fog::curlevel, row, col) = 4;
}

class FogLevels : public FogTest {
 protected:
  // Set-up as the program does it, with the caller's buffer.
  static void setup() { fog::setup(); }
  static void frame() { fog::frame(keep); }
};

TEST_F(FogLevels, EveryLevelStartsAsTheStoredMaze) {
  const char* rows[10] = {
      "111111111.", "1.......1.", "1.1111111.", "1.....1.1.", "1.111.1.1.",
      "1.1.1...1.", "1.1...1.1.", "1.11.11.1.", "1..1...31.", "111111111.",
  };
  for (int level = 0; level < 3; ++level)
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) {
        const char c = rows[i][j];
        ASSERT_EQ(cell(level, i, j), c == '.' ? 0 : c - '0')
            << level << ": (" << i << ", " << j << ")";
      }
  EXPECT_EQ(fog::curlevel, 0);
  EXPECT_EQ(fog::x, 0.0f);
  EXPECT_EQ(fog::fogmoveticker, 0);
}

TEST_F(FogLevels, InsideTheRingSixDeadEndsFourForksAndTheRestCorridors) {
  int by_count[5] = {};
  std::vector<std::pair<int, int>> dead;
  for (int i = 1; i < 9; ++i)
    for (int j = 1; j < 8; ++j) {
      if (cell(0, i, j) != 0) continue;
      const int free = (cell(0, i + 1, j) == 0) + (cell(0, i - 1, j) == 0) +
                       (cell(0, i, j + 1) == 0) + (cell(0, i, j - 1) == 0);
      ++by_count[free];
      if (free == 1) dead.push_back({i, j});
    }
  EXPECT_EQ(by_count[0], 0);
  EXPECT_EQ(by_count[1], 6);
  EXPECT_EQ(by_count[2], 25);
  EXPECT_EQ(by_count[3], 4);
  EXPECT_EQ(by_count[4], 0);
  const std::vector<std::pair<int, int>> want = {{1, 7}, {3, 7}, {5, 3}, {7, 7}, {8, 2}, {8, 6}};
  EXPECT_EQ(dead, want);
}

TEST_F(FogLevels, SetUpLeavesLevelOneWithTheFogOnItsStartCell) {
  rng::seed(17);
  // The window is opened between the start of level 0 and the move to level 1.
  static int level_at_open, fog_at_open, w_at_open, h_at_open;
  fog::setup([](int w, int h) {
    level_at_open = fog::curlevel;
    fog_at_open = cell(0, 1, 5);
    w_at_open = w;
    h_at_open = h;
    return fog::b;
  });
  EXPECT_EQ(level_at_open, 0);
  EXPECT_EQ(fog_at_open, 4);
  EXPECT_EQ(w_at_open, 640);
  EXPECT_EQ(h_at_open, 480);

  EXPECT_EQ(fog::curlevel, 1);
  EXPECT_EQ(fog::x, 100.0f);
  EXPECT_EQ(fog::y, 100.0f);
  EXPECT_EQ(fog::d, 0.0f);
  EXPECT_EQ(fog::fogx, 5);
  EXPECT_EQ(fog::fogy, 1);
  EXPECT_EQ(cell(1, 5, 1), 4);
  EXPECT_EQ(fogs(0), 0);
  EXPECT_EQ(fogs(1), 1);
  EXPECT_EQ(fogs(2), 0);
  EXPECT_EQ(fog::fogmoveticker, 0);
  // Set-up neither draws a number nor writes to the trace.
  EXPECT_EQ(taken_since(17, 10), 0);
  EXPECT_EQ(trace.str(), "");
}

TEST_F(FogLevels, FirstMoveOfLevelOneWritesTwoAndGoesByTheParityOfTheDraw) {
  for (int k : {0, 1}) {
    const unsigned seed = seed_for(2, k);
    fog::reset();
    setup();
    trace.str("");
    rng::seed(seed);
    fog::movefog();
    EXPECT_EQ(trace.str(), "2");
    EXPECT_EQ(fog::fogx, k == 0 ? 6 : 4) << "seed " << seed;
    EXPECT_EQ(fog::fogy, 1);
    EXPECT_EQ(cell(1, 5, 1), 0);
    EXPECT_EQ(cell(1, fog::fogx, 1), 4);
    EXPECT_EQ(fogs(1), 1);
    EXPECT_EQ(taken_since(seed, 10), 1);
  }
}

TEST_F(FogLevels, NeighboursAreTakenDownUpRightLeft) {
  struct {
    int row, col, count, k, to_row, to_col;
  } cases[] = {
      // (3, 1): below, above and right are free, in that order.
      {3, 1, 3, 0, 4, 1}, {3, 1, 3, 1, 2, 1}, {3, 1, 3, 2, 3, 2},
      // (1, 3): only right and left.
      {1, 3, 2, 0, 1, 4}, {1, 3, 2, 1, 1, 2},
      // (6, 4): below, right and left; above is a wall.
      {6, 4, 3, 0, 7, 4}, {6, 4, 3, 1, 6, 5}, {6, 4, 3, 2, 6, 3},
  };
  for (const auto& c : cases) {
    fog::reset();
    fog::curlevel = 1;
    put_fog(c.row, c.col);
    trace.str("");
    rng::seed(seed_for(c.count, c.k));
    fog::movefog();
    EXPECT_EQ(trace.str(), std::to_string(c.count)) << c.row << "," << c.col;
    EXPECT_EQ(fog::fogx, c.to_row) << c.row << "," << c.col << " k " << c.k;
    EXPECT_EQ(fog::fogy, c.to_col) << c.row << "," << c.col << " k " << c.k;
  }
}

TEST_F(FogLevels, DeadEndsWriteOneAndLeadBackTheOneWayOut) {
  struct {
    int row, col, to_row, to_col;
  } cases[] = {{1, 7, 1, 6}, {3, 7, 4, 7}, {5, 3, 6, 3},
               {7, 7, 6, 7}, {8, 2, 8, 1}, {8, 6, 8, 5}};
  for (const auto& c : cases) {
    fog::reset();
    fog::curlevel = 1;
    put_fog(c.row, c.col);
    trace.str("");
    rng::seed(3);
    fog::movefog();
    EXPECT_EQ(trace.str(), "1") << c.row << "," << c.col;
    EXPECT_EQ(fog::fogx, c.to_row);
    EXPECT_EQ(fog::fogy, c.to_col);
    EXPECT_EQ(cell(1, 8, 7), 3);
    EXPECT_EQ(taken_since(3, 10), 1);  // one draw even with a single choice
  }
}

TEST_F(FogLevels, ALongWalkNeverEntersTheResetCellAndKeepsOneFog) {
  setup();
  rng::seed(2024);
  std::string want;
  for (int move = 0; move < 5000; ++move) {
    const int fx = fog::fogx, fy = fog::fogy;
    const int free = (cell(1, fx + 1, fy) == 0) + (cell(1, fx - 1, fy) == 0) +
                     (cell(1, fx, fy + 1) == 0) + (cell(1, fx, fy - 1) == 0);
    want += std::to_string(free);
    fog::movefog();
    ASSERT_EQ(std::abs(fog::fogx - fx) + std::abs(fog::fogy - fy), 1);
    ASSERT_EQ(cell(1, 8, 7), 3);
    ASSERT_EQ(fogs(1), 1);
    ASSERT_EQ(cell(1, fog::fogx, fog::fogy), 4);
  }
  EXPECT_EQ(trace.str(), want);
}

TEST_F(FogLevels, AFogWithNoWayOutStaysWritesZeroAndDrawsNothing) {
  setup();
  cell(1, 6, 1) = 1;
  cell(1, 4, 1) = 1;
  rng::seed(5);
  fog::movefog();
  EXPECT_EQ(trace.str(), "0");
  EXPECT_EQ(fog::fogx, 5);
  EXPECT_EQ(fog::fogy, 1);
  EXPECT_EQ(cell(1, 5, 1), 4);
  EXPECT_EQ(taken_since(5, 10), 0);
}

TEST_F(FogLevels, PlTakesTheFogOffTheLevelItLeaves) {
  fog::initvariables();
  fog::fogmoveticker = 42;
  fog::x = 555.0f;
  fog::d = 2.0f;
  fog::pl();
  EXPECT_EQ(fogs(0), 0);
  EXPECT_EQ(fog::curlevel, 1);
  EXPECT_EQ(cell(1, 5, 1), 4);
  EXPECT_EQ(fog::fogmoveticker, 0);
  EXPECT_EQ(fog::x, 100.0f);
  EXPECT_EQ(fog::d, 0.0f);
}

// What the destination cell does, through whole frames: the move, the set-back, the turn
// kept, and the level's fate.
TEST_F(FogLevels, TheDestinationCellDecides) {
  const float up = static_cast<float>(M_PI / 2);  // UP walks toward growing rows
  struct {
    const char* what;
    int level;
    float x, y, d;
    std::vector<int> held;
    int fog_row, fog_col;  // where the fog is put before the frame
    // expected
    int level_after;
    float x_after, y_after, d_after;
    int fog_row_after, fog_col_after, ticker_after;
  } cases[] = {
      {"free step", 1, 150, 150, 0, {KEY_UP}, 5, 1, 1, 150, 160, 0, 5, 1, 8},
      {"wall: set back, turn kept", 1, 150, 795, 0, {KEY_UP, KEY_LEFT}, 5, 1,
       1, 150, 795, -0.125f, 5, 1, 8},
      {"wall behind", 1, 150, 105, 0, {KEY_DOWN}, 5, 1, 1, 150, 105, 0, 5, 1, 8},
      {"reset cell restarts level 1", 1, 850, 695, 0, {KEY_UP, KEY_RIGHT}, 3, 3,
       1, 100, 100, 0, 5, 1, 0},
      {"reset cell restarts level 2", 2, 850, 695, 0, {KEY_UP}, 1, 3, 2, 100, 100, 0, 5, 5, 0},
      {"fog on level 1 advances", 1, 495, 150, up, {KEY_UP}, 5, 1, 2, 100, 100, 0, 5, 5, 0},
      {"fog on level 2 only blocks", 2, 495, 150, up, {KEY_UP, KEY_LEFT}, 5, 1,
       2, 495, 150, up - 0.125f, 5, 1, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fog::reset();
    fog::curlevel = c.level;
    fog::initvariables();
    put_fog(c.fog_row, c.fog_col);
    fog::x = c.x;
    fog::y = c.y;
    fog::d = c.d;
    fog::fogmoveticker = 7;
    const int left_level = c.level;
    const int left_fog_row = c.fog_row, left_fog_col = c.fog_col;
    for (int k : c.held) key[k] = 1;
    rng::seed(1);
    frame();
    release_keys();
    EXPECT_EQ(fog::curlevel, c.level_after);
    EXPECT_EQ(fog::x, c.x_after);
    EXPECT_EQ(fog::y, c.y_after);
    EXPECT_EQ(fog::d, c.d_after);
    EXPECT_EQ(fog::fogx, c.fog_row_after);
    EXPECT_EQ(fog::fogy, c.fog_col_after);
    EXPECT_EQ(fog::fogmoveticker, c.ticker_after);
    EXPECT_EQ(fogs(fog::curlevel), 1);
    EXPECT_EQ(cell(fog::curlevel, fog::fogx, fog::fogy), 4);
    EXPECT_EQ(cell(fog::curlevel, 8, 7), 3);
    // A level that was left keeps its fog where it was caught.
    if (c.level_after != left_level) {
      EXPECT_EQ(cell(left_level, left_fog_row, left_fog_col), 4);
    }
  }
}

TEST_F(FogLevels, TheFogSteppingOntoAStandingPlayerDecidesAtTheEndOfThatFrame) {
  struct {
    int level, k, level_after;
    float x_after, y_after;
    bool green;
  } cases[] = {
      {1, 0, 2, 100, 100, true},   // onto the player: drawn around them, then level 2
      {1, 1, 1, 650, 150, false},  // away, out of sight: nothing happens
      {2, 0, 2, 650, 150, true},   // onto the player on the last level: the player stays
  };
  for (const auto& c : cases) {
    fog::reset();
    fog::curlevel = c.level;
    fog::initvariables();
    put_fog(5, 1);
    fog::x = 650;  // cell (6, 1)
    fog::y = 150;
    fog::fogmoveticker = 99;
    rng::seed(seed_for(2, c.k));
    static bool green_seen;
    green_seen = false;
    fog::frame([](BITMAP* b) {
      for (const point& p : lit(b))
        if (at(b, p.x, p.y) == (rgb{0, 255, 0})) green_seen = true;
      release_bitmap(b);
    });
    EXPECT_EQ(fog::curlevel, c.level_after) << c.level << "," << c.k;
    EXPECT_EQ(fog::x, c.x_after);
    EXPECT_EQ(fog::y, c.y_after);
    EXPECT_EQ(green_seen, c.green);  // the frame shows the fog on its new cell
  }
}

TEST_F(FogLevels, EveryStartOrRestartPutsTheNextFogMoveOneHundredFramesAhead) {
  setup();
  rng::seed(8);
  for (int f = 1; f < 100; ++f) frame();
  EXPECT_EQ(trace.str(), "");
  frame();
  EXPECT_EQ(trace.str(), "2");
  for (int f = 0; f < 60; ++f) frame();
  // Restart through the reset cell: the clock starts again from 0.
  fog::x = 850;
  fog::y = 695;
  key[KEY_UP] = 1;
  frame();
  key[KEY_UP] = 0;
  EXPECT_EQ(fog::fogmoveticker, 0);
  EXPECT_EQ(fog::fogx, 5);
  EXPECT_EQ(fog::fogy, 1);
  for (int f = 1; f < 100; ++f) frame();
  EXPECT_EQ(trace.str(), "2");
  frame();
  EXPECT_EQ(trace.str(), "22");
}

TEST_F(FogLevels, ThePlayerWalksInSinglePrecision) {
  // Five steps along an odd heading: each update is worked out in double from the float
  // values and stored back as a float, which ends elsewhere than a double walk.
  fog::curlevel = 1;
  fog::initvariables();
  const float heading = 0.3f;
  fog::x = 150;
  fog::y = 150;
  fog::d = heading;
  float fx = 150, fy = 150;
  double dx = 150, dy = 150;
  key[KEY_UP] = 1;
  for (int f = 0; f < 5; ++f) {
    frame();
    fx = static_cast<float>(fx + std::sin(double(heading)) * 10.0);
    fy = static_cast<float>(fy + std::cos(double(heading)) * 10.0);
    dx = dx + std::sin(double(heading)) * 10.0;
    dy = dy + std::cos(double(heading)) * 10.0;
    ASSERT_EQ(fog::x, fx) << f;
    ASSERT_EQ(fog::y, fy) << f;
  }
  ASSERT_NE(double(fx), dx);  // the walk above does tell the two apart
  ASSERT_NE(double(fy), dy);

  // Left, down and right in one frame: the heading comes back exactly, the down step
  // went along the heading turned left.
  key[KEY_UP] = 0;
  for (int k : {KEY_LEFT, KEY_DOWN, KEY_RIGHT}) key[k] = 1;
  frame();
  const float turned = heading - 0.125f;
  EXPECT_EQ(fog::d, heading);
  EXPECT_EQ(fog::x, static_cast<float>(fx - std::sin(double(turned)) * 10.0));
  EXPECT_EQ(fog::y, static_cast<float>(fy - std::cos(double(turned)) * 10.0));
}

TEST_F(FogLevels, EscapeIsTheOnlyWayOut) {
  setup();
  EXPECT_FALSE(fog::over());
  key[KEY_ESC] = 1;
  EXPECT_TRUE(fog::over());
}

TEST_F(FogLevels, ResetPutsEverythingBack) {
  setup();
  fog::movefog();
  fog::curlevel = 2;
  fog::x = fog::y = fog::d = 3.5f;
  fog::fogmoveticker = 12;
  cell(2, 3, 3) = 1;
  fog::reset();
  for (int l = 0; l < 3; ++l) EXPECT_EQ(fogs(l), 0);
  EXPECT_EQ(cell(2, 3, 3), 0);
  EXPECT_EQ(cell(1, 5, 1), 0);
  EXPECT_EQ(fog::curlevel, 0);
  EXPECT_EQ(fog::x, 0.0f);
  EXPECT_EQ(fog::y, 0.0f);
  EXPECT_EQ(fog::d, 0.0f);
  EXPECT_EQ(fog::fogx, 0);
  EXPECT_EQ(fog::fogy, 0);
  EXPECT_EQ(fog::fogmoveticker, 0);
}

}  // namespace
