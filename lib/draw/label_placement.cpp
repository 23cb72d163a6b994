#include "label_placement.h"

#include <algorithm>
#include <cmath>

namespace nav {

namespace {

// Labels keep this far [px] from whatever they must not touch.
constexpr double kMargin = 1.0;

double clampTo(double v, double low, double high) { return std::max(low, std::min(v, high)); }

// Distance from (x, y) to the nearest point of the box, 0 inside it.
double distanceToBox(const LabelBox& b, double x, double y) {
  const double dx = x - clampTo(x, b.left, b.right), dy = y - clampTo(y, b.top, b.bottom);
  return std::hypot(dx, dy);
}

// Distance from (x, y) to the farthest corner of the box.
double farthestOfBox(const LabelBox& b, double x, double y) {
  const double dx = std::max(std::fabs(x - b.left), std::fabs(x - b.right));
  const double dy = std::max(std::fabs(y - b.top), std::fabs(y - b.bottom));
  return std::hypot(dx, dy);
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

bool segmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy) {
  const double d1 = cross(bx - ax, by - ay, cx - ax, cy - ay);
  const double d2 = cross(bx - ax, by - ay, dx - ax, dy - ay);
  const double d3 = cross(dx - cx, dy - cy, ax - cx, ay - cy);
  const double d4 = cross(dx - cx, dy - cy, bx - cx, by - cy);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

double pointToSegment(double px, double py, double x1, double y1, double x2, double y2) {
  const double vx = x2 - x1, vy = y2 - y1;
  const double length2 = vx * vx + vy * vy;
  double t = length2 > 0 ? ((px - x1) * vx + (py - y1) * vy) / length2 : 0;
  t = clampTo(t, 0, 1);
  return std::hypot(px - (x1 + t * vx), py - (y1 + t * vy));
}

bool inside(const LabelBox& inner, const LabelBox& frame) {
  return inner.left >= frame.left && inner.right <= frame.right && inner.top >= frame.top &&
         inner.bottom <= frame.bottom;
}

// The leader's segment meets something other than the mark it starts on
// (and the marks that mark lies under, which it cannot but start in).
bool leaderIsBlocked(double x1, double y1, double x2, double y2, const LabelObstacles& o,
                     int ownDisc) {
  for (std::size_t k = 0; k < o.discs.size(); ++k) {
    if (static_cast<int>(k) == ownDisc) continue;
    const LabelObstacles::Disc& d = o.discs[k];
    if (std::hypot(x1 - d.x, y1 - d.y) <= d.r) continue;
    if (pointToSegment(d.x, d.y, x1, y1, x2, y2) <= d.r + kMargin) return true;
  }
  for (const LabelBox& b : o.boxes)
    if (boxMeetsSegment(grown(b, kMargin), x1, y1, x2, y2, 0.5)) return true;
  return false;
}

// The box of a text whose baseline starts at (x, y).
LabelBox boxAt(const LabelText& t, double x, double y) {
  return LabelBox{x, y - t.ascent, x + t.width, y + t.descent};
}

// The baseline's left end that puts the text's box beside the point (px, py)
// in the direction (ux, uy): its near edge on the point across, centred when
// the direction is mostly up or down.
void besidePoint(const LabelText& t, double px, double py, double ux, double uy, double& x,
                 double& y) {
  const double height = t.ascent + t.descent;
  x = ux > 0.35 ? px : ux < -0.35 ? px - t.width : px - t.width / 2;
  const double top = uy > 0.35 ? py : uy < -0.35 ? py - height : py - height / 2;
  y = top + t.ascent;
}

// Tries one spot; true when the label fits there.
bool fits(const LabelBox& box, const LabelBox& frame, const LabelObstacles& o) {
  return inside(box, frame) && !boxIsBlocked(grown(box, kMargin), o);
}

const double kPi = 3.14159265358979323846;

}  // namespace

bool boxesOverlap(const LabelBox& a, const LabelBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool boxMeetsDisc(const LabelBox& box, double x, double y, double r) {
  return distanceToBox(box, x, y) <= r;
}

bool boxMeetsSegment(const LabelBox& b, double x1, double y1, double x2, double y2,
                     double halfWidth) {
  const LabelBox g = grown(b, halfWidth);
  if (x1 >= g.left && x1 <= g.right && y1 >= g.top && y1 <= g.bottom) return true;
  if (x2 >= g.left && x2 <= g.right && y2 >= g.top && y2 <= g.bottom) return true;
  const double corners[4][2] = {{g.left, g.top}, {g.right, g.top}, {g.right, g.bottom}, {g.left, g.bottom}};
  for (int k = 0; k < 4; ++k) {
    const double* p = corners[k];
    const double* q = corners[(k + 1) % 4];
    if (segmentsCross(x1, y1, x2, y2, p[0], p[1], q[0], q[1])) return true;
  }
  return false;
}

bool boxMeetsRing(const LabelBox& box, double x, double y, double r, double halfWidth) {
  return distanceToBox(box, x, y) <= r + halfWidth && farthestOfBox(box, x, y) >= r - halfWidth;
}

LabelBox grown(const LabelBox& b, double margin) {
  return LabelBox{b.left - margin, b.top - margin, b.right + margin, b.bottom + margin};
}

bool boxIsBlocked(const LabelBox& box, const LabelObstacles& o) {
  for (const LabelObstacles::Disc& d : o.discs)
    if (boxMeetsDisc(box, d.x, d.y, d.r)) return true;
  for (const LabelObstacles::Segment& s : o.segments)
    if (boxMeetsSegment(box, s.x1, s.y1, s.x2, s.y2, s.halfWidth)) return true;
  for (const LabelObstacles::Ring& r : o.rings)
    if (boxMeetsRing(box, r.x, r.y, r.r, r.halfWidth)) return true;
  for (const LabelBox& b : o.boxes)
    if (boxesOverlap(box, b)) return true;
  return false;
}

std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     LabelObstacles& obstacles, const LabelBox& frame,
                                     LabelPlacing placing) {
  // The spots round a mark, best first: right, left, the four corners, above, below.
  static const double kNear[8][2] = {{1, 0},         {-1, 0},        {0.71, -0.71}, {0.71, 0.71},
                                     {-0.71, -0.71}, {-0.71, 0.71}, {0, -1},       {0, 1}};
  std::vector<PlacedLabel> placed;
  placed.reserve(requests.size());
  for (const LabelRequest& r : requests) {
    PlacedLabel p;
    if (r.forms.empty()) {
      placed.push_back(p);
      continue;
    }
    if (placing == LabelPlacing::Naive) {
      const LabelText& t = r.forms.front();
      p.placed = true;
      p.baselineX = r.x + r.markRadius + 3;
      p.baselineY = r.y + (t.ascent - t.descent) / 2;
      p.box = boxAt(t, p.baselineX, p.baselineY);
      obstacles.boxes.push_back(p.box);
      placed.push_back(p);
      continue;
    }
    const double gap = r.markRadius + 3;
    for (std::size_t form = 0; form < r.forms.size() && !p.placed; ++form) {
      const LabelText& t = r.forms[form];
      // Beside the mark.
      for (const auto& u : kNear) {
        double x = 0, y = 0;
        besidePoint(t, r.x + u[0] * gap, r.y + u[1] * gap, u[0], u[1], x, y);
        const LabelBox box = boxAt(t, x, y);
        if (!fits(box, frame, obstacles)) continue;
        p = PlacedLabel{true, static_cast<int>(form), x, y, box, false, 0, 0, 0, 0};
        break;
      }
      // Further out, led back to the mark by a short line.
      for (double out : {12.0, 22.0, 34.0, 50.0, 70.0, 100.0, 140.0}) {
        for (int k = 0; k < 24 && !p.placed; ++k) {
          const double a = kPi / 12 * k;
          const double ux = std::cos(a), uy = std::sin(a);
          const double px = r.x + ux * (gap + out), py = r.y + uy * (gap + out);
          double x = 0, y = 0;
          besidePoint(t, px + ux * 2, py + uy * 2, ux, uy, x, y);
          const LabelBox box = boxAt(t, x, y);
          if (!fits(box, frame, obstacles)) continue;
          const double lx1 = r.x + ux * (r.markRadius + 1), ly1 = r.y + uy * (r.markRadius + 1);
          if (leaderIsBlocked(lx1, ly1, px, py, obstacles, r.ownDisc)) continue;
          p = PlacedLabel{true, static_cast<int>(form), x, y, box, true, lx1, ly1, px, py};
        }
        if (p.placed) break;
      }
    }
    if (p.placed) {
      obstacles.boxes.push_back(p.box);
      if (p.leader) obstacles.segments.push_back({p.leaderX1, p.leaderY1, p.leaderX2, p.leaderY2, 0.5});
    }
    placed.push_back(p);
  }
  return placed;
}

}  // namespace nav
