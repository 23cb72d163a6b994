// What follows a body list of the Sun's day or of a chosen time (not
// KESTRILON's): the best three and four bodies for a fix, one line each, and
// the picture of that sky written as PLANNER.PNG with PLANNER.SVG (and
// PLANNER.PDF) for printing beside it in the current folder, each replaced in
// one step.
#pragma once
#include <string>
#include <vector>

#include "bodies.h"
#include "kestrilon.h"
#include "sky_picture.h"

namespace nav {

class Console;
struct PlannerSession;

inline constexpr const char* kPlannerPicture = "PLANNER.PNG";
inline constexpr const char* kPlannerDrawing = "PLANNER.SVG";
inline constexpr const char* kPlannerPrint = "PLANNER.PDF";  // when cairo writes PDF

// One body of a list: its number (a star 1..290, a planet 291..294, 0 for the
// Moon) and its line as printed.
struct ListedBody {
  BodyNumber number = 0;
  ListLine line;
};

// True for the lists that end in a sight plan: menu choices 1 and 3.
bool listHasSightPlan(float choice);

// The sky of a list: what it is (from the session's choice and answers), its
// time, date and position, every listed body with its magnitude, and the best
// sights chosen from the navigational stars and planets.
SkyView skyViewOf(const PlannerSession& s, const std::vector<ListedBody>& listed);

// "BEST 3 FOR A FIX: ALTAIR, SPICA, POLARIS" and the same for four, or
// "BEST 3 FOR A FIX: NONE 15 TO 65 DEG HIGH" when too few bodies qualify.
void printBestSights(Console& c, const SkyView& sky);

// The best-sights lines, then the picture files. A picture that cannot be
// written is reported on standard error; the dialogue goes on.
void showSightPlan(Console& c, const PlannerSession& s, const std::vector<ListedBody>& listed);

}  // namespace nav
