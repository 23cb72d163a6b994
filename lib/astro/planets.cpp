#include "planets.h"

#include <cmath>
#include <cstddef>

#include "numbers.h"
#include "time_quantities.h"
#include "sun.h"
#include "kepler.h"
#include "nutation.h"

namespace nav {

namespace {

// The planet theory keeps its own single-precision circle.
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 2.0f * kPi;  // 6.2831855

constexpr int kPlanetCount = 4;  // Venus, Mars, Jupiter, Saturn

// Below this |sin(l - LE)| the geocentric latitude is taken from the projected
// distance instead of the quotient of two small sines.
constexpr float kQuotientLimit = 0.1f;

// ---------------------------------------------------------------------------
// Mean elements of the date: c0 + c1 T + c2 T^2 + c3 T^3, T in Julian centuries
// from 1900 January 0.5; angles [deg]. For the mean longitude c1 is in revolutions
// per century.

struct ElementPolynomial {
  float c0, c1, c2, c3;
};

struct ElementTable {
  ElementPolynomial meanLongitude;  // L [deg], c1 [rev/century]
  ElementPolynomial perihelion;     // varpi [deg]
  ElementPolynomial eccentricity;   // e
  ElementPolynomial inclination;    // i [deg]
  ElementPolynomial node;           // Omega [deg]
  float semiMajorAxis;              // a [AU]
};

const ElementTable kElements[kPlanetCount] = {
    // Venus
    {{342.767053f, 162.5533664f, 3.097E-4f, 0.0f},
     {130.163833f, 1.4080361f, -9.764E-4f, 0.0f},
     {6.82069E-3f, -4.774E-5f, 9.1E-8f, 0.0f},
     {3.393631f, 1.0058E-3f, -1E-6f, 0.0f},
     {75.779647f, 0.89985f, 4.1E-4f, 0.0f},
     0.7233316f},
    // Mars
    {{293.737334f, 53.17137642f, 3.107E-4f, 0.0f},
     {334.218203f, 1.8407584f, 1.299E-4f, -1.19E-6f},
     {9.33129E-2f, 9.2064E-5f, -7.7E-8f, 0.0f},
     {1.850333f, -6.75E-4f, 1.26E-5f, 0.0f},
     {48.786442f, 0.7709917f, -1.4E-6f, -5.33E-6f},
     1.5236883f},
    // Jupiter
    {{238.049257f, 8.434172183f, 3.347E-4f, -1.65E-6f},
     {12.720972f, 1.6099617f, 1.05627E-3f, -3.43E-6f},
     {4.833475E-2f, 1.6418E-4f, -4.676E-7f, -1.7E-9f},
     {1.308736f, -5.6961E-3f, 3.9E-6f, 0.0f},
     {99.443414f, 1.01053f, 3.5222E-4f, -8.51E-6f},
     5.202561f},
    // Saturn
    {{266.564377f, 3.398638567f, 3.245E-4f, -5.8E-6f},
     {91.098214f, 1.9584158f, 8.2636E-4f, 4.61E-6f},
     {5.589232E-2f, -3.455E-4f, -7.28E-7f, 7.4E-10f},
     {2.492519f, -3.9189E-3f, -1.549E-5f, 4E-8f},
     {112.790414f, 0.8731951f, -1.5218E-4f, -5.31E-6f},
     9.554747f},
};

// Elements of one planet for the date, single precision.
struct Elements {
  float meanLongitudeDeg;  // L [deg] 0..360
  float dailyMotion;    // n [deg/day], for the light time only
  float perihelion;     // varpi [deg]
  float eccentricity;   // e
  float inclination;    // i [deg]
  float nodeDeg;           // Omega [deg]
  float semiMajorAxis;  // a [AU]
};

// The polynomial carried in double with T, stored in single.
float polynomial(const ElementPolynomial& p, double t) {
  const double t2 = t * t;
  return static_cast<float>(static_cast<double>(p.c0) + static_cast<double>(p.c1) * t +
                            static_cast<double>(p.c2) * t2 +
                            static_cast<double>(p.c3) * t2 * t);
}

Elements elementsOfDate(const ElementTable& table, double t) {
  Elements el{};
  const ElementPolynomial& lp = table.meanLongitude;
  const double t2 = t * t;
  // The revolutions are rounded to single precision before the whole turns go.
  const float revolutions = static_cast<float>(static_cast<double>(lp.c1) * t);
  const double fraction = static_cast<double>(revolutions) - floorInt(revolutions);
  float l = static_cast<float>(static_cast<double>(lp.c0) + 360.0 * fraction +
                               static_cast<double>(lp.c2) * t2 +
                               static_cast<double>(lp.c3) * t2 * t);
  l = reduceAngle(l, 360.0f, RangePolicy::ZeroToTurnInclusive);
  el.meanLongitudeDeg = l;
  el.dailyMotion = lp.c1 * 0.009856263f + (lp.c2 + lp.c3) / 36525.0f;
  el.perihelion = polynomial(table.perihelion, t);
  el.eccentricity = polynomial(table.eccentricity, t);
  el.inclination = polynomial(table.inclination, t);
  el.nodeDeg = polynomial(table.node, t);
  el.semiMajorAxis = table.semiMajorAxis;
  return el;
}

// ---------------------------------------------------------------------------
// Perturbations of Venus and Mars: coef * cos(ms Ms + m2 M2 + m4 M4 + m5 M5 + phase)
// with the mean anomalies [rad] of the Sun, Venus, Mars and Jupiter.

struct PeriodicTerm {
  float coefficient;
  signed char ms, m2, m4, m5;
  float phase;  // [rad]
};

// Venus, heliocentric longitude [deg].
const PeriodicTerm kVenusLongitude[] = {
    {0.00313f, 2, -2, 0, 0, -2.587f},     {0.00198f, 3, -3, 0, 0, 0.044768f},
    {0.00136f, 1, -1, 0, 0, -2.0788f},    {0.00096f, 3, -2, 0, 0, -2.3721f},
    {0.00082f, 0, -1, 0, 1, -3.6318f},
};

// Venus, radius vector [AU].
const PeriodicTerm kVenusRadius[] = {
    {0.000022501f, 2, -2, 0, 0, -1.01592f}, {0.000019045f, 3, -3, 0, 0, 1.61577f},
    {0.000006887f, 0, -1, 0, 1, -2.06106f}, {0.000005172f, 1, -1, 0, 0, -0.508065f},
    {0.00000362f, 5, -4, 0, 0, -1.81877f},  {0.000003283f, 4, -4, 0, 0, 1.10851f},
    {0.000003074f, 0, -2, 0, 2, -0.962846f},
};

// Mars, heliocentric longitude [deg].
const PeriodicTerm kMarsLongitude[] = {
    {0.00705f, 0, 0, -1, 1, -0.85448f},  {0.00607f, 0, 0, -1, 2, -3.2873f},
    {0.00445f, 0, 0, -2, 2, -3.3492f},   {0.00388f, 1, 0, -2, 0, 0.35771f},
    {0.00238f, 1, 0, -1, 0, 0.61256f},   {0.00204f, 2, 0, -3, 0, 2.7688f},
    {0.00177f, 0, -1, 3, 0, -1.0053f},   {0.00136f, 2, 0, -4, 0, 2.6894f},
    {0.00104f, 0, 0, 0, 1, 0.30749f},
};

// Mars, radius vector [AU].
const PeriodicTerm kMarsRadius[] = {
    {0.000053227f, 0, 0, -1, 1, 0.718864f},  {0.000050989f, 0, 0, -2, 2, -1.77997f},
    {0.000038278f, 0, 0, -1, 2, -1.71617f},  {0.000015996f, 1, 0, -1, 0, -0.969618f},
    {0.000014764f, 2, 0, -3, 0, 1.19768f},   {0.000008966f, 0, 0, -2, 1, 0.761225f},
    {0.000007914f, 0, 0, -2, 3, -2.43887f},  {0.000007004f, 0, 0, -3, 2, -1.79573f},
    {0.00000662f, 1, 0, -2, 0, 1.97575f},    {0.00000493f, 0, 0, -3, 3, -1.33069f},
    {0.000004693f, 3, 0, -5, 0, 3.32665f},   {0.000004571f, 2, 0, -4, 0, 4.27086f},
    {0.000004409f, 0, 0, -1, 3, -2.02158f},
};

// Mean anomalies [rad] that enter the Venus and Mars series.
struct Anomalies {
  float sun, venus, mars, jupiter;
};

template <std::size_t N>
float periodicSum(const PeriodicTerm (&terms)[N], const Anomalies& m) {
  float sum = 0.0f;
  for (const PeriodicTerm& term : terms) {
    const float argument = static_cast<float>(term.ms) * m.sun +
                           static_cast<float>(term.m2) * m.venus +
                           static_cast<float>(term.m4) * m.mars +
                           static_cast<float>(term.m5) * m.jupiter + term.phase;
    sum += term.coefficient * std::cos(argument);
  }
  return sum;
}

// ---------------------------------------------------------------------------
// Perturbations of Jupiter and Saturn: (c0 + c1 u + c2 u^2) * f * g, with u the
// time variable upsilon and f, g taken from the sines and cosines of multiples of
// the arguments V, W, zeta, Q and psi.

enum Factor : unsigned char {
  ONE,
  SV, CV, S2V, C2V, SW,
  SZ, S2Z, S3Z, S4Z, S5Z,
  CZ, C2Z, C3Z, C4Z, C5Z,
  SQ, S2Q, S3Q, S4Q,
  CQ, C2Q, C3Q, C4Q,
  S2P, S3P, C2P, C3P,
  kFactorCount
};

struct SeriesTerm {
  float c0, c1, c2;  // coefficient polynomial in upsilon
  Factor f, g;
};

// Jupiter, mean longitude [deg].
const SeriesTerm kJupiterMeanLongitude[] = {
    {0.331364f, -0.010281f, -0.004692f, SV, ONE},
    {0.003228f, -0.064436f, 0.002075f, CV, ONE},
    {-0.003083f, -0.000275f, 0.000489f, S2V, ONE},
    {0.002472f, 0, 0, SW, ONE},
    {0.013619f, 0, 0, SZ, ONE},
    {0.018472f, 0, 0, S2Z, ONE},
    {0.006717f, 0, 0, S3Z, ONE},
    {0.002775f, 0, 0, S4Z, ONE},
    {0.006417f, 0, 0, S2Z, SQ},
    {0.007275f, -0.001253f, 0, SZ, SQ},
    {0.002439f, 0, 0, S3Z, SQ},
    {-0.035681f, -0.001208f, 0, SZ, CQ},
    {-0.003767f, 0, 0, C2Z, SQ},
    {-0.033839f, -0.001125f, 0, CZ, SQ},
    {-0.004261f, 0, 0, S2Z, CQ},
    {-0.006333f, 0.001161f, 0, CZ, CQ},
    {0.002178f, 0, 0, CQ, ONE},
    {-0.006675f, 0, 0, C2Z, CQ},
    {-0.002664f, 0, 0, C3Z, CQ},
    {-0.002572f, 0, 0, SZ, S2Q},
    {-0.003567f, 0, 0, S2Z, S2Q},
    {0.002094f, 0, 0, CZ, C2Q},
    {0.003342f, 0, 0, C2Z, C2Q},
};

// Jupiter, eccentricity [1E-7].
const SeriesTerm kJupiterEccentricity[] = {
    {3606, 130, -43, SV, ONE},
    {1289, -580, 0, CV, ONE},
    {-6764, 0, 0, SZ, SQ},
    {-1110, 0, 0, S2Z, SQ},
    {-224, 0, 0, S3Z, SQ},
    {-204, 0, 0, SQ, ONE},
    {1284, 116, 0, CZ, SQ},
    {188, 0, 0, C2Z, SQ},
    {1460, 130, 0, SZ, CQ},
    {224, 0, 0, S2Z, CQ},
    {-817, 0, 0, CQ, ONE},
    {6074, 0, 0, CZ, CQ},
    {992, 0, 0, C2Z, CQ},
    {508, 0, 0, C3Z, CQ},
    {230, 0, 0, C4Z, CQ},
    {108, 0, 0, C5Z, CQ},
    {-956, -73, 0, SZ, S2Q},
    {448, 0, 0, S2Z, S2Q},
    {137, 0, 0, S3Z, S2Q},
    {-997, 108, 0, CZ, S2Q},
    {480, 0, 0, C2Z, S2Q},
    {148, 0, 0, C3Z, S2Q},
    {-956, 99, 0, SZ, C2Q},
    {490, 0, 0, S2Z, C2Q},
    {158, 0, 0, S3Z, C2Q},
    {179, 0, 0, C2Q, ONE},
    {1024, 75, 0, CZ, C2Q},
    {-437, 0, 0, C2Z, C2Q},
    {-132, 0, 0, C3Z, C2Q},
};

// Jupiter, q [deg] (perihelion: the mean anomaly is perturbed by dL - q / e).
const SeriesTerm kJupiterPerihelion[] = {
    {0.007192f, -0.003147f, 0, SV, ONE},
    {-0.004344f, 0, 0, SQ, ONE},
    {-0.020428f, -0.000675f, 0.000197f, CV, ONE},
    {0.034036f, 0, 0, CZ, SQ},
    {0.007269f, 0.000672f, 0, SZ, SQ},
    {0.005614f, 0, 0, C2Z, SQ},
    {0.002964f, 0, 0, C3Z, SQ},
    {0.037761f, 0, 0, SZ, CQ},
    {0.006158f, 0, 0, S2Z, CQ},
    {-0.006603f, 0, 0, CZ, CQ},
    {-0.005356f, 0, 0, SZ, S2Q},
    {0.002722f, 0, 0, S2Z, S2Q},
    {0.004483f, 0, 0, CZ, S2Q},
    {-0.002642f, 0, 0, C2Z, S2Q},
    {0.004403f, 0, 0, SZ, C2Q},
    {-0.002536f, 0, 0, S2Z, C2Q},
    {0.005547f, 0, 0, CZ, C2Q},
    {-0.002689f, 0, 0, C2Z, C2Q},
};

// Jupiter, semi-major axis [1E-6 AU].
const SeriesTerm kJupiterSemiMajorAxis[] = {
    {205, 0, 0, CZ, ONE},
    {-263, 0, 0, CV, ONE},
    {693, 0, 0, C2Z, ONE},
    {312, 0, 0, C3Z, ONE},
    {147, 0, 0, C4Z, ONE},
    {299, 0, 0, SZ, SQ},
    {181, 0, 0, C2Z, SQ},
    {204, 0, 0, S2Z, CQ},
    {111, 0, 0, S3Z, CQ},
    {-337, 0, 0, CZ, CQ},
    {-111, 0, 0, C2Z, CQ},
};

// Saturn, mean longitude [deg].
const SeriesTerm kSaturnMeanLongitude[] = {
    {0.007581f, 0, 0, S2V, ONE},
    {-0.007986f, 0, 0, SW, ONE},
    {-0.148811f, 0, 0, SZ, ONE},
    {-0.814181f, 0.018150f, -0.016714f, SV, ONE},
    {-0.010497f, 0.160906f, -0.004100f, CV, ONE},
    {-0.015208f, 0, 0, S3Z, ONE},
    {-0.006339f, 0, 0, S4Z, ONE},
    {-0.006244f, 0, 0, SQ, ONE},
    {-0.016500f, 0, 0, S2Z, SQ},
    {-0.040786f, 0, 0, S2Z, ONE},
    {0.008931f, 0.002728f, 0, SZ, SQ},
    {-0.005775f, 0, 0, S3Z, SQ},
    {0.081344f, 0.003206f, 0, CZ, SQ},
    {0.015019f, 0, 0, C2Z, SQ},
    {0.085581f, 0.002494f, 0, SZ, CQ},
    {0.014394f, 0, 0, C2Z, CQ},
    {0.025328f, -0.003117f, 0, CZ, CQ},
    {0.006319f, 0, 0, C3Z, CQ},
    {0.006369f, 0, 0, SZ, S2Q},
    {0.009156f, 0, 0, S2Z, S2Q},
    {0.007525f, 0, 0, S3P, S2Q},
    {-0.005236f, 0, 0, CZ, C2Q},
    {-0.007736f, 0, 0, C2Z, C2Q},
    {-0.007528f, 0, 0, C3P, C2Q},
};

// Saturn, eccentricity [1E-7].
const SeriesTerm kSaturnEccentricity[] = {
    {-7927, 2548, 91, SV, ONE},
    {13381, 1226, -253, CV, ONE},
    {248, -121, 0, S2V, ONE},
    {-305, -91, 0, C2V, ONE},
    {412, 0, 0, S2Z, ONE},
    {12415, 0, 0, SQ, ONE},
    {390, -617, 0, SZ, SQ},
    {165, -204, 0, S2Z, SQ},
    {26599, 0, 0, CZ, SQ},
    {-4687, 0, 0, C2Z, SQ},
    {-1870, 0, 0, C3Z, SQ},
    {-821, 0, 0, C4Z, SQ},
    {-377, 0, 0, C5Z, SQ},
    {497, 0, 0, C2P, SQ},
    {163, -611, 0, CQ, ONE},
    {-12696, 0, 0, SZ, CQ},
    {-4200, 0, 0, S2Z, CQ},
    {-1503, 0, 0, S3Z, CQ},
    {-619, 0, 0, S4Z, CQ},
    {-268, 0, 0, S5Z, CQ},
    {-282, -1306, 0, CZ, CQ},
    {-86, 230, 0, C2Z, CQ},
    {461, 0, 0, S2P, CQ},
    {-350, 0, 0, S2Q, ONE},
    {2211, -286, 0, SZ, S2Q},
    {-2208, 0, 0, S2Z, S2Q},
    {-568, 0, 0, S3Z, S2Q},
    {-346, 0, 0, S4Z, S2Q},
    {-2780, -222, 0, CZ, S2Q},
    {2022, 263, 0, C2Z, S2Q},
    {248, 0, 0, C3Z, S2Q},
    {242, 0, 0, S3P, S2Q},
    {467, 0, 0, C3P, S2Q},
    {-490, 0, 0, C2Q, ONE},
    {-2842, -279, 0, SZ, C2Q},
    {128, 226, 0, S2Z, C2Q},
    {224, 0, 0, S3Z, C2Q},
    {-1594, 282, 0, CZ, C2Q},
    {2162, -207, 0, C2Z, C2Q},
    {561, 0, 0, C3Z, C2Q},
    {343, 0, 0, C4Z, C2Q},
    {469, 0, 0, S3P, C2Q},
    {-242, 0, 0, C3P, C2Q},
    {-205, 0, 0, SZ, S3Q},
    {262, 0, 0, S3Z, S3Q},
    {208, 0, 0, CZ, C3Q},
    {-271, 0, 0, C3Z, C3Q},
    {-382, 0, 0, C3Z, S4Q},
    {-376, 0, 0, S3Z, C4Q},
};

// Saturn, q [deg].
const SeriesTerm kSaturnPerihelion[] = {
    {0.077108f, 0.007186f, -0.001533f, SV, ONE},
    {-0.007075f, 0, 0, SZ, ONE},
    {0.045803f, -0.014766f, -0.000536f, CV, ONE},
    {-0.072586f, 0, 0, CQ, ONE},
    {-0.075825f, 0, 0, SZ, SQ},
    {-0.024839f, 0, 0, S2Z, SQ},
    {-0.008631f, 0, 0, S3Z, SQ},
    {-0.150383f, 0, 0, CZ, CQ},
    {0.026897f, 0, 0, C2Z, CQ},
    {0.010053f, 0, 0, C3Z, CQ},
    {-0.013597f, -0.001719f, 0, SZ, S2Q},
    {0.011981f, 0, 0, S2Z, C2Q},
    {-0.007742f, 0.001517f, 0, CZ, S2Q},
    {0.013586f, -0.001375f, 0, C2Z, S2Q},
    {-0.013667f, 0.001239f, 0, SZ, C2Q},
    {0.014861f, 0.001136f, 0, CZ, C2Q},
    {-0.013064f, -0.001628f, 0, C2Z, C2Q},
};

// Saturn, semi-major axis [1E-6 AU].
const SeriesTerm kSaturnSemiMajorAxis[] = {
    {572, 0, 0, SV, ONE},
    {-1590, 0, 0, S2Z, CQ},
    {2933, 0, 0, CV, ONE},
    {-647, 0, 0, S3Z, CQ},
    {33629, 0, 0, CZ, ONE},
    {-344, 0, 0, S4Z, CQ},
    {-3081, 0, 0, C2Z, ONE},
    {2885, 0, 0, CZ, CQ},
    {-1423, 0, 0, C3Z, ONE},
    {2172, 102, 0, C2Z, CQ},
    {-671, 0, 0, C4Z, ONE},
    {296, 0, 0, C3Z, CQ},
    {-320, 0, 0, C5Z, ONE},
    {-267, 0, 0, S2Z, S2Q},
    {1098, 0, 0, SQ, ONE},
    {-778, 0, 0, CZ, S2Q},
    {-2812, 0, 0, SZ, SQ},
    {495, 0, 0, C2Z, S2Q},
    {688, 0, 0, S2Z, SQ},
    {250, 0, 0, C3Z, S2Q},
    {-393, 0, 0, S3Z, SQ},
    {-856, 0, 0, SZ, C2Q},
    {-228, 0, 0, S4Z, SQ},
    {441, 0, 0, S2Z, C2Q},
    {2138, 0, 0, CZ, SQ},
    {296, 0, 0, C2Z, C2Q},
    {-999, 0, 0, C2Z, SQ},
    {211, 0, 0, C3Z, C2Q},
    {-642, 0, 0, C3Z, SQ},
    {-427, 0, 0, SZ, S3Q},
    {-325, 0, 0, C4Z, SQ},
    {398, 0, 0, S3Z, S3Q},
    {-890, 0, 0, CQ, ONE},
    {344, 0, 0, CZ, C3Q},
    {2206, 0, 0, SZ, CQ},
    {-427, 0, 0, C3Z, C3Q},
};

// Saturn, heliocentric latitude [deg].
const SeriesTerm kSaturnLatitude[] = {
    {0.000747f, 0, 0, CZ, SQ},
    {0.001069f, 0, 0, CZ, CQ},
    {0.002108f, 0, 0, S2Z, S2Q},
    {0.001261f, 0, 0, C2Z, S2Q},
    {0.001236f, 0, 0, S2Z, C2Q},
    {-0.002075f, 0, 0, C2Z, C2Q},
};

// Time variable and trigonometric factors of the Jupiter and Saturn series.
struct OuterArguments {
  float upsilon;
  float factor[kFactorCount];
};

OuterArguments outerArguments(double t) {
  OuterArguments a{};
  a.upsilon = static_cast<float>(t / 5.0 + 0.1);
  const float p = static_cast<float>(reduceTurn(52.96910095 * t + 4.144730091));
  const float q = static_cast<float>(reduceTurn(21.32991028 * t + 4.64111805));
  const float s = static_cast<float>(reduceTurn(7.478171825 * t + 4.250176907));
  const float v = 5.0f * q - 2.0f * p;
  const float w = 2.0f * p - 6.0f * q + 3.0f * s;
  const float zeta = q - p;
  const float psi = s - q;
  float* f = a.factor;
  f[ONE] = 1.0f;
  f[SV] = std::sin(v);
  f[CV] = std::cos(v);
  f[S2V] = std::sin(2.0f * v);
  f[C2V] = std::cos(2.0f * v);
  f[SW] = std::sin(w);
  const Factor sinZeta[] = {SZ, S2Z, S3Z, S4Z, S5Z};
  const Factor cosZeta[] = {CZ, C2Z, C3Z, C4Z, C5Z};
  for (int m = 1; m <= 5; ++m) {
    f[sinZeta[m - 1]] = std::sin(static_cast<float>(m) * zeta);
    f[cosZeta[m - 1]] = std::cos(static_cast<float>(m) * zeta);
  }
  const Factor sinQ[] = {SQ, S2Q, S3Q, S4Q};
  const Factor cosQ[] = {CQ, C2Q, C3Q, C4Q};
  for (int m = 1; m <= 4; ++m) {
    f[sinQ[m - 1]] = std::sin(static_cast<float>(m) * q);
    f[cosQ[m - 1]] = std::cos(static_cast<float>(m) * q);
  }
  f[S2P] = std::sin(2.0f * psi);
  f[S3P] = std::sin(3.0f * psi);
  f[C2P] = std::cos(2.0f * psi);
  f[C3P] = std::cos(3.0f * psi);
  return a;
}

template <std::size_t N>
float seriesSum(const SeriesTerm (&terms)[N], const OuterArguments& a) {
  const float u = a.upsilon;
  float sum = 0.0f;
  for (const SeriesTerm& term : terms) {
    const float coefficient = term.c0 + term.c1 * u + term.c2 * u * u;
    sum += coefficient * a.factor[term.f] * a.factor[term.g];
  }
  return sum;
}

// The seven perturbed quantities of one planet; 0 where its theory has none.
struct Perturbations {
  float longitudeDeg = 0;      // dl [deg], heliocentric longitude
  float radius = 0;         // dr [AU]
  float meanLongitudeRad = 0;  // dL [rad]
  float meanAnomalyRad = 0;    // dM [rad]
  float eccentricity = 0;   // de
  float semiMajorAxis = 0;  // da [AU]
  float latitudeRad = 0;       // db [rad], heliocentric latitude
};

Perturbations venusPerturbations(double t, const Anomalies& m) {
  Perturbations d;
  const float argument = static_cast<float>(4.1406f + 2.6227f * t);
  d.meanLongitudeRad = 0.00077f * std::sin(argument) / kDegPerRad;
  d.meanAnomalyRad = d.meanLongitudeRad;
  d.longitudeDeg = periodicSum(kVenusLongitude, m);
  d.radius = periodicSum(kVenusRadius, m);
  return d;
}

Perturbations marsPerturbations(const Anomalies& m) {
  Perturbations d;
  const float a = 3.0f * m.jupiter - 8.0f * m.mars + 4.0f * m.sun;
  d.meanLongitudeRad = -(0.01133f * std::sin(a) + 0.00933f * std::cos(a)) / kDegPerRad;
  d.meanAnomalyRad = d.meanLongitudeRad;
  d.longitudeDeg = periodicSum(kMarsLongitude, m);
  d.radius = periodicSum(kMarsRadius, m);
  return d;
}

Perturbations jupiterPerturbations(double t, float eccentricity) {
  const OuterArguments a = outerArguments(t);
  Perturbations d;
  d.meanLongitudeRad = seriesSum(kJupiterMeanLongitude, a) / kDegPerRad;
  d.eccentricity = seriesSum(kJupiterEccentricity, a) * 1E-7f;
  const float q = seriesSum(kJupiterPerihelion, a);
  d.semiMajorAxis = seriesSum(kJupiterSemiMajorAxis, a) * 1E-6f;
  d.meanAnomalyRad = d.meanLongitudeRad - q / (eccentricity * kDegPerRad);
  return d;
}

Perturbations saturnPerturbations(double t, float eccentricity) {
  const OuterArguments a = outerArguments(t);
  Perturbations d;
  d.meanLongitudeRad = seriesSum(kSaturnMeanLongitude, a) / kDegPerRad;
  d.eccentricity = seriesSum(kSaturnEccentricity, a) * 1E-7f;
  const float q = seriesSum(kSaturnPerihelion, a);
  d.semiMajorAxis = seriesSum(kSaturnSemiMajorAxis, a) * 1E-6f;
  d.latitudeRad = seriesSum(kSaturnLatitude, a) / kDegPerRad;
  d.meanAnomalyRad = d.meanLongitudeRad - q / (eccentricity * kDegPerRad);
  return d;
}

// Heliocentric place of one pass of the light-time iteration.
struct HeliocentricPlace {
  float radius;     // r [AU]
  float latitudeRad;   // b [rad]
  float longitudeRad;  // l [rad]
  float projected;  // rho = r cos b [AU]
  float distance;   // Delta [AU]
};

}  // namespace

float arcsinSafe(float x) {
  // The square root is kept at 0 beyond |x| = 1 so that no NaN can come out.
  const float c = 1.0f - x * x;
  return std::atan(x / (std::sqrt(c > 0.0f ? c : 0.0f) + 9.999999E-21f));
}

double reduceTurn(double x) {
  return x - 6.283185308 * floorInt(x / 6.283185308);
}

namespace {

// What the planets share at one instant: the elements of all four (their mean
// anomalies enter the perturbations), the Sun and the nutation in longitude.
struct PlanetInstant {
  double t = 0;  // [Julian centuries] from 1900 January 0.5
  Elements el[kPlanetCount];
  SunState sun;
  float deltaPsiDeg = 0;  // [deg] nutation in longitude
};

PlanetInstant planetInstant(const TimeQuantities& tq) {
  PlanetInstant in;
  in.t = tq.t1900;
  for (int p = 0; p < kPlanetCount; ++p) in.el[p] = elementsOfDate(kElements[p], in.t);
  in.sun = sunPosition(in.t);
  in.deltaPsiDeg = nutation(tq.jd).deltaPsiDeg;
  return in;
}

bool placeable(const TimeQuantities& tq) {
  return std::isfinite(tq.t1900) && std::isfinite(tq.jd);
}

PlanetPosition planetAt(Planet planet, const PlanetInstant& in) {
  PlanetPosition result;
  const int index = planetIndex(planet);
  const double t = in.t;
  const Elements* el = in.el;
  const Elements& own = el[index];

  // 1. The elements and the Sun of the instant; the Earth's heliocentric
  //    longitude is opposite the Sun.
  const SunState& sun = in.sun;
  const float sunRadius = sun.radius;  // R [AU]
  const float earthLongitude = sun.longitudeRad + kPi;  // LE [rad]

  const float inclination = own.inclination / kDegPerRad;  // i [rad]
  const float node = own.nodeDeg / kDegPerRad;                // Omega [rad]
  const float perihelion = own.perihelion / kDegPerRad;    // varpi [rad]

  // 2. Two passes: the second with the light time of the first.
  float lightTime = 0.0f;  // tau [days]
  HeliocentricPlace h{};
  for (int pass = 0; pass < 2; ++pass) {
    float anomaly[kPlanetCount];
    for (int p = 0; p < kPlanetCount; ++p) {
      anomaly[p] = (el[p].meanLongitudeDeg - el[p].perihelion - el[p].dailyMotion * lightTime) /
                   kDegPerRad;
    }
    const Anomalies m{sun.meanAnomalyRad, anomaly[0], anomaly[1], anomaly[2]};

    Perturbations d;
    switch (planet) {
      case Planet::Venus: d = venusPerturbations(t, m); break;
      case Planet::Mars: d = marsPerturbations(m); break;
      case Planet::Jupiter: d = jupiterPerturbations(t, own.eccentricity); break;
      case Planet::Saturn: d = saturnPerturbations(t, own.eccentricity); break;
    }

    const float e = own.eccentricity + d.eccentricity;
    const float nu = solveKepler(anomaly[index] + d.meanAnomalyRad, e).trueAnomalyRad;
    float r = (own.semiMajorAxis + d.semiMajorAxis) * (1.0f - e * e) / (1.0f + e * std::cos(nu));
    r = r + d.radius;
    const float w = nu + perihelion + (d.meanLongitudeRad - d.meanAnomalyRad) - node;
    const float sinW = std::sin(w);
    const float cosW = std::cos(w);
    const float b = arcsinSafe(std::sin(inclination) * sinW) + d.latitudeRad;
    float l = std::atan(std::cos(inclination) * sinW / cosW) + node + d.longitudeDeg / kDegPerRad;
    if (cosW < 0.0f) l += kPi;
    if (l > kTwoPi) l -= kTwoPi;  // l is not raised when it falls below 0
    const float rho = r * std::cos(b);
    const float distance =
        std::sqrt(sunRadius * sunRadius + r * r -
                  2.0f * sunRadius * r * std::cos(b) * std::cos(l - earthLongitude));
    lightTime = 0.005775518f * distance;
    h = HeliocentricPlace{r, b, l, rho, distance};
  }

  // 3. Geometric geocentric longitude.
  const float elongation = h.longitudeRad - earthLongitude;  // l - LE [rad]
  const float sinE = std::sin(elongation);
  const float cosE = std::cos(elongation);
  float lambda;
  if (planet == Planet::Venus) {
    lambda = earthLongitude + kPi +
             std::atan(-h.projected * sinE / (sunRadius - h.projected * cosE));
  } else {
    lambda = h.longitudeRad + std::atan(sunRadius * sinE / (h.projected - sunRadius * cosE));
  }
  lambda = reduceAngle(lambda, kTwoPi, RangePolicy::ZeroToTurnInclusive);

  // 4. Geocentric latitude from the geometric longitude (the nutation must not
  //    enter the quotient: near opposition and conjunction both sines are small
  //    and it would be magnified). In line with the Sun and the Earth the quotient
  //    has no value, and within about 6 deg of that line it loses its digits in
  //    single precision; there the distance projected on the ecliptic gives the
  //    same latitude directly (the limit of the quotient).
  float beta;
  const float height = h.radius * std::sin(h.latitudeRad);  // r sin b [AU]
  if (std::fabs(sinE) >= kQuotientLimit) {
    beta = std::atan(height * std::sin(lambda - h.longitudeRad) / (sunRadius * sinE));
  } else {
    const float projectedDistance =
        std::sqrt(h.projected * h.projected + sunRadius * sunRadius -
                  2.0f * h.projected * sunRadius * cosE);
    beta = std::atan(height / projectedDistance);
  }

  // 5. Nutation in longitude.
  lambda = lambda + in.deltaPsiDeg / kDegPerRad;

  // 6. Annual aberration.
  const float theta = kPi - lambda + earthLongitude;
  const float aberration = 9.9387E-5f;
  lambda = lambda - aberration * std::cos(theta) / std::cos(beta);
  beta = beta - aberration * std::sin(beta) * std::sin(theta);

  // 7. Degrees, kept within 0..360 after the nutation and aberration.
  float longitudeDeg = lambda * kDegPerRad;
  longitudeDeg = reduceAngle(longitudeDeg, 360.0f, RangePolicy::ZeroToTurnExclusive);

  result.longitudeDeg = longitudeDeg;
  result.latitudeRad = beta;
  result.radius = h.radius;
  result.distance = h.distance;
  result.heliocentricLongitudeRad = h.longitudeRad;
  return result;
}

}  // namespace

PlanetPosition planetPosition(Planet planet, const TimeQuantities& tq) {
  const int index = planetIndex(planet);
  if (index < 0 || index >= kPlanetCount || !placeable(tq)) return PlanetPosition{};
  return planetAt(planet, planetInstant(tq));
}

std::array<PlanetPosition, 4> planetPositions(const TimeQuantities& tq) {
  std::array<PlanetPosition, 4> all{};
  if (!placeable(tq)) return all;
  const PlanetInstant in = planetInstant(tq);
  for (Planet planet : kPlanets) all[static_cast<std::size_t>(planetIndex(planet))] = planetAt(planet, in);
  return all;
}

BodyPosition planetBodyPosition(Planet planet, const TimeQuantities& t) {
  const PlanetPosition p = planetPosition(planet, t);
  return bodyAt(eclipticToEquatorial(p.longitudeDeg, p.latitudeRad, t.jd, nutation(t.jd).deltaEpsDeg));
}

}  // namespace nav
