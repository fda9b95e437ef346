#include "core/hunt.h"

#include <cmath>

#include "core/keys.h"
#include "platform/platform.h"

namespace hunt {

BITMAP* b = nullptr;
player_state player;
double endflag = 0.0;

namespace {

// Value of the grid cell that holds a world position.
int& cell_at(double row, double column) {
  return map[static_cast<int>(row / 100.0) * cols + static_cast<int>(column / 100.0)];
}

// Marches the ray of column k from the player, one world unit a step, to the first
// non-empty cell. Returns the number of steps; *stopped gets the cell's value.
double march(const hooks& program, double k, int* stopped) {
  double row = player.row, column = player.column, distance = 0.0;
  const double angle = (k * 0.0174 + player.heading) - 0.5585;
  const double drow = std::sin(angle), dcolumn = std::cos(angle);
  while (cell_at(row, column) == 0) {
    distance += 1.0;
    if (program.wobble) {
      const double a = (k * 0.0174) * program.wobble() + player.heading - 0.5585;
      row += std::sin(a);
      column += std::cos(a);
    } else {
      row += drow;
      column += dcolumn;
    }
  }
  *stopped = cell_at(row, column);
  return distance;
}

void cast_column(const hooks& program, double k) {
  int stopped;
  const double distance = march(program, k, &stopped);
  // A ray that starts inside the target block (a block placed on the player's own cell)
  // has gone nowhere; it is drawn as if the block were one unit away.
  double height = (10000.0 / (distance == 0.0 ? 1.0 : distance)) / std::cos(k * 0.014);
  if (program.stretch) height = program.stretch(height);
  const int shade = static_cast<int>(2000.0 / height);
  program.r(static_cast<int>(k * 10.0), static_cast<int>(240.0 - height),
            static_cast<int>(height + height), z(stopped, shade));
}

}  // namespace

int z(int cell, int shade) {
  if (cell == 3) return makecol(255, 0, 0);
  int g = 128 - shade;
  if (g < 0) g = 0;
  return makecol(g, g, g);
}

void reset() {
  reset_grid();
  player = player_state{};
  endflag = 0.0;
}

void first_block() {
  n = -1;
  pl();
}

bool over() { return key[KEY_ESC] || endflag != 0.0; }

void frame(const hooks& program, void (*present)(BITMAP*)) {
  if (program.each_frame) program.each_frame();
  acquire_bitmap(b);
  clear_bitmap(b);
  for (double k = 0.0; k < 64.0; k += 1.0)
    if (!program.gate || program.gate()) cast_column(program, k);
  for (int i = 0; i < n; ++i) program.r(15 * i + 5, 465, 10, makecol(255, 0, 0));
  if (program.second_pass) program.second_pass();
  present(b);

  const player_state saved = player;
  keys(player.row, player.column, player.heading);
  const double v = cell_at(player.row, player.column);
  if (v != 0.0) {
    if (v == 3.0) re();
    player.row = saved.row;
    player.column = saved.column;
  }
  if (n > 19) endflag = 1.0;
}

int run(const char* name, const hooks& program) {
  platform::start(name);
  b = platform::open_window(w, h);
  reset();
  first_block();
  while (!over() && !platform::asked_to_stop()) frame(program, platform::present);
  return platform::finish();
}

}  // namespace hunt
