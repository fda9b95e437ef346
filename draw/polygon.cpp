#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "draw/draw.h"

#include <allegro/internal/aintern.h>

namespace fastdraw {
namespace {

constexpr int shift = 18;  // fraction bits of the edge positions

// One polygon edge as the library's scan converter keeps it.
struct edge {
  int top, bottom;  // first and last row
  int x, dx;        // position on the current row and step per row, fixed point
  int w;            // width the edge covers on one row, fixed point
  edge* prev;
  edge* next;
};

void fill_edge(edge* e, const int* i1, const int* i2) {
  if (i2[1] < i1[1]) std::swap(i1, i2);
  e->top = i1[1];
  e->bottom = i2[1];
  e->x = (i1[0] << shift) + (1 << (shift - 1));
  if (i2[1] != i1[1])
    e->dx = ((i2[0] - i1[0]) << shift) / (i2[1] - i1[1]);
  else
    e->dx = ((i2[0] - i1[0]) << shift) << 1;
  e->w = std::max(std::abs(e->dx) - 1, 0);
  e->prev = e->next = nullptr;
  if (e->dx < 0) e->x += e->dx / 2;
}

// Inserts into a list kept in order of top row, or of position along the row.
edge* add_edge(edge* list, edge* e, bool by_x) {
  edge* pos = list;
  edge* prev = nullptr;
  if (by_x) {
    while (pos && pos->x + pos->w / 2 < e->x + e->w / 2) {
      prev = pos;
      pos = pos->next;
    }
  } else {
    while (pos && pos->top < e->top) {
      prev = pos;
      pos = pos->next;
    }
  }
  e->next = pos;
  e->prev = prev;
  if (pos) pos->prev = e;
  if (!prev) return e;
  prev->next = e;
  return list;
}

edge* remove_edge(edge* list, edge* e) {
  if (e->next) e->next->prev = e->prev;
  if (!e->prev) return e->next;
  e->prev->next = e->next;
  return list;
}

// Moves an active edge back along the list while it lies left of its predecessor.
void settle(edge*& active, edge* e) {
  while (e->prev && e->x + e->w / 2 < e->prev->x + e->prev->w / 2) {
    if (e->next) e->next->prev = e->prev;
    e->prev->next = e->next;
    e->next = e->prev;
    e->prev = e->prev->prev;
    e->next->prev = e;
    if (e->prev)
      e->prev->next = e;
    else
      active = e;
  }
}

// Moves an active edge on from row c to row c + 1 and keeps the list in order.
void advance(edge*& active, edge* e, int c) {
  e->x += e->dx;
  if (e->top == c && e->dx > 0) e->x -= e->dx >> 1;
  if (e->bottom == c + 1 && e->dx < 0) e->x -= e->dx >> 1;
  settle(active, e);
}

// Fills columns x0..x1 of rows y0..y1, clipped, with the same pixels as rectfill; on a
// plain 32-bit memory bitmap drawn solid it writes the rows directly.
void fill(BITMAP* bmp, int x0, int y0, int x1, int y1, int colour, bool direct) {
  if (!direct) return rectfill(bmp, x0, y0, x1, y1, colour);
  x0 = std::max(x0, bmp->cl);
  x1 = std::min(x1, bmp->cr - 1);
  y0 = std::max(y0, bmp->ct);
  y1 = std::min(y1, bmp->cb - 1);
  for (int y = y0; y <= y1 && x0 <= x1; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(bmp->line[y]);
    std::fill(row + x0, row + x1 + 1, uint32_t(colour));
  }
}

}  // namespace

// The library's scan conversion, row by row from the top, except that the rows above
// the clip rectangle, which draw nothing, are passed over: an edge's position after k
// rows is its start plus k steps, with the same one-off corrections on its first and
// last step.
void polygon(BITMAP* bmp, int vertices, const int* points, int colour) {
  edge edges[16];
  if (vertices > 16) return ::polygon(bmp, vertices, points, colour);
  int top = INT_MAX, bottom = INT_MIN;
  edge* e = edges;
  edge* active = nullptr;
  edge* inactive = nullptr;
  const int* i1 = points;
  const int* i2 = points + (vertices - 1) * 2;
  for (int v = 0; v < vertices; ++v) {
    fill_edge(e, i1, i2);
    if (e->bottom >= e->top) {
      top = std::min(top, e->top);
      bottom = std::max(bottom, e->bottom);
      inactive = add_edge(inactive, e, false);
      ++e;
    }
    i2 = i1;
    i1 += 2;
  }
  if (bottom >= bmp->cb) bottom = bmp->cb - 1;

  const bool direct =
      is_memory_bitmap(bmp) && bitmap_color_depth(bmp) == 32 && _drawing_mode == DRAW_MODE_SOLID;
  int c = top;
  if (top < bmp->ct) {
    // Rows above the clip rectangle draw nothing: take every edge that starts there
    // straight to the first row that can show, with the corrections of its first and,
    // if passed, last step.
    c = std::min(bmp->ct, bottom + 1);
    while (inactive && inactive->top < c) {
      e = inactive;
      inactive = remove_edge(inactive, e);
      if (e->bottom < c) continue;
      const long long moved = (long long)(c - e->top) * e->dx;
      e->x = int((unsigned)e->x + (unsigned long long)moved);
      if (e->dx > 0) e->x -= e->dx >> 1;
      if (e->bottom == c && e->dx < 0) e->x -= e->dx >> 1;
      active = add_edge(active, e, true);
    }
    for (e = active; e;) {
      edge* next = e->next;
      settle(active, e);
      e = next;
    }
  }

  for (; c <= bottom; ++c) {
    e = inactive;
    while (e && e->top == c) {
      edge* next = e->next;
      inactive = remove_edge(inactive, e);
      active = add_edge(active, e, true);
      e = next;
    }

    // While only upright edges are active and none starts or ends, every row is drawn
    // alike: the rows c .. last are filled at once.
    int last = c;
    if (active) {
      last = inactive ? std::min(bottom, inactive->top - 1) : bottom;
      for (e = active; e && last > c; e = e->next)
        if (e->dx != 0 || e->top == c)
          last = c;
        else
          last = std::min(last, e->bottom - 1);
      last = std::max(last, c);
    }

    // Each edge covers its own run of pixels on the row; the inside between an edge
    // that starts it and the next edge is filled.
    int up = 0, draw_inside = 0, b1 = 0;
    for (e = active; e; e = e->next) {
      int extent = e->w;
      if (e->bottom != c)
        up = 1 - up;
      else
        extent = e->w >> 1;
      if (e->top == c) extent = e->w >> 1;
      if (draw_inside < 1 && up >= 1) {
        b1 = (e->x + extent) >> shift;
      } else if (draw_inside) {
        const int e1 = e->x >> shift;
        if (b1 + 1 <= e1 - 1) fill(bmp, b1 + 1, c, e1 - 1, last, colour, direct);
      }
      const int x0 = e->x >> shift, x1 = (e->x + extent) >> shift;
      if (x0 <= x1) fill(bmp, x0, c, x1, last, colour, direct);
      draw_inside = up;
    }
    c = last;

    for (e = active; e;) {
      edge* next = e->next;
      if (c >= e->bottom)
        active = remove_edge(active, e);
      else
        advance(active, e, c);
      e = next;
    }
  }
}

}  // namespace fastdraw
