// The programs' generator gives the C library's rand() sequence, seed for seed.
#include <cstdlib>

#include "platform/random.h"
#include "support.h"

namespace {

TEST(Random, DrawsTheRandSequenceOfEverySeed) {
  for (unsigned seed : {0u, 1u, 2u, 42u, 1765700000u, 4294967295u}) {
    std::srand(seed);
    rng::seed(seed);
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(rng::draw(), std::rand()) << seed << ", draw " << i;
  }
}

TEST(Random, SeedingAgainStartsOver) {
  rng::seed(7);
  const int first = rng::draw();
  rng::draw();
  rng::seed(7);
  EXPECT_EQ(rng::draw(), first);
}

}  // namespace
