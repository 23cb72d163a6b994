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
  p.declination = std::asin(sinDec);

  const float y = std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps);
  const float x = std::cos(lambda);
  // x = 0 (longitude 90 or 270): the arc tangent of +-infinity, 90 or 270.
  float alpha = std::atan(y / x) * kDegPerRad;
  if (x < 0.0f) alpha += 180.0f;
  alpha = boundTurns(alpha, 360.0f);
  while (alpha > 360.0f) alpha -= 360.0f;
  while (alpha < 0.0f) alpha += 360.0f;
  p.sha = 360.0f - alpha;
  return p;
}

// Below this cosine of the altitude (0.02 arc-second from the zenith or nadir)
// the body counts as in the zenith or nadir, where the azimuth has no value:
// there the cosine of the azimuth is a quotient of two rounding errors.
constexpr double kZenithCosine = 1.0e-7;

// Hour angles by whole turns; the altitude and the cosine of the azimuth angle
// are formed in double from the single-precision declination, latitude and LHA
// and stored in single. In single precision a body on the meridian gives a
// cosine a unit of the last place inside -1 or +1, which misses the clamp and
// turns the azimuth angle 180 into about 179.97 (or 0 into 0.03); in double
// it rounds to -1 or +1 exactly. Zenith and nadir (no azimuth): Z = 180, so
// that Zn = 180 at LHA 0, as for a body on the meridian south of the observer.
// No NaN can come out: the sine of the altitude and the cosine of the azimuth
// are clamped to -1..+1 before their inverse is taken.
HorizonCoordinates horizonCoordinates(const BodyPosition& body, float ghaAries,
                                      float latitudeDeg, float longitudeDeg) {
  HorizonCoordinates h;
  float gha = boundTurns(ghaAries + body.sha, 360.0f);
  while (gha > 360.0f) gha -= 360.0f;
  while (gha < 0.0f) gha += 360.0f;
  float lha = boundTurns(gha + longitudeDeg, 360.0f);
  while (lha < 0.0f) lha += 360.0f;
  while (lha > 360.0f) lha -= 360.0f;
  h.gha = gha;
  h.lha = lha;

  const double dec = body.declination;
  const double phi = static_cast<float>(latitudeDeg / kDegPerRad);
  const double lhaRad = static_cast<float>(lha / kDegPerRad);
  const double sinDec = std::sin(dec);
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);

  double sinHc = sinDec * sinPhi + std::cos(dec) * cosPhi * std::cos(lhaRad);
  if (sinHc > 1.0) sinHc = 1.0;
  if (sinHc < -1.0) sinHc = -1.0;
  if (std::isnan(sinHc)) sinHc = 0.0;
  const double hcRad = std::asin(sinHc);
  h.hc = static_cast<float>(hcRad * kDegPerRad);

  const double cosHc = std::cos(hcRad);
  const double denominator = cosHc * cosPhi;
  float z = 180.0f;  // zenith or nadir
  if (cosHc >= kZenithCosine && denominator != 0.0) {
    float c = static_cast<float>((sinDec - sinPhi * sinHc) / denominator);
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
  h.z = z;
  h.zn = lha < 180.0f ? 360.0f - z : z;  // east of the meridian, and LHA 180: Z
  return h;
}

float signedIntercept(float hoDeg, float hcDeg) {
  const float d = std::fabs(hoDeg - hcDeg) * 60.0f;  // [nautical miles]
  return hoDeg >= hcDeg ? d / 60.0f : -d / 60.0f;
}

}  // namespace nav
