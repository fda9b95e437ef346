// The thin white lines of hunt-outline, hunt-scribble and hunt-strokes: edges of a
// column's rectangle, drawn as given or with each end moved right and down at random.
#pragma once

#include <cstdlib>
#include <initializer_list>

#include "core/hunt.h"
#include "draw/draw.h"
#include "platform/random.h"

namespace lines {

// The edges of the rectangle x..x+10 by top..top+height, each drawn from its first point
// to its second: top left to right, right downward, bottom right to left, left upward.
enum edge { top_edge, right_edge, bottom_edge, left_edge };

// The two ends of an edge, in the order the edge is drawn.
struct ends {
  int x1, y1, x2, y2;
};
inline ends edge_ends(edge e, int x, int top, int bottom) {
  switch (e) {
    case right_edge: return {x + 10, top, x + 10, bottom};
    case bottom_edge: return {x + 10, bottom, x, bottom};
    case left_edge: return {x, bottom, x, top};
    case top_edge: break;
  }
  return {x, top, x + 10, top};
}

// Draws one edge in white. With spread > 0 each coordinate of each end gets its own
// rand() % spread, drawn just before the line in the order second point y, second point
// x, first point y, first point x.
inline void draw_edge(edge e, int x, int top, int height, int spread, int white) {
  ends p = edge_ends(e, x, top, top + height);
  if (spread > 0) {
    p.y2 += rng::draw() % spread;
    p.x2 += rng::draw() % spread;
    p.y1 += rng::draw() % spread;
    p.x1 += rng::draw() % spread;
  }
  fastdraw::line(hunt::b, p.x1, p.y1, p.x2, p.y2, white);
}

// The body of each family member's renderer: white is made once, first, then the edges
// are drawn in the order given. The column's colour plays no part.
inline void draw(int x, int top, int height, int spread, std::initializer_list<edge> edges) {
  const int white = makecol(255, 255, 255);
  for (edge e : edges) draw_edge(e, x, top, height, spread, white);
}

}  // namespace lines
