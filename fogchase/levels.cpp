// The fog chase's levels: the stored maze, the start, restart and advance of a level, the
// fog's random walk with its trace, and the rules of the destination cell.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/maze.h"
#include "fogchase/fog.h"
#include "platform/random.h"

namespace fog {

namespace {

// Every level starts as the block hunt's maze with the reset cell at (8, 7).
constexpr int reset_row = 8, reset_column = 7;

int& cell(int row, int column) { return map[curlevel * 100 + row * 10 + column]; }

}  // namespace

int map[levelcount * 100];
int curlevel = 0;
float x = 0, y = 0, d = 0;
int fogx = 0, fogy = 0;
int fogmoveticker = 0;

// The grid as the program starts, filled by static initialisation before main.
[[maybe_unused]] static const bool filled = [] {
  reset();
  return true;
}();

void reset() {
  for (int l = 0; l < levelcount; ++l) {
    std::copy(maze, maze + 100, map + l * 100);
    map[l * 100 + reset_row * 10 + reset_column] = 3;
  }
  curlevel = 0;
  x = y = d = 0;
  fogx = fogy = 0;
  fogmoveticker = 0;
}

void initvariables() {
  if (cell(fogx, fogy) == 4) cell(fogx, fogy) = 0;
  x = 100;
  y = 100;
  d = 0;
  fogmoveticker = 0;
  fogx = fogstarts[curlevel][0];
  fogy = fogstarts[curlevel][1];
  cell(fogx, fogy) = 4;
}

void pl() {
  if (cell(fogx, fogy) == 4) cell(fogx, fogy) = 0;
  curlevel += 1;
  initvariables();
}

void movefog() {
  cell(fogx, fogy) = 0;
  int codes[4], count = 0;
  if (cell(fogx + 1, fogy) == 0) codes[count++] = 1;
  if (cell(fogx - 1, fogy) == 0) codes[count++] = 2;
  if (cell(fogx, fogy + 1) == 0) codes[count++] = 3;
  if (cell(fogx, fogy - 1) == 0) codes[count++] = 4;
  std::cout << count;
  if (count > 0) {
    switch (codes[rng::draw() % count]) {
      case 1: fogx += 1; break;
      case 2: fogx -= 1; break;
      case 3: fogy += 1; break;
      case 4: fogy -= 1; break;
    }
  }
  cell(fogx, fogy) = 4;
}

void collide(double savedx, double savedy) {
  const double v = cell(static_cast<int>(x / 100.0f), static_cast<int>(y / 100.0f));
  if (v == 0.0) return;
  x = static_cast<float>(savedx);
  y = static_cast<float>(savedy);
  if (v == 3.0) {
    initvariables();
  } else if (v == 4.0 && curlevel < levelcount - 1) {
    curlevel += 1;
    initvariables();
  }
}

}  // namespace fog
