#include "noon_sight.h"

#include <cmath>
#include <numbers>

#include "horizon.h"
#include "sun.h"
#include "time_quantities.h"

namespace nav {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kLongestLimitDeg = 15.0;
constexpr double kNearZenithDeg = 1.0;

// The altitude [deg] at hour angle t of a body of declination dec seen from
// latitude lat.
double altitudeDeg(double latDeg, double decDeg, double tDeg) {
  const double p = latDeg * kRadPerDeg, d = decDeg * kRadPerDeg, t = tDeg * kRadPerDeg;
  const double s = std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(t);
  return std::asin(std::fmax(-1.0, std::fmin(1.0, s))) / kRadPerDeg;
}

// Error [arcmin] of the ex-meridian reduction at latitude lat and hour angle
// t: the latitude it gives from the exact altitude, less lat.
double exMeridianErrorArcmin(double latDeg, double decDeg, double tDeg) {
  const double ho = altitudeDeg(latDeg, decDeg, tDeg);
  const double zMeridian = std::fabs(latDeg - decDeg);
  const double half = std::sin(tDeg * kRadPerDeg / 2.0);
  const double reductionRad = std::cos(latDeg * kRadPerDeg) * std::cos(decDeg * kRadPerDeg) *
                              2.0 * half * half / std::sin(zMeridian * kRadPerDeg);
  const double meridianAltitude = ho + reductionRad / kRadPerDeg;
  // The body bears south (latitude above the declination) or north.
  const double lat = latDeg >= decDeg ? decDeg + (90.0 - meridianAltitude)
                                      : decDeg - (90.0 - meridianAltitude);
  return (lat - latDeg) * 60.0;
}

}  // namespace

double exMeridianLimitDeg(double latDeg, double decDeg) {
  const double zMeridian = std::fabs(latDeg - decDeg);
  if (!(zMeridian >= kNearZenithDeg) || !(zMeridian < 90.0)) return 0.0;
  auto good = [&](double t) {
    return std::fabs(exMeridianErrorArcmin(latDeg, decDeg, t)) <= kExMeridianToleranceArcmin;
  };
  if (good(kLongestLimitDeg)) return kLongestLimitDeg;
  double lo = 0.0, hi = kLongestLimitDeg;
  for (int k = 0; k < 50; ++k) {
    const double mid = (lo + hi) / 2.0;
    (good(mid) ? lo : hi) = mid;
  }
  return lo;
}

MeridianLatitude meridianLatitude(double hoDeg, double decDeg, double lhaDeg, double drLatDeg) {
  MeridianLatitude out;
  out.limitLhaDeg = exMeridianLimitDeg(drLatDeg, decDeg);
  const double t = std::remainder(lhaDeg, 360.0);  // -180..180
  if (!std::isfinite(hoDeg) || !std::isfinite(t) || !(std::fabs(t) <= out.limitLhaDeg) ||
      out.limitLhaDeg == 0.0)
    return out;
  // sin Ho = sin(lat) a + cos(lat) b = R cos(lat - c), with a = sin dec,
  // b = cos dec cos t, R sin c = a and R cos c = b.
  const double d = decDeg * kRadPerDeg;
  const double a = std::sin(d), b = std::cos(d) * std::cos(t * kRadPerDeg);
  const double ratio = std::sin(hoDeg * kRadPerDeg) / std::hypot(a, b);
  if (!(std::fabs(ratio) <= 1.0)) return out;
  const double centre = std::atan2(a, b) / kRadPerDeg;  // [deg] c
  const double offset = std::acos(ratio) / kRadPerDeg;  // [deg]
  const double north = centre + offset, south = centre - offset;
  const double lat = std::fabs(north - drLatDeg) <= std::fabs(south - drLatDeg) ? north : south;
  if (!(std::fabs(lat) <= 90.0)) return out;
  out.nearMeridian = true;
  out.latitudeDeg = lat;
  return out;
}

double localApparentNoonUtHours(const CalendarInstant& date, double lonDeg) {
  CalendarInstant at = date;
  at.minute = at.second = 0;
  double ut = 12.0 - lonDeg / 15.0;
  for (int k = 0; k < 4; ++k) {
    at.hour = static_cast<float>(ut);
    const TimeQuantities t = timeQuantitiesAt(at);
    const BodyPosition sun = sunBodyPosition(t);
    const double lha = std::remainder(
        static_cast<double>(t.ghaAriesDeg) + static_cast<double>(sun.shaDeg) + lonDeg, 360.0);
    // The Sun's hour angle grows 15 deg an hour (to a few parts in a
    // thousand, which the next step takes up).
    ut -= lha / 15.0;
  }
  ut = std::fmod(ut, 24.0);
  if (ut < 0) ut += 24.0;
  return ut;
}

}  // namespace nav
