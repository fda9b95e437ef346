// The block hunt: one frame of the game and the program runner. A block hunt program is
// a set of hooks handed to run(); the runner owns set-up, the loop, pacing and the exit.
#pragma once

#include <allegro.h>

#include "core/grid.h"

namespace hunt {

constexpr int w = 640, h = 480;

// The back buffer every frame is drawn into.
extern BITMAP* b;

// Player state; the start values put the player on the corner of cell (3, 5), facing
// growing column numbers.
struct player_state {
  double row = 300.0;
  double column = 500.0;
  double heading = 0.0;
};
extern player_state player;
extern double endflag;  // set to 1.0 after the twentieth block

// What a program plugs into the frame. Every hook but r may be left out.
struct hooks {
  // Draws (or records) one column: left edge x, top row, height in rows, colour.
  void (*r)(int x, int top, int height, int colour) = nullptr;
  // First thing of every frame, before the back buffer is cleared.
  void (*each_frame)() = nullptr;
  // After the score markers, before the frame is shown.
  void (*second_pass)() = nullptr;
  // Asked at the start of each column's turn: false skips the column this frame.
  bool (*gate)() = nullptr;
  // Asked at every ray step: factor on the column's angle offset for that step.
  double (*wobble)() = nullptr;
  // Given the column height before anything uses it; returns the height to use.
  double (*stretch)(double height) = nullptr;
};

// Column colour from the cell a ray stopped in and its shade: red for the target block,
// else grey 128 - shade, never below 0.
int z(int cell, int shade);

// Edge-line renderer: the top and bottom edge of a column, 11 pixels each.
void edges(int x, int top, int height, int colour);

// Puts the grid, the target state and the player back to their start values.
void reset();

// After the back buffer exists: the first target block (n = -1, then pl).
void first_block();

// The loop test: Escape first, then the end flag.
bool over();

// One frame: columns, score markers and second pass into b, present(b), then the keys,
// the collision and pickup, and the end condition.
void frame(const hooks& program, void (*present)(BITMAP*));

// Set-up, frame loop until over(), exit status 0. Failed set-up exits 1 with a message.
int run(const char* name, const hooks& program);

}  // namespace hunt
