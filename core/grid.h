// The block hunt's maze and its one target block: the grid `map` (0 empty, 1 wall,
// 3 target), the target state and the two operations on it.
#pragma once

namespace hunt {

constexpr int rows = 10, cols = 10;

extern int map[rows * cols];
extern int xp, yp;  // row and column of the standing target block
extern int n;       // blocks collected; -1 before the first placement
extern int m;       // value of the last cell pl probed

// Places a new target block on a random empty cell inside the wall ring and counts it.
// Each attempt draws two numbers, row first; cells outside the ring (column 9) are
// rejected like non-empty ones, since a block there could never be seen or reached.
void pl();

// Collects the standing block (its cell is emptied first, so it may be chosen again) and
// places the next one.
void re();

// Puts the grid and the target state back to their start values.
void reset_grid();

}  // namespace hunt
