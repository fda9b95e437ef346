/*
 * Builds the catalogue of headless runners, each entry a start function, a frame function and a
 * game-over test. The block hunt entries share one start that points hunt's back buffer at the
 * shared headless bitmap, resets the game and places the first block; their frames differ only in
 * the hooks passed as a template argument. Every frame presents through nowhere instead of a
 * window.
 */
#include "tools/catalog.h"

#include <cerrno>
#include <cstdlib>

#include "core/hunt.h"
#include "fogchase/fog.h"
#include "profiles/programs.h"

// The other block hunt programs' hooks, each defined in its own file.
namespace edges { extern const hunt::hooks program; }
namespace glyphs { extern const hunt::hooks program; }
namespace squares { extern const hunt::hooks program; }
namespace outline { extern const hunt::hooks program; }
namespace scribble { extern const hunt::hooks program; }
namespace strokes { extern const hunt::hooks program; }
namespace flicker { extern const hunt::hooks program; }
namespace stripes { extern const hunt::hooks program; }

namespace catalog {
namespace {

// Stands in for the screen: the finished frame is copied to a spare bitmap, as the real
// programs copy it to the window.
void nowhere(BITMAP* bmp) {
  // Created on the first call and kept for the rest of the process.
  static BITMAP* spare = create_bitmap(640, 480);
  blit(bmp, spare, 0, 0, 0, 0, 640, 480);
  release_bitmap(bmp);
}

void hunt_start() {
  // All hunt programs share this one bitmap, and the first call to headless() also starts the
  // library.
  hunt::b = headless();
  hunt::reset();
  hunt::first_block();
}

// A reference template parameter turns each program's hooks into its own plain function, which
// fits the void (*)() frame pointer.
template <const hunt::hooks& hooks>
void hunt_frame() {
  hunt::frame(hooks, nowhere);
}

void fog_start() {
  fog::reset();
  fog::b = headless();
  fog::setup();
}

void fog_frame() { fog::frame(nowhere); }

}  // namespace

BITMAP* headless() {
  // The lambda runs once, on the first call; every later call returns the same bitmap.
  static BITMAP* buffer = [] {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    return create_bitmap(640, 480);
  }();
  return buffer;
}

const std::vector<program>& programs() {
  static const std::vector<program> all = {
      {"hunt-edges", hunt_start, hunt_frame<edges::program>, hunt::over},
      {"hunt-glyphs", hunt_start, hunt_frame<glyphs::program>, hunt::over},
      {"hunt-squares", hunt_start, hunt_frame<squares::program>, hunt::over},
      {"hunt-outline", hunt_start, hunt_frame<outline::program>, hunt::over},
      {"hunt-scribble", hunt_start, hunt_frame<scribble::program>, hunt::over},
      {"hunt-strokes", hunt_start, hunt_frame<strokes::program>, hunt::over},
      {"hunt-flicker", hunt_start, hunt_frame<flicker::program>, hunt::over},
      {"hunt-stripes", hunt_start, hunt_frame<stripes::program>, hunt::over},
      {"hunt-shaded", hunt_start, hunt_frame<shaded::program>, hunt::over},
      {"hunt-wireframe", hunt_start, hunt_frame<wireframe::program>, hunt::over},
      {"hunt-smoothed", hunt_start, hunt_frame<smoothed::program>, hunt::over},
      {"fog-chase", fog_start, fog_frame, fog::over},
  };
  return all;
}

// A linear search for an exact name match; an unknown name gives nullptr, which soak reports.
const program* find(std::string_view name) {
  for (const program& p : programs())
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace catalog
