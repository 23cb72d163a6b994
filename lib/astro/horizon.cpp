// Ecliptic to equatorial coordinates, the hour angles, the computed altitude and
// azimuth from the assumed position, and the intercept.
#include "horizon.h"

#include <cmath>

#include "numbers.h"

namespace nav {

// Mean obliquity of the date (a cubic in centuries counted from JD 2451544.0,
// one day before J2000.0) plus the nutation in obliquity; single precision.
// No aberration or nutation in longitude is applied here: the caller includes
// them in the longitude if the theory of the body calls for it.
EquatorialPlace eclipticToEquatorial(float longitudeDeg, float latitudeRad, double jd,
                                     float deltaEpsDeg) {
  const float tc = static_cast<float>((jd - 2451544.0) / 36525.0);
  const float e = tc * (46.815f + tc * (0.0006f - 0.00181f * tc)) / 3600.0f;
  return eclipticToEquatorialAt(longitudeDeg, latitudeRad,
                                (23.43929167f - e + deltaEpsDeg) / kDegPerRad);
}

EquatorialPlace eclipticToEquatorialAt(float longitudeDeg, float latitudeRad, float eps) {
  const float lambda = longitudeDeg / kDegPerRad;
  const float beta = latitudeRad;

  EquatorialPlace p;
  float sinDec = std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda);
  if (sinDec > 1.0f) sinDec = 1.0f;
  if (sinDec < -1.0f) sinDec = -1.0f;
  p.declinationRad = std::asin(sinDec);

  const float y = std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps);
  const float x = std::cos(lambda);
  // x = 0 (longitude 90 or 270): the arc tangent of +-infinity, 90 or 270.
  float alpha = std::atan(y / x) * kDegPerRad;
  if (x < 0.0f) alpha += 180.0f;
  alpha = reduceAngle(alpha, 360.0f, RangePolicy::ZeroToTurnInclusive);
  p.shaDeg = 360.0f - alpha;
  return p;
}

ObserverFrame observerFrame(float ghaAriesDeg, float latitudeDeg, float longitudeDeg) {
  const double phi = static_cast<float>(latitudeDeg / kDegPerRad);
  return ObserverFrame{ghaAriesDeg, longitudeDeg, std::sin(phi), std::cos(phi), latitudeDeg};
}

// Below this cosine of the altitude (0.02 arc-second from the zenith or nadir)
// the body counts as in the zenith or nadir, where the azimuth has no value:
// there the cosine of the azimuth is a quotient of two rounding errors.
constexpr double kZenithCosine = 1.0e-7;

namespace {

constexpr double kFloorMargin = 0.01;  // [deg], far beyond any rounding of the arc sine
constexpr double kQuarterTurn = 1.5707963267948966;  // [rad]

// The sine of an altitude [deg] held to -90..+90.
double sineOfAltitude(double degrees) {
  return std::sin(std::fmax(std::fmin(degrees / kDegPerRad, kQuarterTurn), -kQuarterTurn));
}

}  // namespace

AltitudeFloor altitudeFloor(float degrees) {
  AltitudeFloor floor;
  floor.degrees = degrees;
  const double below = (static_cast<double>(degrees) - kFloorMargin) / kDegPerRad;  // [rad]
  // A floor at the nadir (or not a number) has no sine surely under it.
  if (below > -kQuarterTurn) {
    floor.surelyBelowSine = std::sin(std::fmin(below, kQuarterTurn));
    floor.surelyBelowDeg = static_cast<double>(degrees) - kFloorMargin;
  }
  return floor;
}

AltitudeFloor altitudeWindow(float floorDeg, float lowDeg, float highDeg) {
  AltitudeFloor floor = altitudeFloor(floorDeg);
  const double low = static_cast<double>(lowDeg) - kFloorMargin;    // [deg]
  const double high = static_cast<double>(highDeg) + kFloorMargin;  // [deg]
  // A window that is not a number passes over nothing.
  if (low > -90.0) {
    floor.surelyBelowSine = std::fmax(floor.surelyBelowSine, sineOfAltitude(low));
    floor.surelyBelowDeg = std::fmax(floor.surelyBelowDeg, low);
  }
  if (high < 90.0) {
    floor.surelyAboveSine = sineOfAltitude(high);
    floor.surelyAboveDeg = high;
  }
  return floor;
}

namespace {

// Hour angles by whole turns; the altitude and the cosine of the azimuth angle
// are formed in double from the single-precision declination, latitude and LHA
// and stored in single. In single precision a body on the meridian gives a
// cosine a unit of the last place inside -1 or +1, which misses the clamp and
// turns the azimuth angle 180 into about 179.97 (or 0 into 0.03); in double
// it rounds to -1 or +1 exactly. Zenith and nadir (no azimuth): Z = 180, so
// that Zn = 180 at LHA 0, as for a body on the meridian south of the observer.
// No NaN can come out: the sine of the altitude and the cosine of the azimuth
// are clamped to -1..+1 before their inverse is taken.
HorizonAltitude hourAngles(const BodyPosition& body, const ObserverFrame& frame) {
  HorizonAltitude a{};
  const float gha =
      reduceAngle(frame.ghaAriesDeg + body.shaDeg, 360.0f, RangePolicy::ZeroToTurnInclusive);
  a.h.ghaDeg = gha;
  a.h.lhaDeg = reduceAngle(gha + frame.longitudeDeg, 360.0f, RangePolicy::ZeroToTurnInclusive);
  return a;
}

void takeSine(HorizonAltitude& a, const BodyPosition& body, const ObserverFrame& frame) {
  const double dec = body.declinationRad;
  const double lhaRad = static_cast<float>(a.h.lhaDeg / kDegPerRad);
  a.sinDec = std::sin(dec);
  double sinHc = a.sinDec * frame.sinLatitude +
                 std::cos(dec) * frame.cosLatitude * std::cos(lhaRad);
  if (sinHc > 1.0) sinHc = 1.0;
  if (sinHc < -1.0) sinHc = -1.0;
  if (std::isnan(sinHc)) sinHc = 0.0;
  a.sinHc = sinHc;
}

HorizonAltitude hourAnglesAndSine(const BodyPosition& body, const ObserverFrame& frame) {
  HorizonAltitude a = hourAngles(body, frame);
  takeSine(a, body, frame);
  return a;
}

// Whether the body is surely under a floor above the horizon by the side of
// the meridian and the signs alone: more than a quarter turn from the
// meridian (the cosine of the hour angle surely below 0, the angle a
// thousandth of a degree and more past 90 or short of 270) and on the other
// side of the equator from the observer (sin dec sin lat not above 0), with
// the cosines of the declination and the latitude not below 0, the sine of
// the altitude as hourAnglesAndSine rounds it is the sum of two terms not
// above 0: not above 0, so under a surely-below sine above 0.
bool belowHorizonBySides(const HorizonAltitude& a, const BodyPosition& body,
                         const ObserverFrame& frame, const AltitudeFloor& floor) {
  const float lha = a.h.lhaDeg;
  const float dec = body.declinationRad;
  if (!(floor.surelyBelowSine > 0.0 && lha > 90.001f && lha < 269.999f)) return false;
  if (!(std::fabs(dec) < 1.57f && frame.cosLatitude >= 0.0)) return false;  // cosines >= 0
  return (dec <= 0.0f && frame.sinLatitude >= 0.0) || (dec >= 0.0f && frame.sinLatitude <= 0.0);
}

// [deg] beyond the floor's own margin: the frame's latitude (its radians
// rounded to single) and the rounding of the altitude stray from the true
// culminations by well under a thousandth of this.
constexpr double kCulminationMargin = 0.001;

// Whether the body is surely outside the floor's window at every hour angle:
// its highest altitude surely under the floor, or its lowest surely over the
// ceiling. Then the altitude worked out at any hour angle would be outside
// too, and the body passes over what it would pass over by its altitude. A
// declination or latitude beyond a pole (a place carried past it by linear
// precession) or a culmination that is not a number passes over nothing.
bool outsideAtEveryHour(const BodyPosition& body, const ObserverFrame& frame,
                        const AltitudeFloor& floor) {
  const double decDeg = static_cast<double>(body.declinationRad) * kDegPerRad;
  if (!(std::fabs(decDeg) <= 90.0 && std::fabs(frame.latitudeDeg) <= 90.0)) return false;
  const double highest = 90.0 - std::fabs(frame.latitudeDeg - decDeg);  // [deg]
  const double lowest = std::fabs(frame.latitudeDeg + decDeg) - 90.0;   // [deg]
  return highest + kCulminationMargin < floor.surelyBelowDeg ||
         lowest - kCulminationMargin > floor.surelyAboveDeg;
}

void takeAltitude(HorizonAltitude& a) {
  a.hcRad = std::asin(a.sinHc);
  a.h.hcDeg = static_cast<float>(a.hcRad * kDegPerRad);
}

}  // namespace

// The azimuth angle Z and the true azimuth Zn after the altitude.
HorizonCoordinates withAzimuth(const HorizonAltitude& a, const ObserverFrame& frame) {
  HorizonCoordinates h = a.h;
  const double cosHc = std::cos(a.hcRad);
  const double denominator = cosHc * frame.cosLatitude;
  float z = 180.0f;  // zenith or nadir
  if (cosHc >= kZenithCosine && denominator != 0.0) {
    float c = static_cast<float>((a.sinDec - frame.sinLatitude * a.sinHc) / denominator);
    if (std::isnan(c)) c = -1.0f;
    if (c <= -1.0f) {
      z = 180.0f;
    } else if (c >= 1.0f) {
      z = 0.0f;
    } else {
      const float oneMinusSquare = std::fmax(1.0f - c * c, 0.0f);
      z = (1.570796f - std::atan(c / std::sqrt(oneMinusSquare))) * kDegPerRad;
    }
  }
  h.zDeg = z;
  h.znDeg = h.lhaDeg < 180.0f ? 360.0f - z : z;  // east of the meridian, and LHA 180: Z
  return h;
}

HorizonCoordinates horizonCoordinates(const BodyPosition& body, const ObserverFrame& frame) {
  HorizonAltitude a = hourAnglesAndSine(body, frame);
  takeAltitude(a);
  return withAzimuth(a, frame);
}

std::optional<HorizonAltitude> horizonAltitudeAbove(const BodyPosition& body,
                                                    const ObserverFrame& frame,
                                                    const AltitudeFloor& floor) {
  if (outsideAtEveryHour(body, frame, floor)) return std::nullopt;
  HorizonAltitude a = hourAngles(body, frame);
  if (belowHorizonBySides(a, body, frame, floor)) return std::nullopt;
  takeSine(a, body, frame);
  if (a.sinHc < floor.surelyBelowSine || a.sinHc > floor.surelyAboveSine) return std::nullopt;
  takeAltitude(a);
  if (a.h.hcDeg < floor.degrees) return std::nullopt;
  return a;
}

std::optional<HorizonCoordinates> horizonCoordinatesAbove(const BodyPosition& body,
                                                          const ObserverFrame& frame,
                                                          const AltitudeFloor& floor) {
  const std::optional<HorizonAltitude> a = horizonAltitudeAbove(body, frame, floor);
  if (!a) return std::nullopt;
  return withAzimuth(*a, frame);
}

HorizonCoordinates horizonCoordinates(const BodyPosition& body, float ghaAriesDeg,
                                      float latitudeDeg, float longitudeDeg) {
  return horizonCoordinates(body, observerFrame(ghaAriesDeg, latitudeDeg, longitudeDeg));
}

float signedIntercept(float hoDeg, float hcDeg) {
  const float d = std::fabs(hoDeg - hcDeg) * 60.0f;  // [nautical miles]
  return hoDeg >= hcDeg ? d / 60.0f : -d / 60.0f;
}

}  // namespace nav
