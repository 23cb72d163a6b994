// The Sun by Newcomb's short solar theory.
//
// Precision: single throughout, with the centuries T and T^2 in double. Every
// product n x T is rounded to single before its whole revolutions are removed,
// which limits the longitude to about 0.002 deg near the present epoch; that
// rounding is part of the results and is kept on purpose (float variables).
#include "sun.h"

#include <cmath>

#include "kepler.h"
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

}  // namespace

// Mean elements from 1900 January 0.5, Kepler's equation, and the periodic
// terms of Venus, Jupiter and the Moon in longitude and radius vector. The
// longitude is the true geometric one (no nutation, no aberration).
SunState sunPosition(double t1900) {
  const double t = t1900;
  const double t2 = t * t;
  SunState s;

  s.meanLongitudeDeg = static_cast<float>(279.69668 + 0.0003025 * t2 +
                                       360.0 * revolutionFraction(100.0021359, t));
  s.meanAnomalyDeg = static_cast<float>(358.47583 - (0.00015 + 0.0000033 * t) * t2 +
                                     360.0 * revolutionFraction(99.99736042, t));
  s.eccentricity = static_cast<float>(0.01675104 - 0.0000418 * t - 0.000000126 * t2);

  s.meanAnomalyRad = s.meanAnomalyDeg / kDegPerRad;
  const KeplerSolution k = solveKepler(s.meanAnomalyRad, s.eccentricity);
  s.eccentricAnomalyRad = k.eccentricAnomalyRad;
  s.trueAnomalyRad = k.trueAnomalyRad;

  // Arguments of the periodic terms [rad].
  const float a = static_cast<float>(153.23 + 360.0 * revolutionFraction(62.55209472, t)) / kDegPerRad;
  const float b = static_cast<float>(216.57 + 360.0 * revolutionFraction(125.1041894, t)) / kDegPerRad;
  const float c = static_cast<float>(312.69 + 360.0 * revolutionFraction(91.56766028, t)) / kDegPerRad;
  const float d = static_cast<float>(350.74 - 0.00144 * t2 +
                                     360.0 * revolutionFraction(1236.853095, t)) / kDegPerRad;
  const float e2 = static_cast<float>(231.19 + 20.2 * t) / kDegPerRad;
  const float h = static_cast<float>(353.4 + 360.0 * revolutionFraction(183.1353208, t)) / kDegPerRad;

  s.deltaLongitudeDeg = 0.00134f * std::cos(a) + 0.00154f * std::cos(b) + 0.002f * std::cos(c) +
                     0.00179f * std::sin(d) + 0.00178f * std::sin(e2);
  s.deltaRadius = 0.00000543f * std::sin(a) + 0.00001575f * std::sin(b) +
                  0.00001627f * std::sin(c) + 0.00003076f * std::cos(d) +
                  0.00000927f * std::sin(h);

  float lambda = (s.meanLongitudeDeg - s.meanAnomalyDeg + s.deltaLongitudeDeg) / kDegPerRad + s.trueAnomalyRad;
  if (std::isfinite(lambda))
    lambda = reduceAngle(lambda, kFullCircleRad, RangePolicy::ZeroToTurnInclusive);
  s.longitudeRad = lambda;
  s.radius = (1.0f - s.eccentricity * std::cos(s.eccentricAnomalyRad)) * 1.0000002f + s.deltaRadius;
  s.semiDiameterDeg = 0.2666f / s.radius;
  return s;
}

// The Sun's geometric longitude to SHA and declination with the mean obliquity
// of the date; semi-diameter 0.2666 deg / R; no horizontal parallax.
BodyPosition sunBodyPosition(const TimeQuantities& t) {
  const SunState s = sunPosition(t.t1900);
  const EquatorialPlace p = eclipticToEquatorial(s.longitudeRad * kDegPerRad, 0.0f, t.jd, 0.0f);
  BodyPosition b = bodyAt(p);
  b.semiDiameterDeg = s.semiDiameterDeg;
  return b;
}

}  // namespace nav
