/*
 * Notes each column top in order as the frame is drawn, then replays neighbouring pairs for the
 * second pass.
 */
#include "profiles/record.h"

namespace profiles {

int heightpoints[64];
int heightindex;

void r(int, int top, int, int) {
  if (heightindex < 64) {
    heightpoints[heightindex] = top;
    heightindex += 1;
  }
}

void reset() { heightindex = 0; }

void each_pair(void (*body)(int i)) {
  // With 0 or 1 entries the bound is at most 0, so no pair runs.
  for (int i = 0; i < heightindex - 1; ++i) body(i);
}

}  // namespace profiles
