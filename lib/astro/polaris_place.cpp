// Polaris carried from J2000 by linear precession; the pole-star correction.
#include "polaris_place.h"

#include <cmath>

#include "numbers.h"
#include "star_place.h"
#include "time_quantities.h"

namespace nav {

namespace {

// Polaris, J2000.0, the place of row 58 of the catalogue in decimal degrees.
constexpr float kPolarisRaDeg = 37.95833f;   // [deg] 2h 31m 50s
constexpr float kPolarisDecDeg = 89.26417f;  // [deg] 89 15' 51"

// The sine and cosine of that right ascension and the tangent of that
// declination, taken in radians (37.95833 / 57.29578 and 89.26417 / 57.29578 in
// single precision), as the nearest single-precision numbers. Written out, not
// left to std::sin of a constant: an optimising compiler works that out exactly
// when it builds the program, while an unoptimised build calls the run-time
// library, whose sinf is one step off here, and the two builds would print
// different latitudes.
constexpr float kSinPolarisRa = 0x1.3aecd6p-1f;  // 0.61508816
constexpr float kCosPolarisRa = 0x1.93b0cep-1f;  // 0.78845829
constexpr float kTanPolarisDec = 0x1.37717p+6f;  // 77.860779

}  // namespace

PolarisPlace polarisPlace(const TimeQuantities& time, float latitudeDeg, float longitudeDeg) {
  const Precession shift =
      annualPrecessionOf(kSinPolarisRa, kCosPolarisRa, kTanPolarisDec, 100.0f * time.t2000);

  PolarisPlace out;
  out.shaDeg = 360.0f - 15.0f * (shift.rightAscensionSec / 3600.0f + kPolarisRaDeg / 15.0f);
  out.declinationDeg = shift.declinationArcsec / 3600.0f + kPolarisDecDeg;
  out.polarDistanceDeg = 90.0f - out.declinationDeg;
  float lha = time.ghaAriesDeg + out.shaDeg + longitudeDeg;
  lha = reduceAngle(lha, 360.0f, RangePolicy::AtMostTurn);
  out.lhaDeg = lha;
  const float lhaRad = lha / kDegPerRad;
  const float sinLha = std::sin(lhaRad);
  out.correctionDeg = out.polarDistanceDeg * std::cos(lhaRad) -
          out.polarDistanceDeg * std::sin(out.polarDistanceDeg / kDegPerRad) * sinLha * sinLha *
              std::tan(latitudeDeg / kDegPerRad) / 2.0f;
  return out;
}

}  // namespace nav
