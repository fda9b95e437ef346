#include "core/grid.h"

#include "core/maze.h"
#include "platform/random.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>

namespace hunt {
namespace {

constexpr int outside_column = 9;

}  // namespace

int map[rows * cols];
int xp, yp, n, m;

void pl() {
  m = 1;
  while (m > 0) {
    xp = rng::draw() % 10;
    yp = rng::draw() % 10;
    m = yp == outside_column ? 1 : map[xp * cols + yp];
  }
  map[xp * cols + yp] = 3;
  n += 1;
}

void re() {
  map[xp * cols + yp] = m;
  pl();
}

void reset_grid() {
  std::copy(std::begin(maze), std::end(maze), map);
  xp = yp = n = m = 0;
}

// The grid holds its start contents before main runs, as initialised data would.
static const bool grid_ready = (reset_grid(), true);

}  // namespace hunt
