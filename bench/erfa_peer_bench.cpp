// A peer for the speed of QUENDRA's pass over its 294 bodies: the same job
// done with ERFA, a fundamental-astronomy library (built only where
// liberfa-dev is found). For the instant and position of the search
// benchmarks (1992 March 15, 0 h UTC, 40 N 70 W): the astrometry of the
// instant, then for each of the 290 catalogue stars its apparent place
// (ICRS to CIRS: light deflection, aberration, precession-nutation) and its
// observed altitude and azimuth without refraction, then the same for Venus,
// Mars, Jupiter and Saturn placed by ERFA's own planetary theory (geometric
// geocentric place, no light time). Two versions: with the astrometry of the
// instant in the pass, and (the peer of the suite's passes) without it. ERFA
// does far more per body than the suite (double precision, nutation,
// aberration, polar motion), so the ratio measures the suite's pass against a
// precise one, not like against like. Beside them, the lean pass: the same 294
// results as the suite computes them (mean places of the date, no aberration,
// no nutation), by the fewest ERFA calls; the suite's ratios are taken
// against that one.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>

#include "catalogue.h"
#include "star_file.h"

namespace {

struct IcrsPlace {
  double raRad, decRad;
};

// The J2000.0 catalogue places of QUENDRA's copy, in double.
std::vector<IcrsPlace> catalogueIcrs() {
  std::vector<IcrsPlace> places;
  for (nav::BodyNumber n = 1; n <= nav::kLastStar; ++n) {
    const nav::CatalogueRow r = nav::catalogueRow(nav::kQuendraStars, n);
    const double hours = r.raHours + r.raMinutes / 60.0 + r.raSeconds / 3600.0;
    const double degrees = r.decDegrees + r.decMinutes / 60.0 + r.decSeconds / 3600.0;
    places.push_back({hours * 15.0 * ERFA_DD2R, degrees * ERFA_DD2R});
  }
  return places;
}

// Altitude plus azimuth [rad] of an ICRS (or astrometric) place, by ERFA's
// quickest road: the star-independent astrometry already made, no proper
// motion or parallax.
double observed(double ra, double dec, eraASTROM& astrom) {
  double ri = 0, di = 0;
  eraAtciqz(ra, dec, &astrom, &ri, &di);  // no proper motion, as in the catalogue
  double azimuth = 0, zenithDistance = 0, hourAngle = 0, decOb = 0, raOb = 0;
  eraAtioq(ri, di, &astrom, &azimuth, &zenithDistance, &hourAngle, &decOb, &raOb);
  return ERFA_DPI / 2 - zenithDistance + azimuth;
}

// The instant and position of the search benchmarks, as ERFA takes them.
struct ErfaInstant {
  double utc1 = 0, utc2 = 0, tt1 = 0, tt2 = 0;
  double longitudeRad = -70.0 * ERFA_DD2R, latitudeRad = 40.0 * ERFA_DD2R;

  ErfaInstant() {
    eraDtf2d("UTC", 1992, 3, 15, 0, 0, 0.0, &utc1, &utc2);
    double tai1 = 0, tai2 = 0;
    eraUtctai(utc1, utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
  }

  // The astrometry of the instant and position (precession-nutation, the
  // Earth's place and velocity, the Earth's rotation), no refraction.
  eraASTROM astrometry() const {
    eraASTROM astrom;
    double eo = 0;
    eraApco13(utc1, utc2, 0.0, longitudeRad, latitudeRad, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.55,
              &astrom, &eo);
    return astrom;
  }
};

// The bodies' part of the pass: the 290 stars and the four planets.
double bodiesPass(const std::vector<IcrsPlace>& stars, const ErfaInstant& when,
                  eraASTROM& astrom) {
  const int planets[] = {2, 4, 5, 6};  // Venus, Mars, Jupiter, Saturn
  double sum = 0;
  for (const IcrsPlace& s : stars) sum += observed(s.raRad, s.decRad, astrom);
  double earthHelio[2][3], earthBary[2][3];
  eraEpv00(when.tt1, when.tt2, earthHelio, earthBary);
  for (int np : planets) {
    double pv[2][3], geocentric[3], ra = 0, dec = 0;
    eraPlan94(when.tt1, when.tt2, np, pv);
    for (int k = 0; k < 3; ++k) geocentric[k] = pv[0][k] - earthHelio[0][k];
    eraC2s(geocentric, &ra, &dec);
    sum += observed(eraAnp(ra), dec, astrom);
  }
  return sum;
}

}  // namespace

// The whole job for one instant: the astrometry of the instant (IAU 2006/2000A
// precession-nutation, most of the time), then every body.
static void BM_ErfaHorizonAll294BodiesWithAstrometry(benchmark::State& state) {
  const std::vector<IcrsPlace> stars = catalogueIcrs();
  const ErfaInstant when;
  for (auto _ : state) {
    eraASTROM astrom = when.astrometry();
    benchmark::DoNotOptimize(bodiesPass(stars, when, astrom));
  }
}
BENCHMARK(BM_ErfaHorizonAll294BodiesWithAstrometry)->Unit(benchmark::kMicrosecond);

// The full astrometric pass with the astrometry of the instant made before,
// as the suite's time quantities are, and the bodies in the pass.
static void BM_ErfaHorizonAll294Bodies(benchmark::State& state) {
  const std::vector<IcrsPlace> stars = catalogueIcrs();
  const ErfaInstant when;
  eraASTROM astrom = when.astrometry();
  for (auto _ : state) benchmark::DoNotOptimize(bodiesPass(stars, when, astrom));
}
BENCHMARK(BM_ErfaHorizonAll294Bodies)->Unit(benchmark::kMicrosecond);

namespace {

// The lean pass for one instant, everything in it: per instant the bias and
// precession matrix and the mean sidereal time; per star its J2000 unit
// vector carried to the mean equator of the date and back to angles, then
// altitude and azimuth from the hour angle; the Earth's place once and each
// planet's heliocentric place (no light time), the geocentric vector carried
// the same way.
double leanPass(const std::vector<IcrsPlace>& stars, const ErfaInstant& when) {
  double rbp[3][3];
  eraPmat06(when.tt1, when.tt2, rbp);
  const double localSiderealRad = eraGmst06(when.utc1, when.utc2, when.tt1, when.tt2) +
                                  when.longitudeRad;  // UT1 taken as UTC
  double sum = 0;
  const auto addBody = [&](double icrs[3]) {
    double ofDate[3], ra = 0, dec = 0, azimuth = 0, altitude = 0;
    eraRxp(rbp, icrs, ofDate);
    eraC2s(ofDate, &ra, &dec);
    eraHd2ae(localSiderealRad - ra, dec, when.latitudeRad, &azimuth, &altitude);
    sum += altitude + azimuth;
  };
  for (const IcrsPlace& s : stars) {
    double unit[3];
    eraS2c(s.raRad, s.decRad, unit);
    addBody(unit);
  }
  const int planets[] = {2, 4, 5, 6};  // Venus, Mars, Jupiter, Saturn
  double earthHelio[2][3], earthBary[2][3];
  eraEpv00(when.tt1, when.tt2, earthHelio, earthBary);
  for (int np : planets) {
    double pv[2][3], geocentric[3];
    eraPlan94(when.tt1, when.tt2, np, pv);
    for (int k = 0; k < 3; ++k) geocentric[k] = pv[0][k] - earthHelio[0][k];
    addBody(geocentric);
  }
  return sum;
}

}  // namespace

// The lean ERFA pass: what the suite's 294 results need and no more. The
// ratios of the suite's passes are taken against this one.
static void BM_ErfaLeanHorizonAll294Bodies(benchmark::State& state) {
  const std::vector<IcrsPlace> stars = catalogueIcrs();
  const ErfaInstant when;
  for (auto _ : state) benchmark::DoNotOptimize(leanPass(stars, when));
}
BENCHMARK(BM_ErfaLeanHorizonAll294Bodies)->Unit(benchmark::kMicrosecond);
