#include "precise_ephemeris.h"

#include <cmath>

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include "delta_t.h"
#include "space_motion.h"

namespace nav {

namespace {

constexpr double kDegPerRadian = 180.0 / ERFA_DPI;
constexpr double kRadPerMas = ERFA_DAS2R / 1000.0;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;
constexpr double kLightDaysPerAu = ERFA_AULT / ERFA_DAYSEC;
constexpr double kMoonMeanDistanceKm = 384400.0;
constexpr double kLunarSeriesCutRad = 1e-8;

// An apparent direction on the intermediate frame as SHA and declination.
EquatorialPlace placeOfIntermediate(double direction[3], const PreciseFrame& frame) {
  double ra = 0, dec = 0;
  eraC2s(direction, &ra, &dec);
  return EquatorialPlace{.shaDeg = shaFromIntermediate(ra, frame),
                         .declinationRad = static_cast<float>(dec)};
}

// A direction in the ICRS (light time and any deflection and aberration
// applied) turned onto the intermediate frame of the date.
EquatorialPlace placeOfGcrsDirection(double direction[3], const PreciseFrame& frame) {
  eraASTROM a = frame.astrom;
  double intermediate[3];
  eraRxp(a.bpn, direction, intermediate);
  return placeOfIntermediate(intermediate, frame);
}

// A planet's heliocentric place [AU] on the J2000 equator (VSOP87).
void planetHeliocentric(Planet planet, double ttJd, double out[3]) {
  ln_rect_posn p{};
  switch (planet) {
    case Planet::Venus: ln_get_venus_rect_helio(ttJd, &p); break;
    case Planet::Mars: ln_get_mars_rect_helio(ttJd, &p); break;
    case Planet::Jupiter: ln_get_jupiter_rect_helio(ttJd, &p); break;
    case Planet::Saturn: ln_get_saturn_rect_helio(ttJd, &p); break;
  }
  out[0] = p.X;
  out[1] = p.Y;
  out[2] = p.Z;
}

}  // namespace

PreciseFrame preciseFrame(double ut1Jd) {
  PreciseFrame f;
  f.ut1Jd = ut1Jd;
  f.deltaTSeconds = observedDeltaTSeconds(decimalYearOfJulianDay(ut1Jd));
  f.ttJd = ut1Jd + f.deltaTSeconds / ERFA_DAYSEC;
  // The two-part dates keep the fraction of the day to the microsecond.
  const double whole = std::floor(ut1Jd);
  eraApci13(whole, f.ttJd - whole, &f.astrom, &f.equationOfOriginsRad);
  const double gast = eraAnp(eraEra00(whole, ut1Jd - whole) - f.equationOfOriginsRad);
  f.ghaAriesDeg = static_cast<float>(gast * kDegPerRadian);
  if (f.ghaAriesDeg >= 360.0f) f.ghaAriesDeg = 0.0f;
  return f;
}

float shaFromIntermediate(double intermediateRaRad, const PreciseFrame& frame) {
  const double raTrue = eraAnp(intermediateRaRad - frame.equationOfOriginsRad);
  float sha = static_cast<float>(eraAnp(-raTrue) * kDegPerRadian);
  return sha >= 360.0f ? 0.0f : sha;
}

EquatorialPlace preciseSunPlace(const PreciseFrame& frame) {
  // The Sun seen from the Earth: the Earth's heliocentric direction turned
  // round; over the 8 minutes of light time the Sun itself moves a few km.
  eraASTROM a = frame.astrom;
  double toSun[3] = {-a.eh[0], -a.eh[1], -a.eh[2]};
  double apparent[3];
  eraAb(toSun, a.v, a.em, a.bm1, apparent);
  return placeOfGcrsDirection(apparent, frame);
}

EquatorialPlace preciseMoonPlace(const PreciseFrame& frame) {
  // Geocentric on the J2000 ecliptic [km], at the time the light left: the
  // light time of the mean distance, 1.28 s, is within 0.07 s of the true one
  // (0.04" of the Moon's motion). The series are cut at terms of 1e-8 rad
  // (within 0.05" of the whole theory, at a twelfth of its cost).
  ln_rect_posn m{};
  ln_get_lunar_geo_posn(frame.ttJd - kMoonMeanDistanceKm / kKmPerAu * kLightDaysPerAu, &m,
                        kLunarSeriesCutRad);
  double ecliptic[3] = {m.X, m.Y, m.Z};
  double toEcliptic[3][3], icrs[3];
  eraEcm06(ERFA_DJ00, 0.0, toEcliptic);  // ICRS to the J2000 ecliptic (bias included)
  eraTrxp(toEcliptic, ecliptic, icrs);
  double distanceKm = 0, direction[3];
  eraPn(icrs, &distanceKm, direction);
  return placeOfGcrsDirection(direction, frame);
}

EquatorialPlace precisePlanetPlace(Planet planet, const PreciseFrame& frame) {
  eraASTROM a = frame.astrom;
  double earth[3], helio[3], geo[3];
  eraSxp(a.em, a.eh, earth);
  // Light time: the planet where it was when the light left it. A second
  // round would move it by its motion in a tenth of a second at most.
  double lightDays = 0;
  for (int i = 0; i < 2; ++i) {
    planetHeliocentric(planet, frame.ttJd - lightDays, helio);
    eraPmp(helio, earth, geo);
    lightDays = eraPm(geo) * kLightDaysPerAu;
  }
  double distance = 0, direction[3], fromSun[3], deflected[3], apparent[3];
  eraPn(geo, &distance, direction);
  double helioDistance = 0;
  eraPn(helio, &helioDistance, fromSun);
  eraLd(1.0, direction, fromSun, a.eh, a.em, 1e-6, deflected);
  eraAb(deflected, a.v, a.em, a.bm1, apparent);
  return placeOfGcrsDirection(apparent, frame);
}

EquatorialPlace preciseStarPlace(int row, const PreciseFrame& frame) {
  const StarSpaceMotion& s = kStarSpaceMotion[row - 1];
  const double dec = s.decDeg / kDegPerRadian;
  const double parallaxArcsec = s.parallaxMas > 0 ? s.parallaxMas / 1000.0 : 0.0;
  eraASTROM a = frame.astrom;
  double ri = 0, di = 0;
  eraAtciq(s.raDeg / kDegPerRadian, dec, s.pmRaCosDecMasYr * kRadPerMas / std::cos(dec),
           s.pmDecMasYr * kRadPerMas, parallaxArcsec, 0.0, &a, &ri, &di);
  return EquatorialPlace{.shaDeg = shaFromIntermediate(ri, frame),
                         .declinationRad = static_cast<float>(di)};
}

}  // namespace nav
