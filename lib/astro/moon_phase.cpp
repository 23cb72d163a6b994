// The Moon's phase from its elongation, and a day's Moon computed whole.
#include "moon_phase.h"

#include <cmath>

#include "moon.h"
#include "numbers.h"
#include "sun.h"
#include "time_quantities.h"

namespace nav {

namespace {

// Angle brought into 0..360 by whole turns (360 itself stays).
float intoTurn(float a) {
  return reduceAngle(a, 360.0f, RangePolicy::ZeroToTurnInclusive);
}

// The caller supplies the Moon's longitude, so one already computed is reused; only the Sun's is
// worked out here, for the same instant.
MoonPhase phaseFrom(const TimeQuantities& after, float moonLongitudeDeg) {
  return moonPhase(moonLongitudeDeg, plannerSunPosition(after).longitudeDeg);
}

}  // namespace

float moonLitFraction(float moonLongitudeDeg, float moonLatitudeRad, float sunLongitudeDeg) {
  const double degToRad = 3.14159265358979323846 / 180.0;
  // The cosine of the Moon's angle from the Sun. In latitude 0, a difference of 90 deg gives 0 and
  // half the disc, 180 deg gives -1 and all of it. Whole turns in the difference do not matter.
  const double cosPsi = std::cos(static_cast<double>(moonLatitudeRad)) *
                        std::cos((static_cast<double>(moonLongitudeDeg) - sunLongitudeDeg) * degToRad);
  return static_cast<float>((1.0 - cosPsi) / 2.0);
}

float moonLitFractionAt(const TimeQuantities& t) {
  const MoonState moon = moonPosition(t);
  const SunState sun = sunPosition(t.t1900);
  return moonLitFraction(moon.longitudeDeg, moon.latitudeRad,
                         static_cast<float>(sun.longitudeRad * 180.0 / 3.14159265358979323846));
}

MoonPhase moonPhase(float moonLongitudeDeg, float sunLongitudeDeg) {
  constexpr float kElongationPerDay = 12.413f;  // [deg]
  MoonPhase p;
  // The outer reduction mends a negative difference: Moon 10, Sun 350 gives -340, then 20 deg.
  p.elongationDeg = intoTurn(intoTurn(moonLongitudeDeg) - sunLongitudeDeg);
  // Whole days, 0 to 29: an elongation of 100 deg is 8.06, so 8.
  p.age = static_cast<float>(roundHalfEven(p.elongationDeg / kElongationPerDay));
  float next = 0;
  if (p.elongationDeg < 90.0f) {
    // Each quarter includes its lower bound: exactly 90 deg is already Second.
    p.quarter = MoonQuarter::New;
    next = 90.0f;
  } else if (p.elongationDeg < 180.0f) {
    p.quarter = MoonQuarter::Second;
    next = 180.0f;
  } else if (p.elongationDeg < 270.0f) {
    p.quarter = MoonQuarter::Full;
    next = 270.0f;
  } else {
    // An elongation of exactly 360 lands here too, not in New; its -0.01 deg to go rounds to 0
    // days.
    p.quarter = MoonQuarter::Fourth;
    next = 359.99f;  // just short of the new moon
  }
  // + 0 turns the -0 of a value just past the boundary into 0.
  p.daysToNext =
      static_cast<float>(roundHalfEven((next - p.elongationDeg) / kElongationPerDay)) + 0.0f;
  return p;
}

MoonPhase moonPhaseAfter(const Observation& obs) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  return phaseFrom(wd.after, plannerMoonPlace(wd.after).longitudeDeg);
}

// The Moon's places are computed once and shared by the events and the phase. The ephemeris choice
// goes only into the event inputs; the phase uses the planner's Sun whatever it is.
MoonDay moonDay(const Observation& obs, Ephemeris ephemeris) {
  const WorkingDays wd = workingDays(obs.month, obs.day, obs.year);
  const MoonTriple moon = moonTriple(wd);
  MoonDay d;
  d.inputs = moonEventInputsFrom(wd, obs, moon, ephemeris);
  // Needs the inputs stored on the step before.
  d.events = solveEvents(d.inputs);
  d.phase = phaseFrom(wd.after, moon.after.longitudeDeg);
  return d;
}

}  // namespace nav
