// hunt-shaded: the view is a height profile of filled strips, one between each pair of
// neighbouring column tops and down to their mirror images below the horizon, white where
// the tops are level and darker the steeper the step; each strip's grey level goes to
// standard output as "g,".
#include <cstdlib>
#include <iostream>

#include "draw/draw.h"
#include "profiles/programs.h"
#include "profiles/record.h"

namespace shaded {
namespace {

using profiles::heightpoints;

// Pass body for the pair (i, i + 1): the strip, then its trace entry.
void strip(int i) {
  const int d = heightpoints[i + 1] - heightpoints[i];
  const int k = std::abs(d) / 2 + 1;
  const int g = static_cast<int>(255.0 / k);
  int corners[8] = {
      10 * i,      heightpoints[i],           //
      10 * i + 10, heightpoints[i + 1],       //
      10 * i + 10, 480 - heightpoints[i + 1], //
      10 * i,      480 - heightpoints[i],     //
  };
  fastdraw::polygon(hunt::b, 4, corners, makecol(g, g, g));
  std::cout << g << ',';
}

}  // namespace

extern const hunt::hooks program{
    .r = profiles::r,
    .each_frame = profiles::reset,
    .second_pass = profiles::pass<strip>,
};

}  // namespace shaded
