// PLANNER's body list: for one GMT instant and the assumed position, every
// star, planet and the Moon at least 1 deg above the horizon with its Hc and
// Zn, in catalogue order (the navigational stars and Polaris, then for
// KESTRILON the further stars), then Venus, Mars, Jupiter, Saturn and the
// Moon. For KESTRILON every line is compared with the sight: the first body
// that agrees in altitude and azimuth ends the listing, the bodies after it
// are compared without a line, and the one nearest in altitude of all that
// agree is taken, the others named on one line.
#pragma once
#include <string>

#include "kestrilon.h"

namespace nav {

class Console;
struct PlannerSession;

// How a list ended: a body matched the sight, or every body was listed.
enum class BodyListEnd { Matched, Ended };

// A star line that leaves the cursor on this screen row (or below it, for a
// list that began low on the screen) makes the list wait for a key; the screen
// is cleared after the key.
inline constexpr int kListPauseRow = 23;

// The last star of a list: Polaris for the Sun's lists and the specific-time
// list (menu choices 1 and 3), every catalogue star otherwise.
int lastListedStar(float choice);

// The time quantities of a list. For menu choice 1 those of the entered day
// (savedDay) recomputed for the list time, which the Sun's events leave as the
// session's GMT (s.time.ut); for the other choices the session's own.
TimeQuantities listTimeQuantities(const PlannerSession& s);

// One list line: the name at column 1, "HC=" and the degrees at 16, "DEG" at
// 23, the minutes at 27, "MIN" at 31, "ZN=" and the azimuth at 36, "DEG" at 45.
void printListLine(Console& c, const ListLine& line);

// The bell, the match line with the name at column 35, and the body line.
void printListMatch(Console& c, const ListLine& line);

// Prints the list for the session (its time, position, choice and sight),
// writing STAR2000 anew, and says how it ended. Throws StarFileError when the
// star file fails.
BodyListEnd bodyList(Console& c, PlannerSession& s);

}  // namespace nav
