// The precise ephemeris against an independent reference: apparent geocentric
// places and Greenwich apparent sidereal time from PyEphem, and TALVORIN's
// printed Hc in its precise mode against Hc worked out from them. Every
// expected value below was computed by tests/reference/precise_reference.py
// with PyEphem alone (g_ra, g_dec of the date; the GMT taken as UT with
// PyEphem's own Delta T, which agrees with the observed table within 0.6 s at
// these instants); none comes from this program. ANKAA (14) is among the stars
// because its row's space motion is mended to the Hipparcos catalogue's: with
// the values it carried its place was 4" to 6" off.
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "body_place.h"
#include "delta_t.h"
#include "identify.h"
#include "program.h"
#include "scratch_directory.h"
#include "screen.h"
#include "session_run.h"
#include "star_file.h"
#include "quendra_session.h"
#include "talvorin_session.h"

using namespace nav;

namespace {

struct Reference {
  int year, month, day, hour, minute, second;
  const char* body;  // "GAST", "SUN", "MOON", a planet's name, or "STAR n"
  double raDeg, decDeg;  // apparent geocentric [deg] (GAST [deg] in raDeg)
  int latDeg, lonDeg;    // a position where the body stands about 54 deg up
  double hcDeg, znDeg;   // Hc and Zn there
};

// clang-format off
const Reference kReference[] = {
    // 1957/6/10 04:00:00 UT (Delta T 31.89 s)
    {1957, 6, 10, 4, 0, 0, "GAST", 318.2469996, 0, 0, 0, 0, 0},
    {1957, 6, 10, 4, 0, 0, "SUN", 78.0457416, 22.9879204, -7, 140, 54.08845, 327.181},
    {1957, 6, 10, 4, 0, 0, "MOON", 229.2277512, -17.9834822, 12, -69, 54.09153, 213.723},
    {1957, 6, 10, 4, 0, 0, "VENUS", 94.3907939, 24.3164513, -6, 156, 54.03440, 328.195},
    {1957, 6, 10, 4, 0, 0, "MARS", 114.9453678, 22.7506915, -7, 177, 54.22629, 326.815},
    {1957, 6, 10, 4, 0, 0, "JUPITER", 173.6950150, 4.1812898, -26, -125, 54.36558, 325.048},
    {1957, 6, 10, 4, 0, 0, "SATURN", 249.0767714, -20.1792430, 10, -49, 53.87845, 213.300},
    {1957, 6, 10, 4, 0, 0, "STAR 14", 6.0449839, -42.5328446, -13, 68, 55.68008, 206.830},
    {1957, 6, 10, 4, 0, 0, "STAR 16", 213.4363344, 19.4040397, -11, -85, 53.87016, 327.170},
    {1957, 6, 10, 4, 0, 0, "STAR 49", 219.1925588, -60.6603298, -31, -79, 57.51249, 198.229},
    {1957, 6, 10, 4, 0, 0, "STAR 53", 100.8157009, -16.6593367, 13, 163, 54.12130, 214.794},
    {1957, 6, 10, 4, 0, 0, "STAR 58", 28.3849488, 89.0612426, 59, 90, 59.88139, 359.364},
    // 1988/12/21 22:30:00 UT (Delta T 56.29 s)
    {1988, 12, 21, 22, 30, 0, "GAST", 68.2058118, 0, 0, 0, 0, 0},
    {1988, 12, 21, 22, 30, 0, "SUN", 270.3253880, -23.4423385, 7, -138, 53.88838, 211.963},
    {1988, 12, 21, 22, 30, 0, "MOON", 72.2018114, 27.4740271, -3, 24, 53.94043, 328.961},
    {1988, 12, 21, 22, 30, 0, "VENUS", 243.5247405, -19.9897569, 10, -165, 54.29672, 212.842},
    {1988, 12, 21, 22, 30, 0, "MARS", 13.9360860, 6.2895995, -24, -34, 53.82847, 324.306},
    {1988, 12, 21, 22, 30, 0, "JUPITER", 55.4850810, 18.6955480, -11, 7, 54.50182, 326.602},
    {1988, 12, 21, 22, 30, 0, "SATURN", 274.7718639, -22.6412253, 7, -133, 54.24244, 213.464},
    {1988, 12, 21, 22, 30, 0, "STAR 14", 6.4393659, -42.3688249, -12, -42, 55.10562, 205.898},
    {1988, 12, 21, 22, 30, 0, "STAR 16", 213.7882428, 19.2361554, -11, 166, 53.68079, 326.212},
    {1988, 12, 21, 22, 30, 0, "STAR 49", 219.7055102, -60.7863532, -31, 171, 57.55286, 197.678},
    {1988, 12, 21, 22, 30, 0, "STAR 53", 101.1727730, -16.6981488, 13, 53, 54.30942, 214.223},
    {1988, 12, 21, 22, 30, 0, "STAR 58", 35.1877544, 89.2212700, 59, -13, 59.73063, 359.471},
    // 2016/3/5 09:15:00 UT (Delta T 68.19 s)
    {2016, 3, 5, 9, 15, 0, "GAST", 302.3019442, 0, 0, 0, 0, 0},
    {2016, 3, 5, 9, 15, 0, "SUN", 346.4017746, -5.8189545, 24, 64, 54.42273, 215.594},
    {2016, 3, 5, 9, 15, 0, "MOON", 297.0845318, -16.6432884, 13, 15, 54.25291, 214.525},
    {2016, 3, 5, 9, 15, 0, "VENUS", 323.9399469, -15.1986003, 15, 42, 53.71085, 214.564},
    {2016, 3, 5, 9, 15, 0, "MARS", 237.8305950, -18.8411527, 11, -44, 53.97276, 214.247},
    {2016, 3, 5, 9, 15, 0, "JUPITER", 170.1946612, 5.8216715, -24, -112, 54.30992, 324.110},
    {2016, 3, 5, 9, 15, 0, "SATURN", 255.0642910, -21.0014901, 9, -27, 54.00700, 213.333},
    {2016, 3, 5, 9, 15, 0, "STAR 14", 6.7611936, -42.2216548, -12, 84, 55.32213, 205.808},
    {2016, 3, 5, 9, 15, 0, "STAR 16", 214.1022710, 19.0968660, -11, -68, 53.91329, 326.361},
    {2016, 3, 5, 9, 15, 0, "STAR 49", 220.1878249, -60.8962350, -31, -62, 57.29900, 198.035},
    {2016, 3, 5, 9, 15, 0, "STAR 53", 101.4678152, -16.7451197, 13, 179, 54.37939, 213.908},
    {2016, 3, 5, 9, 15, 0, "STAR 58", 42.8719056, 89.3354280, 59, 121, 59.62197, 359.541},
};
// clang-format on

TimeQuantities timeOf(const Reference& r) {
  CalendarInstant instant;
  instant.month = static_cast<float>(r.month);
  instant.day = static_cast<float>(r.day);
  instant.year = static_cast<float>(r.year);
  instant.hour = static_cast<float>(r.hour);
  instant.minute = static_cast<float>(r.minute);
  instant.second = static_cast<float>(r.second);
  return timeQuantitiesAt(instant);
}

EphemerisBody ephemerisBodyOf(const std::string& name) {
  if (name == "SUN") return {.kind = EphemerisBodyKind::Sun};
  if (name == "MOON") return {.kind = EphemerisBodyKind::Moon};
  if (name.rfind("STAR ", 0) == 0) return {.kind = EphemerisBodyKind::Star, .number = std::stoi(name.substr(5))};
  for (Planet p : kPlanets)
    if (name == planetName(p)) return {.kind = EphemerisBodyKind::Planet, .number = bodyNumber(p)};
  ADD_FAILURE() << "no body " << name;
  return {};
}

double arcsecondsBetween(double aDeg, double bDeg) {
  return std::remainder(aDeg - bDeg, 360.0) * 3600.0;
}

}  // namespace

TEST(PreciseEphemeris, PlacesAndSiderealTimeAgreeWithTheReference) {
  // The reference's own error is under 1" for these bodies; the Moon's place
  // moves 0.5" with each second of Delta T, so it is allowed 3", the rest 2".
  for (const Reference& r : kReference) {
    SCOPED_TRACE(std::to_string(r.year) + " " + r.body);
    const SkyInstant instant = skyInstant(Ephemeris::Precise, timeOf(r));
    if (std::string(r.body) == "GAST") {
      EXPECT_NEAR(arcsecondsBetween(instant.ghaAriesDeg, r.raDeg), 0.0, 0.3);
      continue;
    }
    const BodyPosition p = bodyPlace(instant, ephemerisBodyOf(r.body));
    const double decDeg = p.declinationRad * 180.0 / M_PI;
    const double tolerance = std::string(r.body) == "MOON" ? 3.0 : 2.0;
    EXPECT_NEAR(arcsecondsBetween(360.0 - p.shaDeg, r.raDeg) * std::cos(r.decDeg * M_PI / 180.0),
                0.0, tolerance);
    EXPECT_NEAR((decDeg - r.decDeg) * 3600.0, 0.0, tolerance);
  }
}

TEST(PreciseEphemeris, TheSunAndMoonKeepTheirSemiDiameterAndParallax) {
  // Only the place changes: the sight corrections take the semi-diameter and
  // the horizontal parallax of the short theories in both modes.
  const TimeQuantities t = timeOf(kReference[0]);
  for (EphemerisBodyKind kind : {EphemerisBodyKind::Sun, EphemerisBodyKind::Moon}) {
    const BodyPosition shortPlace = bodyPlace(skyInstant(Ephemeris::Short, t), {.kind = kind});
    const BodyPosition precise = bodyPlace(skyInstant(Ephemeris::Precise, t), {.kind = kind});
    EXPECT_EQ(precise.semiDiameterDeg, shortPlace.semiDiameterDeg);
    EXPECT_EQ(precise.horizontalParallaxDeg, shortPlace.horizontalParallaxDeg);
    EXPECT_GT(precise.semiDiameterDeg, 0.2f);
  }
}

namespace {

int preciseTalvorin(Console& c) { return talvorinSession(c, Ephemeris::Precise); }
int preciseQuendra(Console& c) { return quendraSession(c, Ephemeris::Precise); }

// The replies of one sight of the row's body up to its result line, then no
// intercept, no more bodies, and the end confirmed.
std::string sightReplies(const Reference& r) {
  auto line = [](int v) { return std::to_string(v) + "\n"; };
  std::string s = "Y\n" + line(r.month) + line(r.day) + line(r.year) + line(r.latDeg) + "0\n" +
                  line(r.lonDeg) + "0\n" + line(r.hour) + line(r.minute) + line(r.second);
  const std::string name = r.body;
  if (name == "SUN") return s + "1\nN\nN\nY\n";
  if (name == "MOON") return s + "2\nN\nN\nY\n";
  if (name.rfind("STAR ", 0) == 0) {
    s += "3\n" + name.substr(5) + "\n";
    if (name == "STAR 58") s += "OP\n";  // Polaris for a line of position
    return s + "N\nN\nY\n";
  }
  return s + "4\n" + std::to_string(ephemerisBodyOf(name).number) + "\nN\nN\nY\n";
}

}  // namespace

TEST(PreciseEphemeris, TalvorinHcWithinATenthOfAMinute) {
  // The printed Hc (degrees and minutes) and Zn (whole degrees) of every body
  // of the table: Sun, Moon, four planets, four stars, at three dates.
  const std::regex hcLine("HC= *(-?[0-9]+) +DEG +(-?[0-9.]+) +MIN +ZN= *([0-9]+) DEG");
  for (const Reference& r : kReference) {
    if (std::string(r.body) == "GAST") continue;
    SCOPED_TRACE(std::to_string(r.year) + " " + r.body);
    const Outcome o = runSession(preciseTalvorin, sightReplies(r));
    ASSERT_EQ(o.status, 0) << o.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(o.out, m, hcLine)) << o.out;
    const double hcDeg = std::stod(m[1]) + std::stod(m[2]) / 60.0;
    EXPECT_NEAR((hcDeg - r.hcDeg) * 60.0, 0.0, 0.1);
    EXPECT_NEAR(std::remainder(std::stod(m[3]) - r.znDeg, 360.0), 0.0, 0.5 + 0.1);
  }
}

TEST(PreciseEphemeris, QuendraNamesTheSameBodiesAndItsHcIsWithinATenth) {
  // A sight of each star and planet of the table, its Ho the reference's Hc
  // and the estimate its Zn: the precise search names the body the short one
  // names (here the body sighted), with the precise Hc within 0.1' of the
  // reference.
  const ScratchDirectory scratch(true);
  StarFile file = writeStarFile(kQuendraStars);
  for (const Reference& r : kReference) {
    const std::string name = r.body;
    if (name == "GAST" || name == "SUN" || name == "MOON") continue;
    SCOPED_TRACE(std::to_string(r.year) + " " + name);
    SearchInput input;
    input.time = timeOf(r);
    input.latitudeDeg = static_cast<float>(r.latDeg);
    input.longitudeDeg = static_cast<float>(r.lonDeg);
    input.hoDeg = static_cast<float>(r.hcDeg);
    input.azimuthEstimate = std::to_string(r.znDeg);
    std::optional<IdentifiedBody> found[2];
    const Ephemeris modes[2] = {Ephemeris::Short, Ephemeris::Precise};
    for (int k = 0; k < 2; ++k) {
      Screen screen(std::string(40, '\n'));  // a key at every pause of the listing
      found[k] = identifyBody(screen.console, file, input, modes[k]);
    }
    ASSERT_TRUE(found[0] && found[1]);
    EXPECT_EQ(found[1]->number, found[0]->number);
    EXPECT_EQ(found[1]->number, ephemerisBodyOf(name).number);
    EXPECT_NEAR((found[1]->horizon.hcDeg - r.hcDeg) * 60.0, 0.0, 0.1);
  }
  closeStarFile(file);
}

TEST(PreciseEphemeris, OnlyThePreciseSessionSaysSoUnderTheBanner) {
  const std::string replies = "N\nY\n";  // not ready; sure to close
  EXPECT_NE(runSession(preciseTalvorin, replies).out.find(kPreciseBannerLine), std::string::npos);
  EXPECT_EQ(runSession(talvorinSession, replies).out.find(kPreciseBannerLine), std::string::npos);
  const std::string quendraOut = runSession(preciseQuendra, "").out;
  EXPECT_NE(quendraOut.find(kPreciseBannerLine), std::string::npos) << quendraOut;
  EXPECT_EQ(runSession(quendraSession, "").out.find(kPreciseBannerLine), std::string::npos);
}

TEST(PreciseEphemeris, TheFlagOrTheEnvironmentAskForIt) {
  const ProgramRun plain{"talvorin", {}};
  const ProgramRun flagged{"talvorin", {"--precise"}};
  EXPECT_FALSE(preciseWanted(plain, nullptr));
  EXPECT_FALSE(preciseWanted(plain, "0"));
  EXPECT_FALSE(preciseWanted(plain, ""));
  EXPECT_TRUE(preciseWanted(plain, "1"));
  EXPECT_TRUE(preciseWanted(flagged, nullptr));
  EXPECT_TRUE(preciseWanted(flagged, "0"));
}

TEST(DeltaT, ObservedRowsInterpolatedAndTheForecastBeyond) {
  // Values of the observed table (IERS/USNO), between its rows linearly, and
  // the forecast of 0.5 s a year past 2025.
  struct Case { double year, seconds; };
  const Case cases[] = {
      {1950.0, 29.15}, {1952.5, 30.11}, {2000.0, 63.83}, {2012.5, 66.855},
      {2025.0, 69.20}, {2035.0, 74.20}, {2050.0, 81.70},
      {1945.0, 27.23},  // before the first row the first interval's slope
  };
  for (const Case& c : cases) EXPECT_NEAR(observedDeltaTSeconds(c.year), c.seconds, 1e-9) << c.year;
  EXPECT_NEAR(decimalYearOfJulianDay(2451544.5), 2000.0, 1e-12);
}
