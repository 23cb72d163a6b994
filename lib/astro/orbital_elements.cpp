// Planet places from fixed mean orbital elements: the Earth's ellipse, the
// planet's ellipse, the heliocentric place projected on the ecliptic, the
// geocentric longitude and latitude, and declination and SHA for the fixed
// obliquity. Single precision throughout; every stated value is a float variable.
#include "orbital_elements.h"

#include <cmath>
#include <limits>

#include "sun.h"

namespace nav {

namespace {

// Full circle [rad] of this theory, one place shorter than kElementTheoryCircleRadRad: the
// mean anomalies are reduced by this value.
constexpr float kElementTheoryCircleRad = 6.283185f;

// Mean motion of a body of period one year [deg/day] (360 / 365.2422).
constexpr float kYearMotion = 0.9856474f;

// The element table, in body-number order (Venus, Mars, Jupiter, Saturn).
const PlanetElements kElements[] = {
    // period     epoch lon    perihelion   e         a         i         node
    {0.615211f, 88.455855f, 131.430236f, 0.006778f, 0.723332f, 3.394535f, 76.589820f},
    {1.880932f, 240.739474f, 335.874939f, 0.093396f, 1.523688f, 1.849736f, 49.480308f},
    {11.863075f, 90.638185f, 14.170747f, 0.048482f, 5.202561f, 1.303613f, 100.353142f},
    {29.471362f, 287.690033f, 92.861407f, 0.055581f, 9.554747f, 2.488980f, 113.576139f},
};

// The Earth's fixed ellipse.
constexpr float kEarthPeriod = 1.00004f;               // [years of 365.2422 days]
constexpr float kEarthAnomalyAtEpoch = 3.365105f;      // [deg] minus the mean anomaly at the epoch
constexpr float kEarthEccentricity = 0.016713f;
constexpr float kEarthPerihelionOffset = 102.768413f;  // [deg] heliocentric L - v

// Below this |sin(l' - L)| (the planet's heliocentric direction within 5.7 deg
// of the Sun-Earth line or its prolongation) the geocentric latitude is taken
// from the projected geocentric distance. The quotient of the two sines rests on
// lambda - l', a small difference of two single-precision longitudes. Measured
// hour by hour over 1990-2040 against a double-precision evaluation from the same
// heliocentric places, its error is below 0.2" above this limit, grows as
// 1 / |sin(l' - L)| to about 2" at 0.01 and to thousands of seconds near the
// line, where it has no value at all; the distance form keeps within 0.05"
// throughout, so the switch moves the latitude by less than 0.2".
constexpr float kQuotientLimit = 0.1f;

// A mean anomaly [deg] to radians brought into 0..2pi: by whole turns, then less
// the whole turns its quotient by the circle still shows.
float anomalyInCircle(float deg) {
  float m = deg / kDegPerRad;
  while (m < 0.0f) m += kElementTheoryCircleRad;
  while (m > kElementTheoryCircleRad) m -= kElementTheoryCircleRad;
  m = m - static_cast<float>(truncate(m / kElementTheoryCircleRad)) * kElementTheoryCircleRad;
  return m;
}

// Arc sine as arctan(s / sqrt(1 - s^2)); +-1 (or beyond) gives +-pi/2 [rad].
float arcsinByTangent(float s) {
  if (s >= 1.0f) return 1.5707964f;
  if (s <= -1.0f) return -1.5707964f;
  return std::atan(s / std::sqrt(1.0f - s * s));
}

}  // namespace

// Geocentric ecliptic latitude [rad] from the planet's projected place
// (l' [deg], r' [AU]), its heliocentric latitude psi [rad], its geocentric
// longitude lambda [deg] and the Earth's place (L [deg], R [AU]).
// Away from the Sun-Earth line: the height above the ecliptic over the projected
// distance, that distance taken by the sine rule in the triangle Sun-Earth-planet.
// Near the line (conjunction, opposition) the projected distance is formed
// directly, which is the value the quotient tends to.
float geocentricEclipticLatitude(float lonProj, float radiusProj, float psi, float lambda,
                                 float earthLon, float earthRadius) {
  const float sinElong = std::sin((lonProj - earthLon) / kDegPerRad);
  const float tanPsi = std::tan(psi);
  if (std::fabs(sinElong) >= kQuotientLimit) {
    const float sinPlanet = std::sin((lambda - lonProj) / kDegPerRad);
    const float num = radiusProj * tanPsi * sinPlanet;
    const float den = earthRadius * sinElong;
    return std::atan(num / den);
  }
  const float cosElong = std::cos((lonProj - earthLon) / kDegPerRad);
  const float distance2 = radiusProj * radiusProj + earthRadius * earthRadius -
                          2.0f * radiusProj * earthRadius * cosElong;
  const float distance = std::sqrt(distance2);
  return std::atan(radiusProj * tanPsi / distance);
}

const PlanetElements& planetElements(Planet planet) {
  static const PlanetElements none{};
  const int index = planetIndex(planet);
  return index >= 0 && index < 4 ? kElements[index] : none;
}

float elementDays(double jd, float hours) {
  const float dayFraction = hours / 24.0f;
  const double days = jd - kElementEpochJd + dayFraction;
  if (std::isnan(days)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(days) > std::numeric_limits<float>::max()) {
    return days > 0 ? std::numeric_limits<float>::infinity()
                    : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(days);
}

// Mean motion 0.9856474 / 1.00004 deg a day, mean anomaly -3.365105 deg at the
// epoch, e = 0.016713, a = 1 AU; heliocentric longitude = v + 102.768413 deg.
EarthOrbitState earthOrbit(float days) {
  EarthOrbitState s;
  if (!std::isfinite(days)) return s;
  const float motion = kYearMotion * days;
  const float n = reduceAngle(motion / kEarthPeriod, 360.0f, RangePolicy::ZeroToTurnInclusive);
  s.meanMotionAngle = n;
  s.meanAnomaly = anomalyInCircle(n - kEarthAnomalyAtEpoch);

  const KeplerSolution k = solveKepler(s.meanAnomaly, kEarthEccentricity);
  s.trueAnomaly = k.trueAnomaly * kDegPerRad;

  float lon = s.trueAnomaly + kEarthPerihelionOffset;
  while (lon < 0.0f) lon += 360.0f;
  while (lon > 360.0f) lon -= 360.0f;
  s.heliocentricLongitude = lon;

  const float e2 = kEarthEccentricity * kEarthEccentricity;
  const float cosV = std::cos(s.trueAnomaly / kDegPerRad);
  s.radius = (1.0f - e2) / (1.0f + kEarthEccentricity * cosV);
  return s;
}

PlanetPlace planetFromElements(float days, Planet planet) {
  PlanetPlace p;
  const int index = planetIndex(planet);
  if (index < 0 || index >= 4) return p;
  p.name = planetName(planet);
  if (!std::isfinite(days)) return p;
  const PlanetElements& el = kElements[index];

  // Mean motion and mean anomaly.
  const float motion = kYearMotion / el.period;
  const float np = reduceAngle(motion * days, 360.0f, RangePolicy::ZeroToTurnInclusive);
  p.meanMotionAngle = np;
  const float meanLon = np + el.longitudeAtEpoch;
  p.meanAnomaly = anomalyInCircle(meanLon - el.perihelionLongitude);

  // True anomaly (used unreduced) and radius vector.
  const float e = el.eccentricity;
  const KeplerSolution k = solveKepler(p.meanAnomaly, e);
  p.trueAnomaly = k.trueAnomaly * kDegPerRad;
  const float e2 = e * e;
  const float semiLatus = el.semiMajorAxis * (1.0f - e2);
  const float cosV = std::cos(p.trueAnomaly / kDegPerRad);
  p.radius = semiLatus / (1.0f + e * cosV);

  // Heliocentric longitude and latitude; the place projected on the ecliptic.
  p.heliocentricLongitude = (el.perihelionLongitude + p.trueAnomaly) / kDegPerRad;
  const float node = el.nodeLongitude / kDegPerRad;
  const float incl = el.inclination / kDegPerRad;
  const float sinArg = std::sin(p.heliocentricLongitude - node);
  const float sinPsi = sinArg * std::sin(incl);
  p.heliocentricLatitude = arcsinByTangent(sinPsi);

  const float y = sinArg * std::cos(incl);
  const float x = std::cos(p.heliocentricLongitude - node);
  float q = std::atan(y / x) * kDegPerRad;
  if (x < 0.0f) q += 180.0f;
  while (q > 360.0f) q -= 360.0f;
  while (q < 0.0f) q += 360.0f;
  float lonProj = el.nodeLongitude + q;
  if (lonProj > 360.0f) lonProj -= 360.0f;
  if (lonProj < 0.0f) lonProj += 360.0f;
  p.projectedLongitude = lonProj;
  p.projectedRadius = p.radius * std::cos(p.heliocentricLatitude);

  // Geocentric longitude: Venus, inside the Earth's orbit, from the Earth's side
  // of the triangle; the outer planets from the planet's side.
  const EarthOrbitState earth = earthOrbit(days);
  const float bigL = earth.heliocentricLongitude;
  const float bigR = earth.radius;
  const float rp = p.projectedRadius;
  float lambda;
  if (planet == Planet::Venus) {
    const float w = (bigL - lonProj) / kDegPerRad;
    const float num = rp * std::sin(w);
    const float den = bigR - rp * std::cos(w);
    const float a = std::atan(num / den) * kDegPerRad;
    lambda = 180.0f + bigL + a;
  } else {
    const float w = (lonProj - bigL) / kDegPerRad;
    const float num = bigR * std::sin(w);
    const float den = rp - bigR * std::cos(w);
    const float a = std::atan(num / den) * kDegPerRad;
    lambda = a + lonProj;
  }
  while (lambda < 0.0f) lambda += 360.0f;
  while (lambda > 360.0f) lambda -= 360.0f;
  p.geocentricLongitude = lambda;
  p.geocentricLatitude =
      geocentricEclipticLatitude(lonProj, rp, p.heliocentricLatitude, lambda, bigL, bigR);

  // Declination and right ascension for the fixed obliquity.
  const float beta = p.geocentricLatitude;
  const float lam = lambda / kDegPerRad;
  const float cosEps = std::cos(kFixedObliquityRad);
  const float sinEps = std::sin(kFixedObliquityRad);
  const float sinDec = std::sin(beta) * cosEps + std::cos(beta) * sinEps * std::sin(lam);
  p.declinationDeg = arcsinByTangent(sinDec) * kDegPerRad;
  const float ya = std::sin(lam) * cosEps - std::tan(beta) * sinEps;
  const float xa = std::cos(lam);
  float alpha = std::atan(ya / xa) * kDegPerRad;
  if (xa < 0.0f) alpha += 180.0f;
  while (alpha > 360.0f) alpha -= 360.0f;
  while (alpha < 0.0f) alpha += 360.0f;
  p.rightAscension = alpha;
  p.shaDeg = 360.0f - alpha;
  return p;
}

BodyPosition planetBodyPosition(const PlanetPlace& place) {
  return bodyAt(EquatorialPlace{.shaDeg = place.shaDeg,
                                .declinationRad = place.declinationDeg / kDegPerRad});
}

}  // namespace nav
