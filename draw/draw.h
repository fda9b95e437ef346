// Exact fast forms of library primitives. Columns near a wall span tens of thousands of
// rows above and below the 640x480 buffer; the library's line and filled polygon walk
// every one of those rows. These draw only what lands inside the bitmap's clip rectangle,
// write plain 32-bit memory bitmaps directly, and give the same pixels as the library.
#pragma once

#include <allegro.h>

namespace fastdraw {

// Same pixels as line(bmp, x1, y1, x2, y2, colour).
void line(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour);

// Same pixels as polygon(bmp, vertices, points, colour), for up to 16 vertices.
void polygon(BITMAP* bmp, int vertices, const int* points, int colour);

// Same pixels as textout_ex(bmp, font, {c, 0}, x, y, colour, -1): one character of the
// library's 8x8 font on a transparent background.
void character(BITMAP* bmp, char c, int x, int y, int colour);

}  // namespace fastdraw
