#include "kestrilon.h"

#include <cmath>

#include "events.h"
#include "numbers.h"
#include "orbital_elements.h"

namespace nav {

ListLine makeListLine(const std::string& name, ListBodyKind kind, const HorizonCoordinates& h) {
  ListLine line;
  line.name = name;
  line.kind = kind;
  line.hc = h.hc;
  line.zn = h.zn;
  line.degreesShown = static_cast<float>(truncate(h.hc));
  const float minutes = (h.hc - line.degreesShown) * 60.0f;
  if (kind == ListBodyKind::Star) {
    line.minutesShown = static_cast<float>(floorInt(minutes));
    line.znShown = static_cast<float>(roundHalfEven(h.zn));
    line.znCompared = h.zn;
  } else {
    line.minutesShown = static_cast<float>(truncate(minutes));
    line.znShown = static_cast<float>(floorInt(h.zn));
    line.znCompared = line.znShown;
  }
  return line;
}

bool isListed(const ListLine& line) { return line.hc >= kListMinimumAltitudeDeg; }

SightFit listLineFit(const ListLine& line, float haDeg, float azimuthDeg) {
  return sightFit(haDeg, line.hc, azimuthDeg, line.znCompared);
}

bool listLineMatches(const ListLine& line, float haDeg, float azimuthDeg) {
  return fits(listLineFit(line, haDeg, azimuthDeg));
}

OtherFit otherFitOf(const ListLine& line) {
  return OtherFit{line.name, line.degreesShown, line.minutesShown, line.znShown};
}

float apparentAltitude(float hsDeg, float hsMinutes, float indexCorrectionMinutes,
                       float heightOfEyeFeet) {
  const float eye = heightOfEyeFeet > 0.0f ? heightOfEyeFeet : 0.0f;
  const float dip = std::sqrt(eye) * 0.97f / 60.0f;
  const float corrections = indexCorrectionMinutes / 60.0f - dip;
  const float hs = hsMinutes / 60.0f + hsDeg;
  return hs + corrections;
}

ListLine starListLine(const StarRecord& star, const TimeQuantities& t, float latitudeDeg,
                      float longitudeDeg) {
  const BodyPosition body = bodyAt(starPosition(star, t.t2000));
  return makeListLine(star.name, ListBodyKind::Star,
                      horizonCoordinates(body, t.ghaAries, latitudeDeg, longitudeDeg));
}

ListLine planetListLine(Planet planet, const TimeQuantities& t, float latitudeDeg,
                        float longitudeDeg) {
  const float days = elementDays(t.jd, t.ut);
  const PlanetPlace place = planetFromElements(days, planet);
  const EquatorialPlace eq = eclipticToEquatorialAt(
      place.geocentricLongitude, place.geocentricLatitude, kFixedObliquityRad);
  const BodyPosition body = bodyAt(eq);
  return makeListLine(place.name, ListBodyKind::PlanetOrMoon,
                      horizonCoordinates(body, t.ghaAries, latitudeDeg, longitudeDeg));
}

ListLine moonListLine(const TimeQuantities& t, float latitudeDeg, float longitudeDeg) {
  const PlannerMoonPlace moon = plannerMoonPlace(t);
  const BodyPosition body = bodyAt(
      EquatorialPlace{.shaDeg = 360.0f - moon.place.ra, .declinationRad = moon.place.dec});
  return makeListLine("MOON", ListBodyKind::PlanetOrMoon,
                      horizonCoordinates(body, t.ghaAries, latitudeDeg, longitudeDeg));
}

}  // namespace nav
