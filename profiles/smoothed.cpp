// hunt-smoothed: one white outline rectangle per column but the last. Its top edge is the
// column's top smoothed over the frames (a third of the gap closed each frame), its bottom
// edge the next column's smoothed top as it stood after the previous frame, mirrored.
#include "profiles/programs.h"
#include "profiles/record.h"

namespace smoothed {

int realpoints[64];

namespace {

using profiles::heightpoints;

// Pass body for column i: moves its smoothed top, then draws its rectangle, whose bottom
// corner uses column i + 1 before that column's own update this frame.
void outline(int i) {
  realpoints[i] = realpoints[i] + (heightpoints[i] - realpoints[i]) / 3;
  rect(hunt::b, 10 * i, realpoints[i], 10 * i + 10, 480 - realpoints[i + 1],
       makecol(255, 255, 255));
}

}  // namespace

extern const hunt::hooks program{
    .r = profiles::r,
    .each_frame = profiles::reset,
    .second_pass = profiles::pass<outline>,
};

}  // namespace smoothed
