#include <cstdint>

#include "draw/draw.h"

#include <allegro/internal/aintern.h>

namespace fastdraw {
namespace {

// Which of the 8x8 pixels the library's font sets for a character (bit i of row r is
// pixel column i), found once per character by letting the library draw it.
struct shape {
  bool known = false;
  uint8_t rows[8] = {};
};

const shape& shape_of(unsigned char c) {
  static shape shapes[256];
  shape& s = shapes[c];
  if (!s.known) {
    BITMAP* cell = create_bitmap_ex(32, 8, 8);
    clear_to_color(cell, 0);
    const char text[2] = {char(c), 0};
    textout_ex(cell, font, text, 0, 0, makecol_depth(32, 255, 255, 255), -1);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (getpixel(cell, x, y) != 0) s.rows[y] |= uint8_t(1u << x);
    destroy_bitmap(cell);
    s.known = true;
  }
  return s;
}

}  // namespace

void character(BITMAP* bmp, char c, int x, int y, int colour) {
  static const bool eight_by_eight = text_height(font) == 8 && text_length(font, "x") == 8;
  const bool inside = x >= bmp->cl && x + 7 < bmp->cr && y >= bmp->ct && y + 7 < bmp->cb;
  if (!inside || !eight_by_eight || !is_memory_bitmap(bmp) || bitmap_color_depth(bmp) != 32 ||
      _drawing_mode != DRAW_MODE_SOLID) {
    const char text[2] = {c, 0};
    textout_ex(bmp, font, text, x, y, colour, -1);
    return;
  }
  const shape& s = shape_of(static_cast<unsigned char>(c));
  for (int r = 0; r < 8; ++r) {
    uint32_t* row = reinterpret_cast<uint32_t*>(bmp->line[y + r]) + x;
    for (int i = 0; i < 8; ++i)
      if (s.rows[r] & (1u << i)) row[i] = uint32_t(colour);
  }
}

}  // namespace fastdraw
