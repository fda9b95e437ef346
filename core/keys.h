// The arrow keys of every program: read once per frame, after the retrace wait, in the
// order UP, LEFT, DOWN, RIGHT. A step is 10 world units along the heading, a turn 0.125
// radians. With T = float (the fog chase) each update is worked out in double from the
// single-precision values and stored back rounded to single.
#pragma once

#include <allegro.h>
#include <cmath>

namespace hunt {

template <class T>
void keys(T& row, T& column, T& heading) {
  if (key[KEY_UP]) {
    row = row + std::sin(double(heading)) * 10.0;
    column = column + std::cos(double(heading)) * 10.0;
  }
  if (key[KEY_LEFT]) heading = heading - T(0.125);
  if (key[KEY_DOWN]) {
    row = row - std::sin(double(heading)) * 10.0;
    column = column - std::cos(double(heading)) * 10.0;
  }
  if (key[KEY_RIGHT]) heading = heading + T(0.125);
}

}  // namespace hunt
