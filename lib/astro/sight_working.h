// The working of a reduced sight, every value a navigator checks against the
// almanac and the tables: the sextant altitude and its corrections, the
// observed altitude, the body's hour angles and declination, the computed
// altitude, the azimuth and the intercept.
#pragma once
#include "horizon.h"
#include "sight.h"

namespace nav {

struct SightWorking {
  double hsDeg = 0;                // [deg] sextant altitude
  double indexCorrectionDeg = 0;   // [deg] added with its sign
  double dipDeg = 0;               // [deg] negative: the dip is subtracted
  double refractionDeg = 0;        // [deg] negative; the air-sea term included
  double semiDiameterDeg = 0;      // [deg] signed for the limb
  double parallaxDeg = 0;          // [deg] the Sun's 0.1' or the Moon's HP cos(ha)
  double hoDeg = 0;                // [deg] observed altitude
  double ghaDeg = 0;               // [deg] 0..360
  double declinationDeg = 0;       // [deg] north positive
  double lhaDeg = 0;               // [deg] 0..360
  double hcDeg = 0;                // [deg] computed altitude
  double znDeg = 0;                // [deg] true azimuth
  double interceptNm = 0;          // [nm] Ho - Hc, positive toward the body
};

// The working from the corrections of the sight, the body's place and its
// horizon coordinates at the assumed position. The air-sea temperature term
// is shown inside the refraction (both bend the line of sight); the corrections
// then add up from Hs to Ho. The intercept is the one the result line shows
// (signedIntercept in miles).
SightWorking sightWorking(const SightCorrections& corrections, const BodyPosition& body,
                          const HorizonCoordinates& horizon);

// [deg] The declination of a body seen at altitude hcDeg and true azimuth
// znDeg from latitude latDeg: sin dec = sin lat sin Hc + cos lat cos Hc cos Zn
// (for a body whose place is known only through its horizon coordinates).
double declinationFromHorizon(double latDeg, double hcDeg, double znDeg);

}  // namespace nav
