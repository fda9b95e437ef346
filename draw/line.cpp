#include <algorithm>
#include <cstdint>

#include "draw/draw.h"

#include <allegro/internal/aintern.h>

namespace fastdraw {

// The library steps a line along its major axis one pixel at a time (x when |dx| >= |dy|)
// and moves along the minor axis by an error term. After k steps the minor axis has
// moved floor((2kS + P) / 2P) pixels, P and S being the major and minor extents, so any
// step can be reached directly: only the steps inside the clip rectangle are visited.
void line(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour) {
  // Upright and level lines are the library's own fast, clipped runs, as line() uses.
  if (x1 == x2) return vline(bmp, x1, y1, y2, colour);
  if (y1 == y2) return hline(bmp, x1, y1, x2, colour);
  const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xmajor = adx >= ady;
  const int64_t P = xmajor ? adx : ady, S = xmajor ? ady : adx;
  if (P == 0) {
    putpixel(bmp, x1, y1, colour);
    return;
  }
  const int64_t major1 = xmajor ? x1 : y1, minor1 = xmajor ? y1 : x1;
  const int64_t major_step = (xmajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t minor_step = (xmajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t major_lo = xmajor ? bmp->cl : bmp->ct, major_hi = (xmajor ? bmp->cr : bmp->cb) - 1;
  const int64_t minor_lo = xmajor ? bmp->ct : bmp->cl, minor_hi = (xmajor ? bmp->cb : bmp->cr) - 1;

  int64_t first = major_step > 0 ? major_lo - major1 : major1 - major_hi;
  int64_t last = major_step > 0 ? major_hi - major1 : major1 - major_lo;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, P);
  // Points inside the clip rectangle on a plain 32-bit memory bitmap drawn solid are
  // written directly, as putpixel would write them.
  const bool direct =
      is_memory_bitmap(bmp) && bitmap_color_depth(bmp) == 32 && _drawing_mode == DRAW_MODE_SOLID;
  // The minor offset after k steps is floor((2kS + P) / 2P); from the first step on it is
  // carried as a quotient and remainder, which grow by 2S a step (S <= P: at most one
  // carry).
  int64_t offset = (2 * first * S + P) / (2 * P), rest = (2 * first * S + P) % (2 * P);
  for (int64_t k = first; k <= last; ++k) {
    const int64_t minor = minor1 + minor_step * offset;
    if (minor >= minor_lo && minor <= minor_hi) {
      const int64_t major = major1 + major_step * k;
      const int x = int(xmajor ? major : minor), y = int(xmajor ? minor : major);
      if (direct)
        _putpixel32(bmp, x, y, colour);
      else
        putpixel(bmp, x, y, colour);
    }
    rest += 2 * S;
    if (rest >= 2 * P) {
      rest -= 2 * P;
      ++offset;
    }
  }
}

}  // namespace fastdraw
