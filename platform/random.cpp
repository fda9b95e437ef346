#include "platform/random.h"

#include <cstdint>
#include <cstdlib>

namespace rng {
namespace {

// A 128-byte state is what srand and rand use: the same generator type and sequence.
char state[128];
random_data data;  // zeroed, as initstate_r needs it
bool ready = false;

}  // namespace

void seed(unsigned s) {
  if (!ready) {
    initstate_r(s, state, sizeof state, &data);
    ready = true;
  } else {
    srandom_r(s, &data);
  }
}

int draw() {
  if (!ready) seed(1);
  int32_t r;
  random_r(&data, &r);
  return r;
}

}  // namespace rng
