// The fog chase's frame: the fog clock, a dust ray march whose every unit step is turned
// by a fresh random jitter and sees through the reset cell and the fog, then the shared
// arrow keys on the single-precision player and the level rules.
#include <cmath>
#include <cstdlib>

#include "core/keys.h"
#include "fogchase/fog.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace fog {

BITMAP* b = nullptr;

namespace {

int at(double row, double column) {
  return map[curlevel * 100 + static_cast<int>(row / 100.0) * 10 + static_cast<int>(column / 100.0)];
}

}  // namespace

void march(double col) {
  double distance = 0.0, row = x, column = y;
  while (at(row, column) != 1) {
    distance += 1.0;
    const double base = (double(d) + col * 0.0174) - 0.5585;
    const float j = (rng::draw() % 100) / 2000.0f;
    const double angle = base + j;
    row += std::sin(angle);
    column += std::cos(angle);
    const int seen = at(row, column);
    if (seen == 3 || seen == 4) {
      const int t = static_cast<int>((10000.0 / distance) / std::cos(col * 0.014));
      if (seen == 3)
        r(static_cast<int>(col * 10.0), 240 - t, 2 * t, t, true);
      else
        enemyr(static_cast<int>(col * 10.0), 240 - t, 2 * t, t);
    }
  }
  const double hh = (10000.0 / distance) / std::cos(col * 0.014);
  r(static_cast<int>(col * 10.0), static_cast<int>(240.0 - hh), static_cast<int>(hh + hh),
    static_cast<int>(hh), false);
}

void setup(BITMAP* (*open)(int w, int h)) {
  initvariables();
  if (open) b = open(w, h);
  pl();
}

bool over() { return key[KEY_ESC] != 0; }

void frame(void (*present)(BITMAP*)) {
  fogmoveticker = (fogmoveticker + 1) % fogslowness;
  if (fogmoveticker == 0) movefog();
  acquire_bitmap(b);
  clear_bitmap(b);
  for (double col = 0.0; col < 64.0; col += 1.0) march(col);
  present(b);

  const double savedx = x, savedy = y;
  hunt::keys<float>(x, y, d);
  collide(savedx, savedy);
}

int run() {
  platform::start("fog-chase");
  setup(platform::open_window);
  while (!over() && !platform::asked_to_stop()) frame(platform::present);
  return platform::finish();
}

}  // namespace fog
