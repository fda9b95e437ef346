// hunt-stripes: ceiling and floor strips at the clipped edges of the buffer, and the turn
// that passes from call to call, across the score markers and from frame to frame.
#include <cmath>

#include "core/hunt.h"
#include "support.h"

using namespace support;

namespace stripes {
extern const hunt::hooks program;
extern bool even;
void r(int x, int top, int height, int colour);
}  // namespace stripes

namespace {

class Stripes : public HuntTest {
 protected:
  void SetUp() override {
    HuntTest::SetUp();
    turns.clear();
  }

  // Puts the target block on cell (1, 1), out of sight of the start view.
  static void hide_target() {
    hunt::map[11] = 3;
    hunt::xp = hunt::yp = 1;
    hunt::m = 0;
  }

  // The program's hooks with a renderer that notes the turn each call finds, then draws.
  static inline std::vector<bool> turns;
  static hunt::hooks noting() {
    hunt::hooks h = stripes::program;
    h.r = [](int x, int top, int height, int colour) {
      turns.push_back(stripes::even);
      record(x, top, height, colour);
      stripes::r(x, top, height, colour);
    };
    return h;
  }
};

struct box {
  int x0, y0, x1, y1;
};
std::vector<point> pixels(const std::vector<box>& boxes) {
  std::vector<point> out;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      for (const box& b : boxes)
        if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) {
          out.push_back({x, y});
          break;
        }
  return out;
}

TEST_F(Stripes, StripsAtTheEdgesOfTheBuffer) {
  struct {
    const char* what;
    bool even;
    int x, top, height;
    std::vector<box> want;
  } cases[] = {
      {"ceiling down to the top row", true, 100, 50, 100, {{100, 0, 110, 50}}},
      {"ceiling of a near wall: row 0 only", true, 100, -9760, 20000, {{100, 0, 110, 0}}},
      {"ceiling with top 0: row 0 only", true, 100, 0, 480, {{100, 0, 110, 0}}},
      {"ceiling at the right edge", true, 630, 200, 80, {{630, 0, 639, 200}}},
      {"floor from the wall's bottom row", false, 100, 50, 100, {{100, 150, 110, 479}}},
      {"floor below the last row: nothing", false, 100, 200, 280, {}},
      {"floor of a near wall: nothing", false, 100, -9760, 20000, {}},
      {"floor on the last row alone", false, 100, 200, 279, {{100, 479, 110, 479}}},
      {"floor at the right edge", false, 630, 200, 80, {{630, 280, 639, 479}}},
      {"score marker, odd index", false, 20, 465, 10, {{20, 475, 30, 479}}},
  };
  const int colour = makecol(70, 80, 90);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear_bitmap(hunt::b);
    stripes::even = c.even;
    stripes::r(c.x, c.top, c.height, colour);
    EXPECT_EQ(lit(hunt::b), pixels(c.want));
    if (!c.want.empty()) {
      EXPECT_EQ(at(hunt::b, c.want[0].x0, c.want[0].y1), of(colour));
    }
    EXPECT_EQ(stripes::even, !c.even);  // the turn passes on after every call
  }
}

TEST_F(Stripes, EveryFrameStartsWithACeilingStripWhateverTheMarkersLeft) {
  // Two frames in a row for each number of markers: the calls of a frame alternate from a
  // ceiling strip, and an odd number of markers leaves the turn on a floor strip.
  for (int markers : {0, 1, 2, 3, 19}) {
    SCOPED_TRACE(markers);
    SetUp();
    hide_target();
    hunt::n = markers;
    stripes::even = false;
    for (int f = 0; f < 2; ++f) {
      turns.clear();
      hunt::frame(noting(), keep);
      ASSERT_EQ(turns.size(), 64u + markers);
      for (size_t i = 0; i < turns.size(); ++i) ASSERT_EQ(turns[i], i % 2 == 0) << "call " << i;
      EXPECT_EQ(stripes::even, markers % 2 == 0);
    }
  }
}

TEST_F(Stripes, StartViewKeepsTheWallsBlackAndStripsAboveAndBelow) {
  hide_target();
  hunt::n = 2;
  hunt::frame(noting(), keep);
  ASSERT_EQ(calls.size(), 66u);
  for (int k = 0; k < 64; ++k) {
    const call& c = calls[k];
    const int x = c.x + 5;
    SCOPED_TRACE(k);
    if (x >= 5 && x <= 30) continue;  // under the markers
    // The wall band itself is never painted.
    EXPECT_EQ(getpixel(hunt::b, x, 240), 0);
    if (k % 2 == 0) {
      // Ceiling: rows 0 to top; a near wall (columns 0..32) leaves row 0 alone.
      EXPECT_EQ(at(hunt::b, x, 0), of(c.colour));
      EXPECT_EQ(at(hunt::b, x, std::max(c.top, 0)), of(c.colour));
      EXPECT_EQ(getpixel(hunt::b, x, std::max(c.top, 0) + 1), 0);
      EXPECT_EQ(getpixel(hunt::b, x, 479), 0);
    } else {
      // Floor: top + height down to the last row; nothing for a near wall.
      EXPECT_EQ(getpixel(hunt::b, x, 0), 0);
      if (c.top + c.height < 480) {
        EXPECT_EQ(at(hunt::b, x, 479), of(c.colour));
        EXPECT_EQ(at(hunt::b, x, c.top + c.height), of(c.colour));
        EXPECT_EQ(getpixel(hunt::b, x, c.top + c.height - 1), 0);
      } else {
        EXPECT_EQ(getpixel(hunt::b, x, 479), 0);
      }
    }
  }
  // Near walls on the left, the far wall (3, 6) on the right.
  EXPECT_LT(calls[0].top, 0);
  EXPECT_GT(calls[40].top, 0);
  EXPECT_LT(calls[41].top + calls[41].height, 480);
  // Marker 0 is a red bar from the top row to row 465, marker 1 a red box from row 475.
  const rgb red{255, 0, 0};
  EXPECT_EQ(at(hunt::b, 5, 0), red);
  EXPECT_EQ(at(hunt::b, 15, 465), red);
  EXPECT_EQ(getpixel(hunt::b, 10, 466), 0);
  EXPECT_EQ(getpixel(hunt::b, 25, 474), 0);
  EXPECT_EQ(at(hunt::b, 20, 475), red);
  EXPECT_EQ(at(hunt::b, 30, 479), red);
  EXPECT_EQ(getpixel(hunt::b, 25, 0), makecol(128, 128, 128));  // column 2's ceiling
}

}  // namespace
