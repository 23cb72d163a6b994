// The sextant data of a sight and the corrections that turn the sextant
// altitude Hs into the observed altitude Ho.
#pragma once
#include "horizon.h"

namespace nav {

// The limb of the Sun or the Moon brought to the horizon.
enum class Limb { Lower, Upper };

// The air and sea temperature [deg F] and the pressure [inHg] taken when none
// are given.
inline constexpr double kUsualTempF = 50;
inline constexpr double kUsualPressureInHg = 29.93;

// The sextant data of one sight, as numbers (read in double, as typed).
struct SightData {
  double hsDeg = 0;                   // [deg] sextant altitude, whole degrees
  double hsMin = 0;                   // [arcmin] sextant altitude, minutes and tenths
  double indexCorrectionArcmin = 0;   // [arcmin] added with its sign
  double heightOfEyeFt = 0;           // [ft]
  double airTempF = kUsualTempF;      // [deg F]
  double seaTempF = kUsualTempF;      // [deg F]
  double pressureInHg = kUsualPressureInHg;  // [inHg]
  Limb limb = Limb::Upper;            // the Sun's or the Moon's only
  double azimuthEstimateDeg = 0;      // [deg] best estimate of the true azimuth
                                      // (asked only where the body is unknown)
};

// Which semi-diameter and parallax corrections apply.
enum class BodyKind { Sun, Moon, Other };

// Observed altitude Ho [deg] from the sight data: air-sea temperature
// correction (0.11' per deg F of difference), index correction, dip
// (0.97' sqrt(feet)), refraction from a standard formula with temperature and
// pressure factors (neutral at 50 F and 29.83 inHg), the semi-diameter of the
// Sun or Moon for the limb, 0.1' of solar parallax below 65 deg, and the
// Moon's parallax HP cos(ha). The values are taken in double; every
// intermediate is stored in single precision.
// Leaves out: augmentation of the Moon's semi-diameter, the oblateness of the
// Earth, refraction below a few degrees beyond what the formula gives.
// Never returns NaN or infinity: a negative height of eye counts as 0, an air
// temperature at or below -460 F (absolute zero) drops the temperature term,
// and a value too large for single precision is held at the largest one.
// Given:    sight  the sextant data (Hs, IC ['], height of eye
//                  [ft], air and sea temperature [F], pressure [inHg], limb)
//           kind   Sun, Moon or another body
//           body   its semi-diameter and HP [deg]
// Returned: Ho [deg].
// Method:   the usual sextant corrections (index, dip, refraction, semi-
//           diameter, parallax), the refraction by the short calculator
//           formula r0 = 0.97' tan(ha - atan(12 ha + 36)) with temperature
//           and pressure factors.
float observedAltitude(const SightData& sight, BodyKind kind, const BodyPosition& body);

// Every step of the same computation, for display and checking (single
// precision; [deg] unless stated).
struct SightCorrections {
  float airSeaDeg = 0;        // air-sea temperature correction
  float hsDeg = 0;            // sextant altitude
  float dipDeg = 0;           // dip of the horizon (subtracted)
  float icDeg = 0;            // index correction
  float haDeg = 0;            // apparent altitude
  float r0Arcmin = 0;            // [arcmin] standard refraction (negative)
  float rtArcmin = 0;            // [arcmin] temperature term
  float rpArcmin = 0;            // [arcmin] pressure term
  float refractionDeg = 0;             // refraction (r0 + rt + rp) / 60
  float semiDiameterDeg = 0;  // signed for the limb
  float sunParallaxDeg = 0;
  float moonParallaxDeg = 0;
  float hoDeg = 0;            // observed altitude
};
SightCorrections sightCorrections(const SightData& sight, BodyKind kind, const BodyPosition& body);

}  // namespace nav
