// Lines of position of a moving boat, in double precision: each line keeps the
// GMT instant of its sight and its own assumed position; a line is advanced
// along the boat's run to a later instant; two lines are crossed, and any
// number of lines fitted by least squares, on one plane around a common point.
//
// The plane: x eastward and y northward in nautical miles from the common
// point, a difference of longitude turned into miles by the cosine of the
// latitude midway between the point and the common point (plane sailing, good
// for the tens of miles between the lines of one fix). A line is the set of points p with
//   n . p = n . ap + intercept,   n = (sin Zn, cos Zn),
// ap the line's assumed position on the plane: the line runs square to the
// azimuth, the intercept miles from the assumed position toward the body.
#pragma once
#include <array>
#include <span>
#include <vector>

namespace nav {

// One reduced sight as a line of position.
struct PositionLine {
  double gmtJulianDay = 0;   // [d] GMT instant of the sight (Julian day with its fraction)
  double assumedLatDeg = 0;  // [deg] assumed position, north positive
  double assumedLonDeg = 0;  // [deg] assumed position, east positive
  double znDeg = 0;          // [deg] true azimuth of the body, 0..360
  double interceptNm = 0;    // [nm] Ho - Hc, positive toward the body
};

// A line advanced along the boat's run: its assumed position moved by the
// distance run in the time between the line's instant and toJulianDay, along
// the course, by plane sailing (the latitude moved by d cos C, the longitude by
// d sin C over the cosine of the middle latitude); azimuth and intercept kept.
// The returned line carries toJulianDay as its instant. A later instant before
// the line's own retires the line (the run taken backwards); a speed of 0
// moves nothing. The cosine of the latitude is held at that of 89.9 deg near
// a pole; the longitude comes back into -180..180.
// Given:    line         the line as reduced
//           courseDeg    [deg true] the boat's course over the run
//           speedKn      [kn] the boat's speed
//           toJulianDay  [d] GMT instant to advance the line to
// Returned: the advanced line.
PositionLine advanceLineOfPosition(const PositionLine& line, double courseDeg, double speedKn,
                                   double toJulianDay);

// The distance [nm] run at speedKn [kn] from one GMT instant to another [d]:
// what advanceLineOfPosition moves a line by (negative when toJulianDay is
// the earlier).
double runDistanceNm(double speedKn, double fromJulianDay, double toJulianDay);

// Why lines give no position.
enum class LineFixStatus {
  Fixed,        // a position
  TooFewLines,  // fewer than two lines
  Parallel,     // the lines do not cross (all within the rounding of parallel)
  OutOfRange,   // the crossing is not finite or lies off the globe
};

// A point of the plane around a common point, and back.
struct PlanePoint {
  double eastNm = 0;
  double northNm = 0;
};
PlanePoint toPlane(double latDeg, double lonDeg, double commonLatDeg, double commonLonDeg);
void fromPlane(const PlanePoint& p, double commonLatDeg, double commonLonDeg, double& latDeg,
               double& lonDeg);

// The crossing of two lines, each placed from its own assumed position.
struct LineCrossing {
  LineFixStatus status = LineFixStatus::Fixed;
  double latDeg = 0;  // [deg] the crossing (zero unless Fixed)
  double lonDeg = 0;  // [deg] east positive, -180..180
  PlanePoint onPlane;  // the crossing on the plane around the common point
};

// Given:    a, b  the two lines (both at one instant: advance the earlier first)
//           commonLatDeg, commonLonDeg  [deg] the point the plane is laid
//           around (the later line's assumed position in the overload)
// Returned: the crossing, or why there is none. Lines whose azimuths agree or
//           differ by 180 deg within 1e-9 of the sine are parallel.
LineCrossing crossPositionLines(const PositionLine& a, const PositionLine& b,
                                double commonLatDeg, double commonLonDeg);
LineCrossing crossPositionLines(const PositionLine& a, const PositionLine& b);

// The least-squares position of N lines: the point of the plane whose squared
// distances to the lines sum least.
struct LeastSquaresFix {
  LineFixStatus status = LineFixStatus::Fixed;
  double latDeg = 0;  // [deg] the position (zero unless Fixed)
  double lonDeg = 0;  // [deg] east positive, -180..180
  PlanePoint onPlane;  // the position on the plane around the common point
  // [nm] of each line, in the order given: the position's distance from the
  // line, positive where the position lies on the body's side of it.
  std::vector<double> residualsNm;
  // [nm^2] covariance of (east, north) for lines each of the standard error
  // given: sigma^2 (sum n n^T)^-1, rows and columns east then north.
  std::array<std::array<double, 2>, 2> covarianceNm2{};
  // [nm] the lines' standard error as their scatter shows it,
  // sqrt(sum r^2 / (N - 2)); 0 for two lines (they meet exactly).
  double scatterNm = 0;
};

// Given:    lines  two or more lines, all at one instant
//           commonLatDeg, commonLonDeg  [deg] the point of the plane (the last
//           line's assumed position in the overload)
//           lineSigmaNm  [nm] standard error of one line, for the covariance
// Returned: the position, residuals and covariance, or why there is none
//           (residuals empty then).
LeastSquaresFix leastSquaresFix(std::span<const PositionLine> lines, double commonLatDeg,
                                double commonLonDeg, double lineSigmaNm = 1.0);
LeastSquaresFix leastSquaresFix(std::span<const PositionLine> lines, double lineSigmaNm = 1.0);

// The error ellipse of a 2x2 covariance [nm^2] (east, north): semi-axes [nm]
// of one standard deviation and the true bearing of the major axis [deg,
// 0..180).
struct ErrorEllipse {
  double semiMajorNm = 0;
  double semiMinorNm = 0;
  double majorAxisDeg = 0;
};
ErrorEllipse errorEllipse(const std::array<std::array<double, 2>, 2>& covarianceNm2);

}  // namespace nav
