// hunt-glyphs: each wall column is a stack of white characters of the library's 8x8 font,
// "-" at both ends and "x" between, on an 8-row grid shared by all columns. The column's
// colour is not used, so the target block and the score markers are white too.
#include <algorithm>

#include "core/hunt.h"
#include "draw/draw.h"

namespace glyphs {

namespace {

// A cell starting on row y shows only if some of its 8 rows lie in the back buffer; the
// library would clip the others away to nothing, so they are not drawn at all (a wall
// one unit away has thousands of cells above and below the screen).
bool shows(int y) { return y > -8 && y < hunt::h; }

void cell(char c, int x, int y, int white) {
  if (shows(y)) fastdraw::character(hunt::b, c, x, y, white);
}

}  // namespace

// The column renderer, called by the frame loop for every column and score marker. Cells
// start on rows that are multiples of 8 (division truncates, so a negative top snaps
// down toward 0): "-", the "x" cells from top to bottom, "-".
void r(int x, int top, int height, int /*colour*/) {
  const int white = makecol(255, 255, 255);
  const int y0 = (top / 8) * 8;
  const int cells = height / 8;
  cell('-', x, y0, white);
  // The "x" cells i = 1 .. cells - 2, from the first that can show to the last.
  const int first = std::max(1, -y0 / 8);
  const int last = std::min(cells - 2, (hunt::h - 1 - y0) / 8);
  for (int i = first; i <= last; ++i) cell('x', x, y0 + 8 * i, white);
  cell('-', x, y0 + 8 * (cells - 1), white);
}

extern const hunt::hooks program{.r = r};

}  // namespace glyphs
