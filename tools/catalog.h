// All twelve programs as headless runners: the same frame code as the real programs,
// drawing into a memory bitmap and presenting nowhere. Used by the benchmark and the
// soak, which drive every program the same way.
#pragma once

#include <allegro.h>

#include <string_view>
#include <vector>

namespace catalog {

struct program {
  const char* name;
  void (*start)();  // program-start state, back buffer set, first block or first level
  void (*frame)();  // one whole frame, keys and collision included
  bool (*over)();   // the loop test
};

const std::vector<program>& programs();
const program* find(std::string_view name);

// Headless library start (no system driver, 32-bit colour) and the shared 640x480
// memory back buffer; safe to call more than once.
BITMAP* headless();

}  // namespace catalog
