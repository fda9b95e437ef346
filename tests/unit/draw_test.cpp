// The fast line and polygon against the library's own, whole bitmap against whole
// bitmap, over random and extreme inputs.
#include <cstring>
#include <random>

#include "draw/draw.h"
#include "support.h"

namespace {

// Both bitmaps are static, so every test in the suite shares them; each case clears both before
// drawing so nothing carries over from the previous case.
class Draw : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    lib = create_bitmap(640, 480);
    fast = create_bitmap(640, 480);
  }
  static void TearDownTestSuite() {
    destroy_bitmap(lib);
    destroy_bitmap(fast);
  }
  // Compares only the 640 visible pixels of each row through its row pointer, so any padding
  // between rows is ignored; the 4 bytes per pixel assume 32-bit colour.
  static bool same_rows() {
    for (int y = 0; y < 480; ++y)
      if (std::memcmp(lib->line[y], fast->line[y], 640 * 4) != 0) return false;
    return true;
  }
  static inline BITMAP* lib = nullptr;
  static inline BITMAP* fast = nullptr;
  // Each test gets a fresh fixture, so the generator restarts from the same seed and a failing
  // case repeats on every run.
  std::mt19937 gen{12345};
  // Both bounds are inclusive.
  int any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
};

TEST_F(Draw, LineMatchesTheLibrary) {
  const int colour = makecol(255, 255, 255);
  for (int t = 0; t < 30000; ++t) {
    // Near the buffer, far around it, and steep lines like the jittered column sides.
    const int reach = t % 3 == 0 ? 40 : t % 3 == 1 ? 700 : 32000;
    int x1 = any(-reach, 639 + reach), y1 = any(-reach, 479 + reach);
    int x2 = any(-reach, 639 + reach), y2 = any(-reach, 479 + reach);
    // Every fourth case is near vertical: x2 stays within 20 of x1.
    if (t % 4 == 0) x2 = x1 + any(-20, 20);
    // Every seventh case is near horizontal, so a case that is both (t = 28) gives an almost
    // single point.
    if (t % 7 == 0) y2 = y1 + any(-3, 3);
    clear_bitmap(lib);
    clear_bitmap(fast);
    line(lib, x1, y1, x2, y2, colour);
    fastdraw::line(fast, x1, y1, x2, y2, colour);
    ASSERT_TRUE(same_rows()) << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

TEST_F(Draw, LineEdgeCases) {
  const int colour = makecol(1, 2, 3);
  // Single points on and off the buffer, x = 640 just past the right edge, endpoints far outside,
  // both diagonals, and one horizontal line drawn in both directions.
  const int cases[][4] = {
      {5, 5, 5, 5},        {-1, -1, -1, -1},     {639, 479, 639, 479}, {0, -16000, 10, 16240},
      {640, 0, 640, 479},  {630, -15000, 649, 300}, {-20, 240, 700, 240}, {320, 600, 330, -600},
      {0, 0, 639, 479},    {639, 0, 0, 479},     {100, 100, 110, 100}, {110, 100, 100, 100},
  };
  for (const auto& c : cases) {
    clear_bitmap(lib);
    clear_bitmap(fast);
    line(lib, c[0], c[1], c[2], c[3], colour);
    fastdraw::line(fast, c[0], c[1], c[2], c[3], colour);
    EXPECT_TRUE(same_rows()) << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
  }
}

// A column strip as the shaded profile draws it: two column tops and their mirror images.
TEST_F(Draw, StripPolygonMatchesTheLibrary) {
  const int colour = makecol(127, 127, 127);
  for (int t = 0; t < 20000; ++t) {
    // x runs 0 to 630, so the last strip reaches x = 640, one past the edge.
    const int x = 10 * (t % 64);
    const int low = t % 2 ? -16000 : -400;
    const int top0 = any(low, 240), top1 = t % 5 == 0 ? top0 + any(-2, 2) : any(low, 240);
    // The bottom edge mirrors the top about row 240.
    const int p[8] = {x, top0, x + 10, top1, x + 10, 480 - top1, x, 480 - top0};
    clear_bitmap(lib);
    clear_bitmap(fast);
    polygon(lib, 4, p, colour);
    fastdraw::polygon(fast, 4, p, colour);
    ASSERT_TRUE(same_rows()) << x << ": " << top0 << ", " << top1;
  }
}

TEST_F(Draw, AnyPolygonMatchesTheLibrary) {
  const int colour = makecol(9, 200, 9);
  for (int t = 0; t < 20000; ++t) {
    const int n = 3 + t % 4;
    const int reach = t % 2 ? 100 : 3000;
    // n is 3 to 6, so six points need 12 ints.
    int p[12];
    for (int i = 0; i < n; ++i) {
      p[2 * i] = any(-reach, 639 + reach);
      p[2 * i + 1] = any(-reach, 479 + reach);
    }
    clear_bitmap(lib);
    clear_bitmap(fast);
    polygon(lib, n, p, colour);
    fastdraw::polygon(fast, n, p, colour);
    ASSERT_TRUE(same_rows()) << "case " << t;
  }
}

TEST_F(Draw, CharacterMatchesTheLibrary) {
  const int colour = makecol(255, 255, 255);
  for (int t = 0; t < 4000; ++t) {
    const char c = char(32 + t % 95);
    // One case in three puts x on the 10-pixel grid; y is on an 8-pixel grid one time in four,
    // from -16 to 488.
    const int x = t % 3 ? any(-9, 640) : 10 * any(0, 63);
    const int y = t % 4 ? any(-9, 480) : 8 * any(-2, 61);
    // The background is not black, so a renderer that writes background pixels under a -1
    // background shows up.
    clear_to_color(lib, makecol(0, 0, 90));
    clear_to_color(fast, makecol(0, 0, 90));
    const char text[2] = {c, 0};
    textout_ex(lib, font, text, x, y, colour, -1);
    fastdraw::character(fast, c, x, y, colour);
    ASSERT_TRUE(same_rows()) << "'" << c << "' at " << x << "," << y;
  }
}

}  // namespace
