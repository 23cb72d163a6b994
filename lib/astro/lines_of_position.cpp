#include "lines_of_position.h"

#include <cmath>
#include <numbers>

namespace nav {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kNmPerDeg = 60.0;  // one minute of latitude is one mile
constexpr double kHoursPerDay = 24.0;

// Near a pole the parallels shrink to nothing: the cosine of the latitude is
// held at that of 89.9 deg, so a longitude stays finite there.
const double kMinimumCosLatitude = std::cos(89.9 * kRadPerDeg);

// Below this |sin(Za - Zb)| two lines are parallel.
constexpr double kParallelLimit = 1e-9;

double cosLatitude(double latDeg) {
  return std::fmax(std::cos(latDeg * kRadPerDeg), kMinimumCosLatitude);
}

// -180 < longitude <= 180.
double wrapLongitude(double lonDeg) {
  double lon = std::remainder(lonDeg, 360.0);
  if (lon <= -180.0) lon += 360.0;
  return lon;
}

// The unit normal of a line (toward the body) and its distance from the
// plane's origin along it: n . p = c on the line.
struct PlaneLine {
  double nEast = 0;
  double nNorth = 0;
  double c = 0;
};

PlaneLine onPlane(const PositionLine& line, double commonLatDeg, double commonLonDeg) {
  const PlanePoint ap = toPlane(line.assumedLatDeg, line.assumedLonDeg, commonLatDeg, commonLonDeg);
  const double zn = line.znDeg * kRadPerDeg;
  PlaneLine out;
  out.nEast = std::sin(zn);
  out.nNorth = std::cos(zn);
  out.c = out.nEast * ap.eastNm + out.nNorth * ap.northNm + line.interceptNm;
  return out;
}

// A point of the plane back on the globe, or false when it is not finite or
// lies beyond a pole.
bool placeOnGlobe(const PlanePoint& p, double commonLatDeg, double commonLonDeg, double& latDeg,
                  double& lonDeg) {
  if (!std::isfinite(p.eastNm) || !std::isfinite(p.northNm)) return false;
  double lat = 0, lon = 0;
  fromPlane(p, commonLatDeg, commonLonDeg, lat, lon);
  if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90.0) return false;
  latDeg = lat;
  lonDeg = lon;
  return true;
}

}  // namespace

double runDistanceNm(double speedKn, double fromJulianDay, double toJulianDay) {
  return speedKn * (toJulianDay - fromJulianDay) * kHoursPerDay;
}

PositionLine advanceLineOfPosition(const PositionLine& line, double courseDeg, double speedKn,
                                   double toJulianDay) {
  PositionLine out = line;
  out.gmtJulianDay = toJulianDay;
  const double distanceNm = runDistanceNm(speedKn, line.gmtJulianDay, toJulianDay);
  if (distanceNm == 0.0 || !std::isfinite(distanceNm)) return out;
  const double course = courseDeg * kRadPerDeg;
  const double dLatDeg = distanceNm * std::cos(course) / kNmPerDeg;
  const double middleLatDeg = line.assumedLatDeg + dLatDeg / 2.0;
  const double dLonDeg = distanceNm * std::sin(course) / (kNmPerDeg * cosLatitude(middleLatDeg));
  out.assumedLatDeg = line.assumedLatDeg + dLatDeg;
  out.assumedLonDeg = wrapLongitude(line.assumedLonDeg + dLonDeg);
  return out;
}

PlanePoint toPlane(double latDeg, double lonDeg, double commonLatDeg, double commonLonDeg) {
  PlanePoint p;
  p.northNm = (latDeg - commonLatDeg) * kNmPerDeg;
  p.eastNm = wrapLongitude(lonDeg - commonLonDeg) * kNmPerDeg *
             cosLatitude((latDeg + commonLatDeg) / 2.0);
  return p;
}

void fromPlane(const PlanePoint& p, double commonLatDeg, double commonLonDeg, double& latDeg,
               double& lonDeg) {
  latDeg = commonLatDeg + p.northNm / kNmPerDeg;
  lonDeg = wrapLongitude(commonLonDeg +
                         p.eastNm / (kNmPerDeg * cosLatitude((latDeg + commonLatDeg) / 2.0)));
}

LineCrossing crossPositionLines(const PositionLine& a, const PositionLine& b,
                                double commonLatDeg, double commonLonDeg) {
  LineCrossing out;
  const PlaneLine la = onPlane(a, commonLatDeg, commonLonDeg);
  const PlaneLine lb = onPlane(b, commonLatDeg, commonLonDeg);
  // Solve  la.n . p = la.c,  lb.n . p = lb.c  by Cramer's rule; the
  // determinant is sin(Za - Zb).
  const double det = la.nEast * lb.nNorth - la.nNorth * lb.nEast;
  if (!(std::fabs(det) >= kParallelLimit)) {
    out.status = std::isfinite(det) ? LineFixStatus::Parallel : LineFixStatus::OutOfRange;
    return out;
  }
  PlanePoint p;
  p.eastNm = (la.c * lb.nNorth - la.nNorth * lb.c) / det;
  p.northNm = (la.nEast * lb.c - la.c * lb.nEast) / det;
  if (!placeOnGlobe(p, commonLatDeg, commonLonDeg, out.latDeg, out.lonDeg)) {
    out.status = LineFixStatus::OutOfRange;
    out.latDeg = out.lonDeg = 0;
    return out;
  }
  out.onPlane = p;
  return out;
}

LineCrossing crossPositionLines(const PositionLine& a, const PositionLine& b) {
  return crossPositionLines(a, b, b.assumedLatDeg, b.assumedLonDeg);
}

LeastSquaresFix leastSquaresFix(std::span<const PositionLine> lines, double commonLatDeg,
                                double commonLonDeg, double lineSigmaNm) {
  LeastSquaresFix out;
  if (lines.size() < 2) {
    out.status = LineFixStatus::TooFewLines;
    return out;
  }
  std::vector<PlaneLine> plane;
  plane.reserve(lines.size());
  // The normal equations: (sum n n^T) p = sum n c.
  double see = 0, sen = 0, snn = 0, be = 0, bn = 0;
  for (const PositionLine& line : lines) {
    const PlaneLine l = onPlane(line, commonLatDeg, commonLonDeg);
    plane.push_back(l);
    see += l.nEast * l.nEast;
    sen += l.nEast * l.nNorth;
    snn += l.nNorth * l.nNorth;
    be += l.nEast * l.c;
    bn += l.nNorth * l.c;
  }
  // The determinant is the sum over pairs of sin^2 of the angle between them.
  const double det = see * snn - sen * sen;
  if (!(det >= kParallelLimit * kParallelLimit)) {
    out.status = std::isfinite(det) ? LineFixStatus::Parallel : LineFixStatus::OutOfRange;
    return out;
  }
  const double iee = snn / det, ien = -sen / det, inn = see / det;
  PlanePoint p;
  p.eastNm = iee * be + ien * bn;
  p.northNm = ien * be + inn * bn;
  if (!placeOnGlobe(p, commonLatDeg, commonLonDeg, out.latDeg, out.lonDeg)) {
    out.status = LineFixStatus::OutOfRange;
    out.latDeg = out.lonDeg = 0;
    return out;
  }
  out.onPlane = p;
  double sumSquares = 0;
  out.residualsNm.reserve(plane.size());
  for (const PlaneLine& l : plane) {
    const double r = l.nEast * p.eastNm + l.nNorth * p.northNm - l.c;
    out.residualsNm.push_back(r);
    sumSquares += r * r;
  }
  if (lines.size() > 2) out.scatterNm = std::sqrt(sumSquares / static_cast<double>(lines.size() - 2));
  const double s2 = lineSigmaNm * lineSigmaNm;
  out.covarianceNm2 = {{{s2 * iee, s2 * ien}, {s2 * ien, s2 * inn}}};
  return out;
}

LeastSquaresFix leastSquaresFix(std::span<const PositionLine> lines, double lineSigmaNm) {
  if (lines.empty()) {
    LeastSquaresFix out;
    out.status = LineFixStatus::TooFewLines;
    return out;
  }
  const PositionLine& last = lines.back();
  return leastSquaresFix(lines, last.assumedLatDeg, last.assumedLonDeg, lineSigmaNm);
}

ErrorEllipse errorEllipse(const std::array<std::array<double, 2>, 2>& covarianceNm2) {
  const double ee = covarianceNm2[0][0];
  const double en = covarianceNm2[0][1];
  const double nn = covarianceNm2[1][1];
  // Eigenvalues of the symmetric matrix: mean plus or minus the radius.
  const double mean = (ee + nn) / 2.0;
  const double radius = std::hypot((ee - nn) / 2.0, en);
  ErrorEllipse out;
  out.semiMajorNm = std::sqrt(std::fmax(mean + radius, 0.0));
  out.semiMinorNm = std::sqrt(std::fmax(mean - radius, 0.0));
  // The major axis at angle t from east, tan 2t = 2 en / (ee - nn); a bearing
  // is measured from north toward east.
  const double fromEastDeg = 0.5 * std::atan2(2.0 * en, ee - nn) / kRadPerDeg;
  double bearing = 90.0 - fromEastDeg;
  bearing = std::fmod(bearing, 180.0);
  if (bearing < 0) bearing += 180.0;
  out.majorAxisDeg = bearing;
  return out;
}

}  // namespace nav
