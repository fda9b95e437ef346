// Unit tests run headless: the real library with no system driver, drawing into memory
// bitmaps at 32-bit colour.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  set_color_depth(32);
  return RUN_ALL_TESTS();
}
