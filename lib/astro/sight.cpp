#include "sight.h"

#include <cfloat>
#include <cmath>

#include "numbers.h"

namespace nav {

namespace {

// A value stored in single precision: NaN (only from an undefined product such
// as 0 x infinity) becomes 0 and anything beyond the single range is held at
// the largest single value, so that no NaN or infinity goes further.
float single(double v) {
  if (std::isnan(v)) return 0.0f;
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

// Sum of two single values rounded to single, as single arithmetic rounds it
// (a double sum of two singles rounds to the same single), held in range.
float add(float x, float y) { return single(static_cast<double>(x) + static_cast<double>(y)); }

}  // namespace

SightCorrections sightCorrections(const SightData& s, BodyKind kind, const BodyPosition& body) {
  const double airTemp = s.airTempF;
  const double seaTemp = s.seaTempF;
  const double pressure = s.pressureInHg;
  double heightOfEye = s.heightOfEyeFt;
  if (!(heightOfEye >= 0.0)) heightOfEye = 0.0;

  SightCorrections k;
  // Air-sea temperature correction: the horizon is lifted when the air is
  // warmer than the sea.
  k.airSeaDeg = single(std::fabs(airTemp - seaTemp) * 0.11 / 60.0);
  if (airTemp < seaTemp) k.airSeaDeg = -k.airSeaDeg;

  k.hsDeg = single(s.hsDeg + s.hsMin / 60.0);
  k.dipDeg = single(std::sqrt(heightOfEye) * 0.97 / 60.0);
  k.icDeg = single(s.indexCorrectionArcmin / 60.0);
  k.haDeg = add(add(add(k.icDeg, -k.dipDeg), k.hsDeg), k.airSeaDeg);

  // Refraction [arcmin]: r0 at 50 F and 29.83 inHg; the arctangent's argument is
  // in degrees and its result in radians.
  k.r0Arcmin = single(0.97f * std::tan(k.haDeg / kDegPerRad - std::atan(12.0f * k.haDeg + 36.0f)));
  const float absR0 = std::fabs(k.r0Arcmin);
  const double absoluteTemp = airTemp + 460.0;  // [deg Rankine]
  k.rtArcmin = absoluteTemp > 0.0 ? single(absR0 * (1.0 - 510.0 / absoluteTemp)) : 0.0f;
  k.rpArcmin = single(absR0 * (1.0 - pressure / 29.83));
  k.refractionDeg = single(static_cast<double>(add(add(k.r0Arcmin, k.rtArcmin), k.rpArcmin)) / 60.0);

  if (kind == BodyKind::Sun || kind == BodyKind::Moon)
    k.semiDiameterDeg = s.limb == Limb::Lower ? body.semiDiameterDeg : -body.semiDiameterDeg;
  if (kind == BodyKind::Sun && k.haDeg < 65.0f) k.sunParallaxDeg = 0.0016666667f;
  if (kind == BodyKind::Moon)
    k.moonParallaxDeg = body.horizontalParallaxDeg * std::cos(k.haDeg / kDegPerRad);

  k.hoDeg = add(add(add(add(k.haDeg, k.refractionDeg), k.semiDiameterDeg), k.sunParallaxDeg), k.moonParallaxDeg);
  return k;
}

float observedAltitude(const SightData& s, BodyKind kind, const BodyPosition& body) {
  return sightCorrections(s, kind, body).hoDeg;
}

}  // namespace nav
