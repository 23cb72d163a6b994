/*
 * Turns the place of a star, a planet or the Moon into a list line and compares such lines with a
 * sight. Each place goes with an hour angle of Aries through horizonCoordinates into makeListLine,
 * which settles the shown and the compared values; the name is added afterwards. The overloads
 * taking a SkyInstant hand over to the TimeQuantities ones in the short mode, and otherwise take
 * the place from bodyPlace. Matching does not test the minimum altitude, so a caller applies
 * isListed as well as listLineMatches.
 */
#include "kestrilon.h"

#include <cmath>

#include "moon.h"
#include "numbers.h"
#include "planets.h"
#include "star_place.h"

namespace nav {

ListLine makeListLine(ListBodyKind kind, const HorizonCoordinates& h) {
  ListLine line;
  line.kind = kind;
  line.hcDeg = h.hcDeg;
  line.znDeg = h.znDeg;
  // Hc 30.75 gives 30 and 45 minutes. Below the horizon both parts are negative, and there the
  // kinds differ: -5.51 leaves -30.6 minutes, -31 for a star and -30 for a planet.
  line.degreesShown = static_cast<float>(truncate(h.hcDeg));
  const float minutes = (h.hcDeg - line.degreesShown) * 60.0f;
  if (kind == ListBodyKind::Star) {
    line.minutesShown = static_cast<float>(floorInt(minutes));
    // A star at 359.7 shows 360, which is not brought back to 0; a planet there shows 359.
    line.znShownDeg = static_cast<float>(roundHalfEven(h.znDeg));
    line.znComparedDeg = h.znDeg;
  } else {
    line.minutesShown = static_cast<float>(truncate(minutes));
    line.znShownDeg = static_cast<float>(floorInt(h.znDeg));
    line.znComparedDeg = line.znShownDeg;
  }
  return line;
}

// Tests the unrounded Hc, which for the Moon already has the parallax taken off.
bool isListed(const ListLine& line) { return line.hcDeg >= kListMinimumAltitudeDeg; }

SightFit listLineFit(const ListLine& line, float haDeg, float azimuthDeg) {
  return sightFit(haDeg, line.hcDeg, azimuthDeg, line.znComparedDeg);
}

bool listLineMatches(const ListLine& line, float haDeg, float azimuthDeg) {
  return fits(listLineFit(line, haDeg, azimuthDeg));
}

OtherFit otherFitOf(const ListLine& line) {
  return OtherFit{line.name, line.degreesShown, line.minutesShown, line.znShownDeg};
}

float apparentAltitude(float hsDeg, float hsMinutes, float indexCorrectionMinutes,
                       float heightOfEyeFeet) {
  // Written so that a NaN height also becomes 0, like a negative one, before the square root.
  const float eye = heightOfEyeFeet > 0.0f ? heightOfEyeFeet : 0.0f;
  // A height of 9 ft gives 3 x 0.97 = 2.91 minutes, or 0.0485 deg.
  const float dip = std::sqrt(eye) * 0.97f / 60.0f;
  const float corrections = indexCorrectionMinutes / 60.0f - dip;
  const float hs = hsMinutes / 60.0f + hsDeg;
  return hs + corrections;
}

ListLine starListLine(const StarRecord& star, const TimeQuantities& t, float latitudeDeg,
                      float longitudeDeg) {
  const BodyPosition body = bodyAt(starPosition(star, t.t2000));
  ListLine line = makeListLine(ListBodyKind::Star,
                               horizonCoordinates(body, t.ghaAriesDeg, latitudeDeg, longitudeDeg));
  line.name = star.name;
  return line;
}

ListLine planetListLine(Planet planet, const TimeQuantities& t, float latitudeDeg,
                        float longitudeDeg) {
  // This is not the place planetSearchPosition gives, so Hc here can differ slightly from that of
  // QUENDRA's search.
  const BodyPosition body = planetBodyPosition(planet, t);
  ListLine line = makeListLine(ListBodyKind::PlanetOrMoon,
                               horizonCoordinates(body, t.ghaAriesDeg, latitudeDeg, longitudeDeg));
  line.name = planetName(planet);
  return line;
}

float moonParallaxInAltitude(float geocentricHcDeg, float horizontalParallaxDeg) {
  // The parallax HP cos(h) belongs to the altitude h as seen; one step from
  // the geocentric altitude brings it within a few hundredths of a minute.
  float p = horizontalParallaxDeg * std::cos(geocentricHcDeg / kDegPerRad);
  // For Hc 30 and HP 0.95 the first step gives 0.8227, and the cosine of 29.1773 deg then gives
  // 0.8295.
  p = horizontalParallaxDeg * std::cos((geocentricHcDeg - p) / kDegPerRad);
  return p;
}

namespace {

// The Moon's line from its place: Hc as seen, the geocentric altitude less the
// parallax in altitude.
ListLine moonLineOf(const BodyPosition& body, float ghaAriesDeg, float latitudeDeg,
                    float longitudeDeg) {
  HorizonCoordinates h = horizonCoordinates(body, ghaAriesDeg, latitudeDeg, longitudeDeg);
  // The parallax comes off before the line is made, so the degrees shown, the listing test and the
  // match all use the altitude as seen. A geocentric 1.5 with HP 0.95 becomes about 0.55 and is
  // not listed. Zn is left alone.
  h.hcDeg -= moonParallaxInAltitude(h.hcDeg, body.horizontalParallaxDeg);
  ListLine line = makeListLine(ListBodyKind::PlanetOrMoon, h);
  line.name = "MOON";
  return line;
}

}  // namespace

ListLine moonListLine(const TimeQuantities& t, float latitudeDeg, float longitudeDeg) {
  return moonLineOf(moonBodyPosition(t), t.ghaAriesDeg, latitudeDeg, longitudeDeg);
}

ListLine starListLine(const StarRecord& star, BodyNumber row, const SkyInstant& sky,
                      float latitudeDeg, float longitudeDeg) {
  // The row has no part in the short mode.
  if (sky.ephemeris == Ephemeris::Short)
    return starListLine(star, sky.time, latitudeDeg, longitudeDeg);
  // Row and record must belong to the same star: the place is asked for by row, but the name comes
  // from the record.
  const BodyPosition body = bodyPlace(sky, ephemerisBodyOfNumber(row, &star));
  ListLine line = makeListLine(ListBodyKind::Star,
                               horizonCoordinates(body, sky.ghaAriesDeg, latitudeDeg, longitudeDeg));
  line.name = star.name;
  return line;
}

ListLine planetListLine(Planet planet, const SkyInstant& sky, float latitudeDeg,
                        float longitudeDeg) {
  if (sky.ephemeris == Ephemeris::Short)
    return planetListLine(planet, sky.time, latitudeDeg, longitudeDeg);
  // The place goes with sky.ghaAriesDeg, not the hour angle in sky.time; mixing the two would
  // shift LHA by their difference.
  const BodyPosition body = bodyPlace(sky, ephemerisBodyOfNumber(bodyNumber(planet)));
  ListLine line = makeListLine(ListBodyKind::PlanetOrMoon,
                               horizonCoordinates(body, sky.ghaAriesDeg, latitudeDeg, longitudeDeg));
  line.name = planetName(planet);
  return line;
}

ListLine moonListLine(const SkyInstant& sky, float latitudeDeg, float longitudeDeg) {
  if (sky.ephemeris == Ephemeris::Short) return moonListLine(sky.time, latitudeDeg, longitudeDeg);
  // moonLineOf reads the horizontal parallax from this place; with 0 there, Hc would stay
  // geocentric.
  return moonLineOf(bodyPlace(sky, {.kind = EphemerisBodyKind::Moon}), sky.ghaAriesDeg,
                    latitudeDeg, longitudeDeg);
}

}  // namespace nav
