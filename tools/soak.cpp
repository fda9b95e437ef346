// Soak: runs one program headless for many frames with random held arrow keys (from a
// fixed seed, on a generator of its own so the game's draws are untouched), starting a
// new game whenever one ends. Built with the sanitizers it checks that nothing goes
// wrong in long play; run with standard output closed or piped into a reader that goes
// away it checks that a trace cannot kill the program.
//   soak PROGRAM FRAMES [SEED]
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/platform.h"
#include "tools/catalog.h"
#include "platform/random.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soak PROGRAM FRAMES [SEED]\n");
    return 2;
  }
  const catalog::program* program = catalog::find(argv[1]);
  if (!program) {
    std::fprintf(stderr, "soak: no program called '%s'\n", argv[1]);
    return 2;
  }
  const long frames = std::strtol(argv[2], nullptr, 10);
  const unsigned seed = argc > 3 ? unsigned(std::strtoul(argv[3], nullptr, 10)) : 1u;

  platform::guard_streams();
  catalog::headless();
  rng::seed(seed);
  std::mt19937 keys(seed);
  const int arrows[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

  program->start();
  long games = 1;
  for (long f = 0; f < frames; ++f) {
    if (f % 20 == 0)  // a new hand on the arrows every 20 frames
      for (int k : arrows) key[k] = std::bernoulli_distribution(0.35)(keys);
    if (program->over()) {
      program->start();
      ++games;
    }
    program->frame();
  }
  std::fprintf(stderr, "soak: %s, %ld frames, %ld games\n", program->name, frames, games);
  return 0;
}
