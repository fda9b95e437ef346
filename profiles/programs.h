// What the three height-profile programs show the build and the tests: their hooks, and
// the smoothed tops that hunt-smoothed keeps from frame to frame.
#pragma once

#include "core/hunt.h"

namespace shaded {
extern const hunt::hooks program;
}

namespace wireframe {
extern const hunt::hooks program;
}

namespace smoothed {
extern const hunt::hooks program;
// Smoothed top of screen column k, 0 at start; entry 63 is never updated.
extern int realpoints[64];
}  // namespace smoothed
