// The column-top record of the height-profile programs: their renderer draws nothing and
// only notes each wall column's top row; a second pass after the score markers draws the
// whole view from the record, one step per pair of neighbouring columns.
#pragma once

namespace profiles {

// Top row of the k-th column passed to r this frame, for k below heightindex. Entries at
// heightindex and above are left from earlier frames and are never read.
extern int heightpoints[64];
extern int heightindex;  // entries recorded this frame, 0 to 64

// The recording renderer, every height-profile program's r: notes the top while fewer
// than 64 entries are recorded (so the score markers, passed after the 64 wall columns,
// are neither recorded nor shown). x, height and colour are not used.
void r(int x, int top, int height, int colour);

// The per-frame reset (each_frame hook): the record starts empty. Only heightindex is
// cleared.
void reset();

// Runs a program's pass body for i = 0, 1, ... while i < heightindex - 1, a signed test
// made before every step: with 64 entries, the pairs (0, 1) to (62, 63).
void each_pair(void (*body)(int i));

// The second-pass hook of a program whose pass body is `body`.
template <void (*body)(int i)>
void pass() {
  each_pair(body);
}

}  // namespace profiles
