// Shared test helpers: a cleared 640x480 buffer, colour and pixel checks, replay of the
// random generator, and a renderer that records its calls.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/hunt.h"
#include "fogchase/fog.h"
#include "platform/random.h"

namespace support {

struct rgb {
  int r, g, b;
  bool operator==(const rgb&) const = default;
};
inline rgb at(BITMAP* bmp, int x, int y) {
  const int p = getpixel(bmp, x, y);
  return {getr(p), getg(p), getb(p)};
}
inline rgb of(int colour) { return {getr(colour), getg(colour), getb(colour)}; }
inline std::ostream& operator<<(std::ostream& os, const rgb& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Every lit (non-black) pixel, as (x, y) pairs in row-major order.
struct point {
  int x, y;
  bool operator==(const point&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const point& p) {
  return os << "(" << p.x << "," << p.y << ")";
}
inline std::vector<point> lit(BITMAP* bmp) {
  std::vector<point> out;
  for (int y = 0; y < bmp->h; ++y)
    for (int x = 0; x < bmp->w; ++x)
      if (getpixel(bmp, x, y) != 0) out.push_back({x, y});
  return out;
}

// Lit pixels with their colours: (row, pixel column) -> colour.
using picture = std::map<std::pair<int, int>, rgb>;
inline picture seen(BITMAP* bmp) {
  picture p;
  for (const point& q : lit(bmp)) p[{q.y, q.x}] = at(bmp, q.x, q.y);
  return p;
}

// True when the two bitmaps hold the same pixels.
inline bool same(BITMAP* a, BITMAP* b) {
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
  return true;
}

// The first `count` values the C library's rand() gives after srand(seed), replayed on
// the test's side; leaves the programs' generator freshly seeded with `seed`, so the code
// under test must draw the same values.
inline std::vector<int> draws(unsigned seed, int count) {
  std::srand(seed);
  std::vector<int> v(count);
  for (int& d : v) d = std::rand();
  rng::seed(seed);
  return v;
}

// How many values the programs' generator has given since it was seeded with `seed`: the
// position, in rand()'s sequence from srand(seed), of the next few values it gives now.
// -1 if not found within limit.
inline int taken_since(unsigned seed, int limit = 200000) {
  int next[4];
  for (int& v : next) v = rng::draw();
  std::srand(seed);
  std::vector<int> seq(limit + 4);
  for (int& v : seq) v = std::rand();
  for (int i = 0; i < limit; ++i)
    if (seq[i] == next[0] && seq[i + 1] == next[1] && seq[i + 2] == next[2] &&
        seq[i + 3] == next[3])
      return i;
  return -1;
}

// The first seed from 1 whose first draw leaves `remainder` when divided by `modulus`.
inline unsigned seed_for(int modulus, int remainder) {
  for (unsigned s = 1;; ++s) {
    rng::seed(s);
    if (rng::draw() % modulus == remainder) return s;
  }
}

// One call of a column renderer.
struct call {
  int x, top, height, colour;
  bool operator==(const call&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const call& c) {
  return os << "r(" << c.x << ", " << c.top << ", " << c.height << ", " << c.colour << ")";
}
inline std::vector<call> calls;
inline void record(int x, int top, int height, int colour) {
  calls.push_back({x, top, height, colour});
}

// A present() for headless frames: the frame stays in the back buffer.
inline void keep(BITMAP* b) { release_bitmap(b); }

// Releases every arrow key and Escape.
inline void release_keys() {
  for (int k : {KEY_ESC, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) key[k] = 0;
}

// Base of block hunt tests: the game at its start values, a cleared back buffer, no key
// held and no renderer call recorded.
class HuntTest : public testing::Test {
 protected:
  void SetUp() override {
    hunt::reset();
    if (!hunt::b) hunt::b = create_bitmap(640, 480);
    clear_bitmap(hunt::b);
    release_keys();
    calls.clear();
  }
  void TearDown() override { release_keys(); }

  // Puts the one target block on cell (row, col) by hand.
  static void place(int row, int col) {
    for (int& c : hunt::map)
      if (c == 3) c = 0;
    hunt::map[row * 10 + col] = 3;
    hunt::xp = row;
    hunt::yp = col;
    hunt::m = 0;
  }
};

// Base of renderer tests that build the expected picture by hand in `want`.
class ExpectedPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!hunt::b) hunt::b = create_bitmap(640, 480);
    clear_bitmap(hunt::b);
    want = create_bitmap(640, 480);
    clear_bitmap(want);
  }
  void TearDown() override { destroy_bitmap(want); }
  BITMAP* want = nullptr;
};

// Base of fog chase tests: every global at its start value, a cleared back buffer, no key
// held, and standard output caught in `trace`.
class FogTest : public testing::Test {
 protected:
  void SetUp() override {
    fog::reset();
    static BITMAP* buffer = create_bitmap(640, 480);
    fog::b = buffer;
    clear_bitmap(fog::b);
    release_keys();
    saved = std::cout.rdbuf(trace.rdbuf());
  }
  void TearDown() override {
    std::cout.rdbuf(saved);
    release_keys();
  }
  std::ostringstream trace;
  std::streambuf* saved = nullptr;
};

}  // namespace support
