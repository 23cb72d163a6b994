// Where a picture's labels go so that each can be read: no label lies over
// another label, a mark, a ring or a line, and none leaves the picture. A
// label is first tried at the spots round its own mark, then further out with
// a short leader line back to the mark, then shortened (its shorter forms in
// turn, at each spot again); a label that fits nowhere is left out rather than
// drawn over something. Plain geometry in pixels: the pictures measure their
// texts and draw what this places.
#pragma once
#include <string>
#include <vector>

namespace nav {

// A rectangle [px], y down.
struct LabelBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

bool boxesOverlap(const LabelBox& a, const LabelBox& b);
// True when the rectangle and the disc of radius r round (x, y) share a point.
bool boxMeetsDisc(const LabelBox& box, double x, double y, double r);
// True when the rectangle and the segment, thickened by halfWidth, meet.
bool boxMeetsSegment(const LabelBox& box, double x1, double y1, double x2, double y2,
                     double halfWidth);
// True when the rectangle crosses or touches the circle of radius r round
// (x, y) drawn halfWidth either side.
bool boxMeetsRing(const LabelBox& box, double x, double y, double r, double halfWidth);
// The box grown by `margin` on every side.
LabelBox grown(const LabelBox& box, double margin);

// What labels must keep clear of: marks and rings (discs), lines, and the
// boxes of other texts and of the labels already placed.
struct LabelObstacles {
  struct Disc {
    double x, y, r;
  };
  struct Segment {
    double x1, y1, x2, y2, halfWidth;
  };
  // A circle's line, halfWidth either side of radius r.
  struct Ring {
    double x, y, r, halfWidth;
  };
  std::vector<Disc> discs;
  std::vector<Segment> segments;
  std::vector<Ring> rings;
  std::vector<LabelBox> boxes;
};

// True when the box meets any obstacle.
bool boxIsBlocked(const LabelBox& box, const LabelObstacles& obstacles);

// One text in one size as the picture measures it: its advance width and how
// far it reaches above and below its baseline [px].
struct LabelText {
  std::string text;
  double width = 0, ascent = 0, descent = 0;
};

// A label to place next to its mark at (x, y) of radius markRadius [px]: its
// forms from the fullest to the shortest (at least one).
struct LabelRequest {
  double x = 0, y = 0, markRadius = 0;
  int ownDisc = -1;  // the mark's own disc among the obstacles, which its leader starts on
  std::vector<LabelText> forms;
};

// Where a label went: the form drawn, its baseline's left end, its box, and
// the leader from the mark's edge to the box when it stands away from its
// mark.
struct PlacedLabel {
  bool placed = false;  // false: it fits nowhere and is not drawn
  int form = 0;
  double baselineX = 0, baselineY = 0;
  LabelBox box;
  bool leader = false;
  double leaderX1 = 0, leaderY1 = 0, leaderX2 = 0, leaderY2 = 0;
};

enum class LabelPlacing {
  Clear,  // round the mark, then led out, then shortened: over nothing
  Naive,  // always to the right of the mark, whatever lies there
};

// Places the labels in turn (the first ones get the best spots), each kept
// inside the frame and off the obstacles, which grow by every label and
// leader placed.
std::vector<PlacedLabel> placeLabels(const std::vector<LabelRequest>& requests,
                                     LabelObstacles& obstacles, const LabelBox& frame,
                                     LabelPlacing placing = LabelPlacing::Clear);

}  // namespace nav
