// hunt-edges: each wall column is only its top and bottom edge, grey by distance, red
// where the column sees the target block.
#include "core/hunt.h"

namespace hunt {

void edges(int x, int top, int height, int colour) {
  line(b, x, top, x + 10, top, colour);
  line(b, x + 10, top + height, x, top + height, colour);
}

}  // namespace hunt

namespace edges {
extern const hunt::hooks program{.r = hunt::edges};
}
