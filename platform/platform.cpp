#include "platform/platform.h"
#include "platform/random.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

const char* name = "program";

// A closed standard stream would hand its descriptor to the next file the library opens
// (the X connection, say), and a trace written there would corrupt it: park it on
// /dev/null instead.
void keep_standard_streams_open() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1) {
      int spare = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
      if (spare >= 0 && spare != fd) {
        dup2(spare, fd);
        close(spare);
      }
    }
  }
}

}  // namespace

void fail(const char* what) {
  const char* why = allegro_error[0]       ? allegro_error
                    : std::getenv("DISPLAY") ? "the library gave no reason"
                                             : "no display (DISPLAY is not set)";
  std::fprintf(stderr, "%s: cannot %s: %s\n", name, what, why);
  std::exit(1);
}

void guard_streams() {
  keep_standard_streams_open();
  // A trace whose reader has gone must fail quietly, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
}

void start(const char* program) {
  name = program;
  guard_streams();
  if (allegro_init() != 0) fail("initialise the Allegro library");
  rng::seed(static_cast<unsigned>(std::time(nullptr)));
  if (install_keyboard() != 0) fail("install the keyboard");
}

BITMAP* open_window(int w, int h) {
  set_color_depth(32);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) != 0) {
    char what[80];
    std::snprintf(what, sizeof what, "open a %dx%d window at 32-bit colour (is there a display?)", w, h);
    fail(what);
  }
  BITMAP* b = create_bitmap(w, h);
  if (!b) fail("create the back buffer");
  return b;
}

void pace() {
  using clock = std::chrono::steady_clock;
  constexpr auto period = std::chrono::nanoseconds(1000000000 / 60);
  static clock::time_point next = clock::now();
  next += period;
  const auto now = clock::now();
  if (next > now)
    std::this_thread::sleep_until(next);
  else if (now - next > period)
    next = now;
}

void present(BITMAP* b) {
  blit(b, screen, 0, 0, 0, 0, b->w, b->h);
  release_bitmap(b);
  vsync();
  pace();
}

}  // namespace platform
