// The Sun by Newcomb's short solar theory, the Kepler solver and the nutation.
//
// Precision: single throughout, with the centuries T and T^2 in double. Every
// product n x T is rounded to single before its whole revolutions are removed,
// which limits the longitude to about 0.002 deg near the present epoch; that
// rounding is part of the results and is kept on purpose (float variables).
#include "sun.h"

#include <cmath>

#include "numbers.h"
#include "time_quantities.h"

namespace nav {

namespace {

// Fraction of a revolution count already rounded to single: x - floor(x).
float frac(float revolutions) {
  return static_cast<float>(revolutions - floorInt(revolutions));
}

// Fraction of rate x T with the product rounded to single first [revolutions].
float revolutionFraction(double rate, double t) {
  const float product = static_cast<float>(rate * t);
  return frac(product);
}

// Newton's step needs a handful of rounds for e < 0.1; the cap only keeps a
// meaningless input (e >= 1, not a number) from looping for ever.
constexpr int kKeplerRoundsMax = 100;

}  // namespace

// Eccentric anomaly E by Newton's method on E - e sin E = M0 (M0 = M reduced
// to 0..2pi), stopped when the residual is below 1e-6 rad; true anomaly
// nu = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)), negative for E beyond pi.
KeplerSolution solveKepler(float meanAnomalyRad, float eccentricity) {
  const float e = eccentricity;
  const float m0 = meanAnomalyRad -
                   static_cast<float>(floorInt(meanAnomalyRad / kFullCircleRad)) * kFullCircleRad;
  float ea = m0;
  for (int round = 0; round < kKeplerRoundsMax; ++round) {
    const float f = ea - e * std::sin(ea) - m0;
    if (std::fabs(f) < 0.000001f) break;
    ea = ea - f / (1.0f - e * std::cos(ea));
  }
  KeplerSolution k;
  k.eccentricAnomaly = ea;
  k.trueAnomaly = 2.0f * std::atan(std::sqrt((1.0f + e) / (1.0f - e)) * std::tan(ea / 2.0f));
  return k;
}

// Mean elements from 1900 January 0.5, Kepler's equation, and the periodic
// terms of Venus, Jupiter and the Moon in longitude and radius vector. The
// longitude is the true geometric one (no nutation, no aberration).
SunState sunPosition(double t1900) {
  const double t = t1900;
  const double t2 = t * t;
  SunState s;

  s.meanLongitude = static_cast<float>(279.69668 + 0.0003025 * t2 +
                                       360.0 * revolutionFraction(100.0021359, t));
  s.meanAnomaly = static_cast<float>(358.47583 - (0.00015 + 0.0000033 * t) * t2 +
                                     360.0 * revolutionFraction(99.99736042, t));
  s.eccentricity = static_cast<float>(0.01675104 - 0.0000418 * t - 0.000000126 * t2);

  s.meanAnomalyRad = s.meanAnomaly / kDegPerRad;
  const KeplerSolution k = solveKepler(s.meanAnomalyRad, s.eccentricity);
  s.eccentricAnomaly = k.eccentricAnomaly;
  s.trueAnomaly = k.trueAnomaly;

  // Arguments of the periodic terms [rad].
  const float a = static_cast<float>(153.23 + 360.0 * revolutionFraction(62.55209472, t)) / kDegPerRad;
  const float b = static_cast<float>(216.57 + 360.0 * revolutionFraction(125.1041894, t)) / kDegPerRad;
  const float c = static_cast<float>(312.69 + 360.0 * revolutionFraction(91.56766028, t)) / kDegPerRad;
  const float d = static_cast<float>(350.74 - 0.00144 * t2 +
                                     360.0 * revolutionFraction(1236.853095, t)) / kDegPerRad;
  const float e2 = static_cast<float>(231.19 + 20.2 * t) / kDegPerRad;
  const float h = static_cast<float>(353.4 + 360.0 * revolutionFraction(183.1353208, t)) / kDegPerRad;

  s.deltaLongitude = 0.00134f * std::cos(a) + 0.00154f * std::cos(b) + 0.002f * std::cos(c) +
                     0.00179f * std::sin(d) + 0.00178f * std::sin(e2);
  s.deltaRadius = 0.00000543f * std::sin(a) + 0.00001575f * std::sin(b) +
                  0.00001627f * std::sin(c) + 0.00003076f * std::cos(d) +
                  0.00000927f * std::sin(h);

  float lambda = (s.meanLongitude - s.meanAnomaly + s.deltaLongitude) / kDegPerRad + s.trueAnomaly;
  if (std::isfinite(lambda))
    lambda = reduceAngle(lambda, kFullCircleRad, RangePolicy::ZeroToTurnInclusive);
  s.longitudeRad = lambda;
  s.radius = (1.0f - s.eccentricity * std::cos(s.eccentricAnomaly)) * 1.0000002f + s.deltaRadius;
  s.semiDiameter = 0.2666f / s.radius;
  return s;
}

// Nutation from the Sun's mean longitude and the Moon's node, two terms each;
// T0 counted in single precision from 1900 January 0.5 to 0 h of the date.
Nutation nutation(double jd) {
  const float t0 = static_cast<float>((jd - 2415020.0) / 36525.0);
  Nutation n;
  float l = 279.6967f + 360.0f * frac(100.002136f * t0);
  l = reduceAngle(l, 360.0f, RangePolicy::ZeroToTurnInclusive);
  float node = 259.1833f - 360.0f * frac(5.372617f * t0);
  node = reduceAngle(node, 360.0f, RangePolicy::ZeroToTurnInclusive);
  n.meanLongitudeSun = l;
  n.node = node;
  const float nodeRad = node / kDegPerRad;
  const float twoL = 2.0f * l / kDegPerRad;
  n.deltaPsi = (-17.2f * std::sin(nodeRad) - 1.3f * std::sin(twoL)) / 3600.0f;
  n.deltaEps = (9.2f * std::cos(nodeRad) + 0.5f * std::cos(twoL)) / 3600.0f;
  return n;
}

// The Sun's geometric longitude to SHA and declination with the mean obliquity
// of the date; semi-diameter 0.2666 deg / R; no horizontal parallax.
BodyPosition sunBodyPosition(const TimeQuantities& t) {
  const SunState s = sunPosition(t.t1900);
  const EquatorialPlace p = eclipticToEquatorial(s.longitudeRad * kDegPerRad, 0.0f, t.jd, 0.0f);
  BodyPosition b = bodyAt(p);
  b.semiDiameterDeg = s.semiDiameter;
  return b;
}

}  // namespace nav
