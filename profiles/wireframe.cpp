// hunt-wireframe: the view is a white polyline through the column tops and its mirror
// image about the horizon row, on black.
#include "draw/draw.h"
#include "profiles/programs.h"
#include "profiles/record.h"

namespace wireframe {
namespace {

using profiles::heightpoints;

// Pass body for the pair (i, i + 1): the upper segment, then its mirror.
void segments(int i) {
  fastdraw::line(hunt::b, 10 * i, heightpoints[i], 10 * i + 10, heightpoints[i + 1],
       makecol(255, 255, 255));
  fastdraw::line(hunt::b, 10 * i, 480 - heightpoints[i], 10 * i + 10, 480 - heightpoints[i + 1],
       makecol(255, 255, 255));
}

}  // namespace

extern const hunt::hooks program{
    .r = profiles::r,
    .each_frame = profiles::reset,
    .second_pass = profiles::pass<segments>,
};

}  // namespace wireframe
