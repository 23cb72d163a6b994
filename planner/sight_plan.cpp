/*
 * Turns a printed body list into a sky view, picks the best sights from it, prints them and writes
 * the picture files. The view is gathered first from the session and the list, and both the
 * printed lines and the drawing are made from that one view, so they name the same bodies. Bodies
 * are referred to by their index in the view, which follows the order of the list.
 */
#include "sight_plan.h"

#include <iostream>

#include "catalogue.h"
#include "console.h"
#include "moon_phase.h"
#include "sun.h"
#include "picture_file.h"
#include "planner_session_record.h"

namespace nav {

namespace {

// The evening answer decides between morning and evening; the morning answer is not consulted. The
// session must therefore hold the answers as they stand for the list being shown.
std::string listTitle(const PlannerSession& s) {
  if (choiceValue(s) != 1.0f) return "SPECIFIC TIME";
  if (!isYes(s.sunsetAnswer)) return "MORNING TWILIGHT";
  return s.eveningAtTwilight ? "EVENING TWILIGHT" : "SUNSET";
}

void printBestLine(Console& c, const SkyView& sky, const std::vector<int>& set, int size) {
  std::string text = "BEST " + std::to_string(size) + " FOR A FIX: ";
  if (set.empty()) {
    text += "NONE 15 TO 65 DEG HIGH";
  } else {
    for (std::size_t k = 0; k < set.size(); ++k)
      text += (k ? ", " : "") + skyName(sky.bodies[static_cast<std::size_t>(set[k])]);
  }
  printLine(c, text);
}

}  // namespace

bool listHasSightPlan(float choice) { return choice == 1.0f || choice == 3.0f; }

SkyView skyViewOf(const PlannerSession& s, const std::vector<ListedBody>& listed) {
  SkyView sky;
  sky.title = listTitle(s);
  sky.month = s.observation.month;
  sky.day = s.savedDay;
  sky.year = s.observation.year;
  sky.utHours = s.time.utHours;
  sky.latitudeDeg = s.observation.latitudeDeg;
  sky.longitudeDeg = s.observation.longitudeDeg;
  // The candidates for a fix: navigational stars and planets, by their place
  // in the list.
  std::vector<SightCandidate> candidates;
  // Grows in step with candidates: entry k is the body index of candidate k. With the Moon first
  // in the list and a planet second, candidate 0 is body 1.
  std::vector<int> candidateBody;
  for (const ListedBody& l : listed) {
    SkyBody b;
    b.name = l.line.name;
    b.hcDeg = l.line.hcDeg;
    b.znDeg = l.line.znDeg;
    Planet planet{};
    if (l.number == 0) {
      b.kind = SkyBodyKind::Moon;
      // Far brighter than any planet or star, so sorting by magnitude names the Moon before the
      // planets and paints it on top.
      b.magnitude = -12.0f;
      b.litFraction = moonLitFractionAt(s.time);
    } else if (planetOfNumber(l.number, planet)) {
      b.kind = SkyBodyKind::Planet;
      b.magnitude = typicalPlanetMagnitude(planet);
    } else {
      b.kind = SkyBodyKind::Star;
      b.navigational = l.number <= kNavigationalStarCount;
      b.magnitude = starMagnitude(l.number);
    }
    if (b.kind == SkyBodyKind::Planet || b.navigational) {
      candidates.push_back({b.hcDeg, b.znDeg, b.magnitude});
      candidateBody.push_back(static_cast<int>(sky.bodies.size()));
    }
    sky.bodies.push_back(b);
  }
  // The Sun, for its bearing and the Moon's lit side.
  const HorizonCoordinates sun = horizonCoordinates(sunBodyPosition(s.time), s.time.ghaAriesDeg,
                                                    sky.latitudeDeg, sky.longitudeDeg);
  sky.sunKnown = true;
  sky.sunHcDeg = sun.hcDeg;
  sky.sunZnDeg = sun.znDeg;
  const BestSights best = bestSights(candidates);
  // The chosen sights come back as places in candidates and are translated to places in bodies,
  // which the picture and the printed lines use.
  for (int k : best.three) sky.best.three.push_back(candidateBody[static_cast<std::size_t>(k)]);
  for (int k : best.four) sky.best.four.push_back(candidateBody[static_cast<std::size_t>(k)]);
  return sky;
}

void printBestSights(Console& c, const SkyView& sky) {
  printBestLine(c, sky, sky.best.three, 3);
  printBestLine(c, sky, sky.best.four, 4);
}

void showSightPlan(Console& c, const PlannerSession& s, const std::vector<ListedBody>& listed) {
  const SkyView sky = skyViewOf(s, listed);
  printBestSights(c, sky);
  // The lines are already printed at this point, so a PictureError costs only the files. Other
  // exceptions pass on to the caller.
  try {
    writeDrawingFiles(drawSky(sky), kPlannerPicture, kPlannerDrawing, kPlannerPrint);
  } catch (const PictureError& e) {
    std::cerr << "PLANNER: " << e.what() << '\n';
  }
}

}  // namespace nav
