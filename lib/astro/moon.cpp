// The Moon by the short Brown series: arguments, additive corrections, and the
// longitude, latitude and parallax series, each written once as data.
#include "moon.h"

#include <cmath>
#include <iterator>

#include "numbers.h"
#include "time_quantities.h"
#include "sun.h"
#include "nutation.h"

namespace nav {

namespace {

// One term of a series: coefficient [deg] x trig(d D + m M + mp M' + f F) x e^ePower.
struct LunarTerm {
  // Stored in single because the sums are single too: a double here would change the rounding of
  // each product.
  float coefficient;
  // Whole multiples of the four arguments, signs included. The row 2, 0, -1, 0 stands for the
  // angle 2D - M'.
  signed char d, m, mp, f;
  // In each row this equals the absolute value of m: 0 without the Sun's anomaly, 1 for m = 1 or
  // -1, 2 for m = 2 or -2. Keep the two in step when editing a row.
  signed char ePower;
};

// Longitude: sine terms [deg].
constexpr LunarTerm kLongitudeTerms[] = {
    {+6.288750f, 0, 0, 1, 0, 0},   {+1.274018f, 2, 0, -1, 0, 0},  {+0.658309f, 2, 0, 0, 0, 0},
    {+0.213616f, 0, 0, 2, 0, 0},   {-0.185596f, 0, 1, 0, 0, 1},   {-0.114336f, 0, 0, 0, 2, 0},
    {+0.058793f, 2, 0, -2, 0, 0},  {+0.057212f, 2, -1, -1, 0, 1}, {+0.053320f, 2, 0, 1, 0, 0},
    {+0.045874f, 2, -1, 0, 0, 1},  {+0.041024f, 0, -1, 1, 0, 1},  {-0.034718f, 1, 0, 0, 0, 0},
    {-0.030465f, 0, 1, 1, 0, 1},   {+0.015326f, 2, 0, 0, -2, 0},  {-0.012528f, 0, 0, 1, 2, 0},
    {-0.010980f, 0, 0, -1, 2, 0},  {+0.010674f, 4, 0, -1, 0, 0},  {+0.010034f, 0, 0, 3, 0, 0},
    {+0.008548f, 4, 0, -2, 0, 0},  {-0.007910f, 2, 1, -1, 0, 1},  {-0.006783f, 2, 1, 0, 0, 1},
    {+0.005162f, -1, 0, 1, 0, 0},  {+0.005000f, 1, 1, 0, 0, 1},   {+0.003862f, 4, 0, 0, 0, 0},
    {+0.004049f, 2, -1, 1, 0, 1},  {+0.003996f, 2, 0, 2, 0, 0},   {+0.003665f, 2, 0, -3, 0, 0},
    {+0.002695f, 0, -1, 2, 0, 1},  {+0.002602f, -2, 0, 1, -2, 0}, {+0.002396f, 2, -1, -2, 0, 1},
    {-0.002349f, 1, 0, 1, 0, 0},   {+0.002249f, 2, -2, 0, 0, 2},  {-0.002125f, 0, 1, 2, 0, 1},
    {-0.002079f, 0, 2, 0, 0, 2},   {+0.002059f, 2, -2, -1, 0, 2}, {-0.001773f, 2, 0, 1, -2, 0},
    {-0.001595f, 2, 0, 0, 2, 0},   {+0.001220f, 4, -1, -1, 0, 1}, {-0.001110f, 0, 0, 2, 2, 0},
    {+0.000892f, -3, 0, 1, 0, 0},  {-0.000811f, 2, 1, 1, 0, 1},   {+0.000761f, 4, -1, -2, 0, 1},
    {+0.000704f, -2, -2, 1, 0, 2}, {+0.000693f, 2, 1, -2, 0, 1},  {+0.000598f, 2, -1, 0, -2, 1},
    {+0.000550f, 4, 0, 1, 0, 0},   {+0.000538f, 0, 0, 4, 0, 0},   {+0.000521f, 4, -1, 0, 0, 1},
    {+0.000486f, -1, 0, 2, 0, 0},  {+0.000717f, 0, -2, 1, 0, 2},
};

// Latitude: sine terms [deg].
constexpr LunarTerm kLatitudeTerms[] = {
    {+5.128189f, 0, 0, 0, 1, 0},    {+0.280606f, 0, 0, 1, 1, 0},    {+0.277693f, 0, 0, 1, -1, 0},
    {+0.173238f, 2, 0, 0, -1, 0},   {+0.055413f, 2, 0, -1, 1, 0},   {+0.046272f, 2, 0, -1, -1, 0},
    {+0.032573f, 2, 0, 0, 1, 0},    {+0.017198f, 0, 0, 2, 1, 0},    {+0.009267f, 2, 0, 1, -1, 0},
    {+0.008823f, 0, 0, 2, -1, 0},   {+0.008247f, 2, -1, 0, -1, 1},  {+0.004323f, 2, 0, -2, -1, 0},
    {+0.004200f, 2, 0, 1, 1, 0},    {+0.003372f, -2, -1, 0, 1, 1},  {+0.002472f, 2, -1, -1, 1, 1},
    {+0.002222f, 2, -1, 0, 1, 1},   {+0.002072f, 2, -1, -1, -1, 1}, {+0.001877f, 0, -1, 1, 1, 1},
    {+0.001828f, 4, 0, -1, -1, 0},  {-0.001803f, 0, 1, 0, 1, 1},    {-0.001750f, 0, 0, 0, 3, 0},
    {+0.001570f, 0, -1, 1, -1, 1},  {-0.001487f, 1, 0, 0, 1, 0},    {-0.001481f, 0, 1, 1, 1, 1},
    {+0.001417f, 0, -1, -1, 1, 1},  {+0.001350f, 0, -1, 0, 1, 1},   {+0.001330f, -1, 0, 0, 1, 0},
    {+0.001106f, 0, 0, 3, 1, 0},    {+0.001020f, 4, 0, 0, -1, 0},   {+0.000833f, 4, 0, -1, 1, 0},
    {+0.000781f, 0, 0, 1, -3, 0},   {+0.000670f, 4, 0, -2, 1, 0},   {+0.000606f, 2, 0, 0, -3, 0},
    {+0.000597f, 2, 0, 2, -1, 0},   {+0.000492f, 2, -1, 1, -1, 1},  {+0.000450f, -2, 0, 2, -1, 0},
    {+0.000439f, 0, 0, 3, -1, 0},   {+0.000423f, 2, 0, 2, 1, 0},    {+0.000422f, 2, 0, -3, -1, 0},
    {-0.000367f, 2, 1, -1, 1, 1},   {-0.000353f, 2, 1, 0, 1, 1},    {+0.000331f, 4, 0, 0, 1, 0},
    {+0.000317f, 2, -1, 1, 1, 1},   {+0.000306f, 2, -2, 0, -1, 2},  {-0.000283f, 0, 0, 1, 3, 0},
};

// Horizontal parallax: cosine terms [deg], added to the constant below.
constexpr float kParallaxConstant = 0.950724f;
// The cosine is even, so a row with all its multipliers negated is the same term: -2, 0, 2, 0
// gives what 2, 0, -2, 0 would. In the sine tables such a flip must also change the coefficient's
// sign.
constexpr LunarTerm kParallaxTerms[] = {
    {+0.051818f, 0, 0, 1, 0, 0},   {+0.009531f, 2, 0, -1, 0, 0},  {+0.007843f, 2, 0, 0, 0, 0},
    {+0.002824f, 0, 0, 2, 0, 0},   {+0.000857f, 2, 0, 1, 0, 0},   {+0.000533f, 2, -1, 0, 0, 1},
    {+0.000401f, 2, -1, -1, 0, 1}, {+0.000320f, 0, -1, 1, 0, 1},  {-0.000271f, 1, 0, 0, 0, 0},
    {-0.000264f, 0, 1, 1, 0, 1},   {-0.000198f, 0, 0, -1, 2, 0},  {+0.000173f, 0, 0, 3, 0, 0},
    {+0.000167f, 4, 0, -1, 0, 0},  {-0.000111f, 0, 1, 0, 0, 1},   {+0.000103f, 4, 0, -2, 0, 0},
    {-0.000084f, -2, 0, 2, 0, 0},  {-0.000083f, 2, 1, 0, 0, 1},   {+0.000079f, 2, 0, 2, 0, 0},
    {+0.000072f, 4, 0, 0, 0, 0},   {+0.000064f, 2, -1, 1, 0, 1},  {-0.000063f, 2, 1, -1, 0, 1},
    {+0.000041f, 1, 1, 0, 0, 1},   {+0.000035f, 0, -1, 2, 0, 1},  {-0.000033f, -2, 0, 3, 0, 0},
    {-0.000030f, 1, 0, 1, 0, 0},   {-0.000029f, -2, 0, 0, 2, 0},  {-0.000029f, 0, 1, 2, 0, 1},
    {+0.000026f, 2, -2, 0, 0, 2},  {-0.000023f, -2, 0, 1, 2, 0},  {+0.000019f, 4, -1, -1, 0, 1},
};

// A row dropped or entered twice stops the build here; a wrong digit inside a row does not.
static_assert(std::size(kLongitudeTerms) == 50);
static_assert(std::size(kLatitudeTerms) == 45);
static_assert(std::size(kParallaxTerms) == 30);

// The four arguments of the series [rad] and the eccentricity factor.
struct SeriesArguments {
  // In radians and not reduced to one turn, which the sine and cosine do not need.
  float d, m, mp, f;
  float e;
};

// Sine serves longitude and latitude, cosine the parallax.
enum class Trig { Sine, Cosine };

// Sum in single precision, in the order of the table.
template <std::size_t N>
float sumSeries(const LunarTerm (&terms)[N], const SeriesArguments& a, Trig trig,
                float constant = 0.0f) {
  // The constant goes in first, not last. Single-precision addition depends on order, so moving it
  // or reordering rows can change the last digits.
  float sum = constant;
  for (const LunarTerm& term : terms) {
    // The small integers turn to float in each product, so the whole angle is formed in single.
    const float argument = term.d * a.d + term.m * a.m + term.mp * a.mp + term.f * a.f;
    float value = term.coefficient * (trig == Trig::Sine ? std::sin(argument) : std::cos(argument));
    // Multiplies by e once per power; a row with power 0 is left as it is.
    for (int k = 0; k < term.ePower; ++k) value *= a.e;
    sum += value;
  }
  return sum;
}

// Fractional part of the revolutions d / P, the count rounded to single first.
float revolutionFraction(double days, double period) {
  // The rounding sets the step of the arguments. For 33602.5 days and a period of 27.32 days the
  // count is about 1229.89, where neighbouring floats lie 2^-13 apart; times 360 that is 0.044
  // deg. Dropping the cast would shift the results.
  const float revolutions = static_cast<float>(days / period);
  return static_cast<float>(revolutions - floorInt(revolutions));
}

}  // namespace

// Works in a fixed order: day count and centuries, raw arguments, small corrections, then the
// three series over the corrected arguments. The node gets no correction itself but feeds those of
// the others and the latitude factor.
MoonState moonPosition(const TimeQuantities& tq) {
  // Julian centuries from the epoch; 876600 is the hours in 36525 days. For jd 2448622.5 at 0 h, t
  // is 33602.5 / 36525 = 0.91999.
  const double t = (tq.jd - 2415020.0) / 36525.0 + tq.utHours / 876600.0;
  const double t2 = t * t;
  // The same instant in days, for the revolution counts; t serves only the slow secular terms.
  const double days = tq.jd - 2415020.0 + tq.utHours / 24.0;
  const double degPerRad = kDegPerRad;

  // The six arguments [deg]; each whole-revolution count is taken from a
  // single-precision d / P, the rest of the arithmetic is double.
  double lp = 270.434164 + 360.0 * revolutionFraction(days, 27.3215828) -
              (0.001133 - 0.0000019 * t) * t2;
  // The Sun's count is only about 92 for the same date, so its step is near 0.003 deg, much finer
  // than the Moon's.
  double m = 358.475833 + 360.0 * revolutionFraction(days, 365.2596436) -
             (0.00015 + 0.0000033 * t) * t2;
  double mp = 296.104608 + 360.0 * revolutionFraction(days, 27.55455017) +
              (0.009192 + 0.0000144 * t) * t2;
  double d = 350.737486 + 360.0 * revolutionFraction(days, 29.53058815) -
             (0.001436 - 0.0000019 * t) * t2;
  double f = 11.250889 + 360.0 * revolutionFraction(days, 27.21222115) -
             (0.003211 + 0.0000003 * t) * t2;
  // Subtracted because the node moves backwards. At 33602.5 days the count is 4.9427, so the node
  // is 259.18 - 339.38, about -80.2 deg; the negative value is used as it stands.
  const double node = 259.183275 - 360.0 * revolutionFraction(days, 6798.363281) +
                      (0.002078 + 0.0000022 * t) * t2;

  // Additive corrections [deg].
  const double s1 = std::sin((51.2 + 20.2 * t) / degPerRad);
  // This sine already carries its coefficient in degrees, so it is added bare below; s1, sNode and
  // s3 are plain sines and get a coefficient at each use.
  const double s2 = 0.003964 * std::sin((346.56 + (132.87 - 0.0091731 * t) * t) / degPerRad);
  const double sNode = std::sin(node / degPerRad);
  // Kept under a name because the latitude factor below takes its cosine.
  const double angle3 = node + 275.05 - 2.3 * t;  // [deg]
  const double s3 = std::sin(angle3 / degPerRad);
  // The five corrections read only the sines above, not each other, so their order is free, but
  // all must precede the series.
  lp = lp + 0.000233 * s1 + s2 + 0.001964 * sNode;
  m = m - 0.001778 * s1;
  mp = mp + 0.000817 * s1 + s2 + 0.002541 * sNode;
  d = d + 0.002011 * s1 + s2 + 0.001964 * sNode;
  f = f + s2 - 0.024691 * sNode - 0.004328 * s3;

  MoonState s;
  // The fields are rounded copies for the caller; the series arguments below are made from the
  // doubles, so they are rounded only once, after the change to radians.
  s.meanLongitudeDeg = static_cast<float>(lp);
  s.meanAnomalySunDeg = static_cast<float>(m);
  s.meanAnomalyDeg = static_cast<float>(mp);
  s.elongationDeg = static_cast<float>(d);
  s.argumentOfLatitudeDeg = static_cast<float>(f);
  s.nodeDeg = static_cast<float>(node);
  // Slightly below 1 and falling with time: at t = 0.92 it is 0.99770.
  s.e = static_cast<float>(1.0 - (0.002495 + 0.00000752 * t) * t);

  // The series in single precision over the arguments in radians.
  const SeriesArguments a{static_cast<float>(d / degPerRad), static_cast<float>(m / degPerRad),
                          static_cast<float>(mp / degPerRad), static_cast<float>(f / degPerRad),
                          s.e};

  s.sigmaLongitudeDeg = sumSeries(kLongitudeTerms, a, Trig::Sine);
  double lambda = s.sigmaLongitudeDeg / degPerRad + lp / degPerRad;  // [rad]
  // A longitude that is not finite skips the reduction and reaches the caller still not finite.
  if (std::isfinite(lambda)) {
    lambda = reduceAngle(lambda, static_cast<double>(kFullCircleRad),
                         RangePolicy::ZeroToTurnInclusive);
  }
  // Taken for jd alone, without the hours of ut, so it is constant through the date.
  const Nutation n = nutation(tq.jd);
  s.deltaPsiDeg = n.deltaPsiDeg;
  s.deltaEpsDeg = n.deltaEpsDeg;
  // Nutation is added after the reduction, so the result can fall just outside 0..360: 0.001 deg
  // with a nutation of -0.004 gives -0.003. Callers that need the range must reduce again.
  s.longitudeDeg = static_cast<float>(lambda * degPerRad + n.deltaPsiDeg);

  s.latitudeSeriesDeg = sumSeries(kLatitudeTerms, a, Trig::Sine);
  // Together omega1 and omega2 change the latitude by at most 0.00054 of itself, under 0.003 deg
  // at 5 deg.
  const double omega1 = 0.0004664 * std::cos(node / degPerRad);
  const double omega2 = 0.0000754 * std::cos(angle3 / degPerRad);
  // Latitude leaves in radians while longitude leaves in degrees; eclipticToEquatorial is handed
  // them in just that mix.
  s.latitudeRad = static_cast<float>(s.latitudeSeriesDeg * (1.0 - omega1 - omega2) / degPerRad);

  s.horizontalParallaxDeg = sumSeries(kParallaxTerms, a, Trig::Cosine, kParallaxConstant);
  // The constant parallax alone, 0.950724 deg, gives 0.2591 deg, about 15.5 minutes of arc.
  s.semiDiameterDeg = 0.2725f * s.horizontalParallaxDeg;
  return s;
}

BodyPosition moonBodyPosition(const TimeQuantities& t) {
  const MoonState s = moonPosition(t);
  // Only the nutation in obliquity is passed, since the longitude already contains the nutation in
  // longitude; adding that again would count it twice.
  const EquatorialPlace p = eclipticToEquatorial(s.longitudeDeg, s.latitudeRad, t.jd, s.deltaEpsDeg);
  BodyPosition b = bodyAt(p);
  // Set after bodyAt, whose returned value is then completed with the Moon's own size and
  // parallax.
  b.semiDiameterDeg = s.semiDiameterDeg;
  b.horizontalParallaxDeg = s.horizontalParallaxDeg;
  return b;
}

}  // namespace nav
