// fog-chase: three maze levels played one after the other, a green fog wandering one cell
// every 100 frames, a yellow reset cell, and the whole view drawn as flickering dust.
// The player's position and heading are single precision; the rays march in double.
#pragma once

#include <allegro.h>

namespace fog {

constexpr int w = 640, h = 480;
constexpr int levelcount = 3;    // the fog advances the level only below the last one
constexpr int fogslowness = 100; // frames between two fog moves
constexpr int fogstarts[levelcount][2] = {{1, 5}, {5, 1}, {5, 5}};  // (row, column)

// [level][row][column]: 0 empty, 1 wall, 3 reset cell, 4 fog.
extern int map[levelcount * 100];
extern int curlevel;
extern float x, y, d;  // row coordinate, column coordinate, heading
extern int fogx, fogy;
extern int fogmoveticker;
extern BITMAP* b;  // the back buffer every frame is drawn into

// Starts or restarts the current level: fog back on its start cell, player on the corner
// of cell (1, 1) facing along row 1, fog clock at 0. Set-up and the reset cell call it.
void initvariables();

// Leaves the current level for the next; set-up calls it once, on level 0.
void pl();

// The fog tick calls this every 100 frames: the fog steps to a random free neighbour
// (one draw) and the number of free neighbours goes to standard output as a bare digit.
// With no free neighbour it stays put, writes 0 and draws nothing.
void movefog();

// End of every frame: the destination cell of the keys' move. A blocked move is set back
// to the saved position; then the reset cell restarts the level and the fog advances
// it, except on the last level where the fog only blocks.
void collide(double savedx, double savedy);

// Dust for the ray march. r: white (flag false) or yellow (flag true) pixels in the ten
// pixel columns left of x; enemyr: green pixels over x - 1 to x + 10. Two draws per pixel,
// row first. White and green draw count / 10 pixels over rows top - 2 to top + height + 7;
// yellow always ten, anywhere in rows 0 to 479.
void r(int x, int top, int height, int count, bool flag);
void enemyr(int x, int top, int height, int count);

// One column's ray from the player through the current level, its dust at every step in
// the reset cell or the fog, and the white dust of the wall that ends it.
void march(double col);

// Every global back to its start value, the grid included; b is left as the caller set
// it. For tests and benchmarks.
void reset();

// Set-up after the platform is started: level 0, the back buffer from open (when given;
// headless callers set b themselves), then level 1, which is where play begins.
void setup(BITMAP* (*open)(int w, int h) = nullptr);

// The loop test: Escape.
bool over();

// One frame: fog tick, dust view into b, present(b), keys, collision test.
void frame(void (*present)(BITMAP*));

// Set-up, frames until Escape, exit status 0. Failed set-up exits 1 with one line.
int run();

}  // namespace fog
