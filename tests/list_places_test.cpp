// The planets and the Moon where the programs show them without a sight:
// ZOLTRANE's marks and lines, PLANNER's body lists and KESTRILON's comparison,
// against a precise ephemeris over 1950-2050, and sights that the
// identification used to miss while its planets came from fixed orbital
// elements and its Moon was geocentric.
//
// Reference values: PyEphem 4.1.4 (Debian's python3-ephem), made as
//   body.compute(ephem.Date(when), epoch=ephem.Date(when))
//   sha = 360 - degrees(body.g_ra); dec = degrees(body.g_dec)   # apparent, of date
// and Hc, Zn from that place with the apparent sidereal time at the position
// (Observer(lon).sidereal_time(), spherical formulas in double precision,
// airless, geocentric) for the planets. The Moon as seen: an Observer at the
// position (elevation 0, pressure 0, so no refraction), moon.compute(observer),
// Hc = degrees(moon.alt), Zn = degrees(moon.az): topocentric and airless. The
// sights of the identification: the same Observer with pressure 1010 mbar and
// temperature 10 C, so the altitude is refracted as the navigator's apparent
// altitude is. Dates and positions are stepped through the years (every fifth
// year, the month, day, hour and position moving on each time), not chosen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "body_display.h"
#include "body_list_screen.h"
#include "console.h"
#include "kestrilon.h"
#include "planner_session.h"
#include "reference.h"
#include "time_quantities.h"

namespace nav {
namespace {

constexpr double kArcMinute = 1.0 / 60.0;  // [deg]

// Great-circle distance [arcmin] between two places given as SHA and
// declination [deg].
double separationMinutes(double sha1, double dec1, double sha2, double dec2) {
  const double r = kDegPerRad;
  const double s = std::sin((dec2 - dec1) / r / 2) * std::sin((dec2 - dec1) / r / 2) +
                   std::cos(dec1 / r) * std::cos(dec2 / r) * std::sin((sha2 - sha1) / r / 2) *
                       std::sin((sha2 - sha1) / r / 2);
  return 2.0 * std::asin(std::sqrt(s)) * r * 60.0;
}

// Azimuth difference [deg], at most 180.
double azimuthApart(double a, double b) {
  const double d = std::fabs(std::fmod(a - b + 720.0, 360.0));
  return d > 180.0 ? 360.0 - d : d;
}

CalendarInstant at(int month, int day, int year, int hour, int minute) {
  return CalendarInstant{static_cast<float>(month), static_cast<float>(day),
                         static_cast<float>(year), static_cast<float>(hour),
                         static_cast<float>(minute), 0};
}

struct PlanetCase {
  int month, day, year, hour, minute;
  float latitudeDeg, longitudeDeg;  // [deg] north and east positive
  Planet planet;
  double shaDeg, dec;  // [deg] reference apparent geocentric place of date
  double hcDeg, znDeg;    // [deg] reference Hc and Zn at the position
};

// Every fifth year 1950-2050 the four planets; then the Mars of 2036 January
// 16 that the orbital elements put 50' off.
const PlanetCase kPlanetCases[] = {
      {1, 1, 1950, 0, 0, -50, -170, Planet::Venus, 40.7651, -15.1514, 47.9047, 44.5537},
      {1, 1, 1950, 0, 0, -50, -170, Planet::Mars, 176.9721, 1.4256, -11.9722, 257.6933},
      {1, 1, 1950, 0, 0, -50, -170, Planet::Jupiter, 50.9515, -19.2191, 55.7055, 33.0168},
      {1, 1, 1950, 0, 0, -50, -170, Planet::Saturn, 188.9166, 6.0280, -22.9712, 250.8697},
      {6, 8, 1955, 5, 13, -20, -117, Planet::Venus, 308.2746, 17.4438, -75.8907, 261.9871},
      {6, 8, 1955, 5, 13, -20, -117, Planet::Mars, 260.5619, 24.2242, -32.5312, 286.6035},
      {6, 8, 1955, 5, 13, -20, -117, Planet::Jupiter, 238.6619, 20.8507, -12.0883, 288.0240},
      {6, 8, 1955, 5, 13, -20, -117, Planet::Saturn, 135.9406, -14.2085, 81.1607, 50.1601},
      {11, 15, 1960, 10, 26, 10, -64, Planet::Venus, 89.9174, -25.3485, -34.0584, 113.9250},
      {11, 15, 1960, 10, 26, 10, -64, Planet::Mars, 249.7413, 23.9053, 52.3506, 296.4285},
      {11, 15, 1960, 10, 26, 10, -64, Planet::Jupiter, 85.8629, -23.4047, -37.9163, 111.9581},
      {11, 15, 1960, 10, 26, 10, -64, Planet::Saturn, 74.1138, -22.4634, -48.7576, 112.7938},
      {4, 22, 1965, 15, 39, 40, -11, Planet::Venus, 326.9823, 12.3743, 44.4761, 244.4155},
      {4, 22, 1965, 15, 39, 40, -11, Planet::Mars, 198.7056, 10.5099, 8.9665, 83.7618},
      {4, 22, 1965, 15, 39, 40, -11, Planet::Jupiter, 302.0288, 19.5360, 65.2318, 219.0437},
      {4, 22, 1965, 15, 39, 40, -11, Planet::Saturn, 14.2559, -7.9161, -3.9286, 262.9588},
      {9, 1, 1970, 20, 52, 60, 42, Planet::Venus, 157.6381, -11.9364, -30.9463, 303.7935},
      {9, 1, 1970, 20, 52, 60, 42, Planet::Mars, 208.3079, 12.8584, -17.0736, 3.9868},
      {9, 1, 1970, 20, 52, 60, 42, Planet::Jupiter, 149.2224, -11.4293, -26.8383, 295.6081},
      {9, 1, 1970, 20, 52, 60, 42, Planet::Saturn, 309.1600, 16.1312, 21.2842, 94.4963},
      {2, 8, 1975, 1, 5, -50, 95, Planet::Venus, 17.0211, -8.7997, 4.0500, 98.8710},
      {2, 8, 1975, 1, 5, -50, 95, Planet::Mars, 76.1398, -23.4710, 51.9597, 58.8259},
      {2, 8, 1975, 1, 5, -50, 95, Planet::Jupiter, 7.9389, -4.6169, -4.9092, 103.1822},
      {2, 8, 1975, 1, 5, -50, 95, Planet::Saturn, 255.9119, 22.4824, -51.0405, 238.1515},
      {7, 15, 1980, 6, 18, -20, 148, Planet::Venus, 283.2639, 17.8360, -14.1827, 284.1355},
      {7, 15, 1980, 6, 18, -20, 148, Planet::Mars, 177.5515, -0.7308, 69.6487, 19.5744},
      {7, 15, 1980, 6, 18, -20, 148, Planet::Jupiter, 199.4979, 9.3800, 57.0050, 331.5300},
      {7, 15, 1980, 6, 18, -20, 148, Planet::Saturn, 186.0147, 4.9258, 65.0135, 355.8182},
      {12, 22, 1985, 11, 31, 10, -139, Planet::Venus, 96.7229, -23.2514, -48.3186, 113.8766},
      {12, 22, 1985, 11, 31, 10, -139, Planet::Mars, 147.1695, -12.0901, -0.2678, 102.2313},
      {12, 22, 1985, 11, 31, 10, -139, Planet::Jupiter, 41.0102, -16.7269, -74.5800, 242.6225},
      {12, 22, 1985, 11, 31, 10, -139, Planet::Saturn, 117.5010, -19.2073, -29.3805, 106.5047},
      {5, 1, 1990, 16, 44, 40, -86, Planet::Venus, 2.0446, -2.2026, 41.3737, 216.2991},
      {5, 1, 1990, 16, 44, 40, -86, Planet::Mars, 19.6915, -10.0120, 25.4999, 229.3321},
      {5, 1, 1990, 16, 44, 40, -86, Planet::Jupiter, 262.3047, 23.3769, 27.1673, 81.2831},
      {5, 1, 1990, 16, 44, 40, -86, Planet::Saturn, 62.7428, -20.9066, -11.1338, 251.9633},
      {10, 8, 1995, 21, 57, 60, -33, Planet::Venus, 153.4926, -10.1546, -17.1552, 279.5347},
      {10, 8, 1995, 21, 57, 60, -33, Planet::Mars, 131.0409, -18.6722, -13.3345, 255.6699},
      {10, 8, 1995, 21, 57, 60, -33, Planet::Jupiter, 109.7279, -21.7935, -6.3745, 236.3826},
      {10, 8, 1995, 21, 57, 60, -33, Planet::Saturn, 8.6688, -6.2867, 17.2590, 140.1251},
      {3, 15, 2000, 2, 10, -50, 20, Planet::Venus, 25.6152, -11.7999, -2.6993, 112.0043},
      {3, 15, 2000, 2, 10, -50, 20, Planet::Mars, 337.6231, 9.2379, -44.9506, 146.8046},
      {3, 15, 2000, 2, 10, -50, 20, Planet::Jupiter, 326.4775, 12.4439, -51.1793, 161.1538},
      {3, 15, 2000, 2, 10, -50, 20, Planet::Saturn, 318.1165, 13.9289, -53.8088, 174.0635},
      {8, 22, 2005, 7, 23, -20, 73, Planet::Venus, 174.1758, -1.9873, 54.4595, 63.5114},
      {8, 22, 2005, 7, 23, -20, 73, Planet::Mars, 318.4689, 13.1097, -25.7239, 275.3116},
      {8, 22, 2005, 7, 23, -20, 73, Planet::Jupiter, 164.1408, -5.5309, 47.2647, 75.9481},
      {8, 22, 2005, 7, 23, -20, 73, Planet::Saturn, 232.8962, 19.4135, 42.3389, 324.1123},
      {1, 1, 2010, 12, 36, 10, 126, Planet::Venus, 80.7048, -23.6211, -46.6302, 246.0565},
      {1, 1, 2010, 12, 36, 10, 126, Planet::Mars, 217.5999, 18.7988, 6.6300, 72.0056},
      {1, 1, 2010, 12, 36, 10, 126, Planet::Jupiter, 30.9759, -13.5723, 0.5022, 256.1225},
      {1, 1, 2010, 12, 36, 10, 126, Planet::Saturn, 174.9445, 0.3068, -38.2263, 81.6160},
      {6, 8, 2015, 17, 49, 40, -161, Planet::Venus, 234.1668, 21.8088, -8.4158, 52.0920},
      {6, 8, 2015, 17, 49, 40, -161, Planet::Mars, 281.7537, 23.5658, 25.8696, 80.0299},
      {6, 8, 2015, 17, 49, 40, -161, Planet::Jupiter, 219.5171, 16.3396, -21.1376, 44.0974},
      {6, 8, 2015, 17, 49, 40, -161, Planet::Saturn, 121.2644, -18.1221, -37.6110, 277.6942},
      {11, 15, 2020, 22, 2, 60, -108, Planet::Venus, 158.0200, -7.3026, 0.5848, 254.2220},
      {11, 15, 2020, 22, 2, 60, -108, Planet::Mars, 345.6422, 5.2758, 1.3758, 81.8158},
      {11, 15, 2020, 22, 2, 60, -108, Planet::Jupiter, 64.6962, -21.8628, 6.9155, 163.8025},
      {11, 15, 2020, 22, 2, 60, -108, Planet::Saturn, 60.7123, -21.0671, 7.0811, 159.9858},
      {4, 22, 2025, 3, 15, -50, -55, Planet::Venus, 4.5925, 0.9624, -35.1810, 143.9134},
      {4, 22, 2025, 3, 15, -50, -55, Planet::Mars, 235.5735, 21.9101, -10.3622, 291.8532},
      {4, 22, 2025, 3, 15, -50, -55, Planet::Jupiter, 281.2472, 22.7782, -39.8078, 257.9283},
      {4, 22, 2025, 3, 15, -50, -55, Planet::Saturn, 2.0419, -3.0405, -32.3537, 148.5002},
      {9, 1, 2030, 8, 28, -20, -2, Planet::Venus, 211.3922, 13.9264, 35.7442, 54.7230},
      {9, 1, 2030, 8, 28, -20, -2, Planet::Mars, 226.7354, 18.6621, 42.7460, 36.8607},
      {9, 1, 2030, 8, 28, -20, -2, Planet::Jupiter, 131.1523, -17.2527, -23.0262, 119.8438},
      {9, 1, 2030, 8, 28, -20, -2, Planet::Saturn, 292.7997, 19.7914, 35.2783, 314.3374},
      {2, 8, 2035, 13, 41, 10, 51, Planet::Venus, 83.4197, -21.3042, -29.7507, 251.0858},
      {2, 8, 2035, 13, 41, 10, 51, Planet::Mars, 102.5437, -22.7919, -47.2595, 247.1210},
      {2, 8, 2035, 13, 41, 10, 51, Planet::Jupiter, 348.7559, 3.5754, 65.8057, 256.2351},
      {2, 8, 2035, 13, 41, 10, 51, Planet::Saturn, 237.1823, 20.4373, 5.2640, 70.1337},
      {7, 15, 2040, 18, 54, 40, 104, Planet::Venus, 230.8703, 19.9717, -28.8863, 13.5482},
      {7, 15, 2040, 18, 54, 40, 104, Planet::Mars, 196.5826, 8.0565, -37.9326, 332.3680},
      {7, 15, 2040, 18, 54, 40, 104, Planet::Jupiter, 182.6876, 2.4840, -36.4846, 313.7029},
      {7, 15, 2040, 18, 54, 40, 104, Planet::Saturn, 173.1063, -0.3988, -32.9999, 302.2816},
      {12, 22, 2045, 23, 7, 60, 157, Planet::Venus, 72.1858, -21.0827, -1.4487, 132.5206},
      {12, 22, 2045, 23, 7, 60, 157, Planet::Mars, 168.5494, -2.8155, 18.3862, 227.2157},
      {12, 22, 2045, 23, 7, 60, 157, Planet::Jupiter, 20.5827, -9.8745, -15.4057, 83.0209},
      {12, 22, 2045, 23, 7, 60, 157, Planet::Saturn, 104.7538, -21.2979, 7.1429, 161.6536},
      {5, 1, 2050, 4, 20, -50, -130, Planet::Venus, 291.3976, 23.0283, -14.7934, 288.3436},
      {5, 1, 2050, 4, 20, -50, -130, Planet::Mars, 56.4592, -21.3332, -13.6394, 150.6411},
      {5, 1, 2050, 4, 20, -50, -130, Planet::Jupiter, 240.9071, 21.3187, 12.1656, 326.6684},
      {5, 1, 2050, 4, 20, -50, -130, Planet::Saturn, 48.7925, -18.4565, -18.5622, 156.8878},
      {1, 16, 2036, 12, 0, 30, 0, Planet::Mars, 337.8174, 9.9620, 7.8258, 82.9761},
};

// The planet theory is within about 1' of the reference in these years (2'
// at worst near 2050): ZOLTRANE's mark and PLANNER's line of a planet within
// 2' of the reference place. The orbital elements they used before were 14'
// to 109' off.
TEST(PlanetsOfTheChartAndTheLists, WithinTwoMinutesOfTheReference1950To2050) {
  double worstPlace = 0, worstHc = 0, worstZn = 0;
  for (const PlanetCase& k : kPlanetCases) {
    SCOPED_TRACE(std::to_string(k.year) + "-" + std::to_string(k.month) + "-" +
                 std::to_string(k.day) + " " + planetName(k.planet));
    const CalendarInstant when = at(k.month, k.day, k.year, k.hour, k.minute);
    ChartSession chart;
    chart.observation = observationAt(when, k.latitudeDeg, 0, k.longitudeDeg, 0);
    deriveChartValues(chart);
    const ChartBody mark = planetBody(chart, k.planet);
    EXPECT_EQ(mark.name, planetName(k.planet));
    const double place = separationMinutes(mark.shaDeg, mark.decDeg, k.shaDeg, k.dec);
    EXPECT_LE(place, 2.0) << "chart place";

    const ListLine line = planetListLine(k.planet, timeQuantitiesAt(when), k.latitudeDeg, k.longitudeDeg);
    EXPECT_EQ(line.name, planetName(k.planet));
    const double hc = std::fabs(line.hcDeg - k.hcDeg) * 60.0;
    EXPECT_LE(hc, 2.0) << "list Hc " << line.hcDeg << " against " << k.hcDeg;
    // An azimuth error shrinks by cos(Hc) on the sky.
    const double zn = azimuthApart(line.znDeg, k.znDeg) * 60.0 * std::cos(k.hcDeg / kDegPerRad);
    EXPECT_LE(zn, 2.0) << "list Zn " << line.znDeg << " against " << k.znDeg;
    worstPlace = std::max(worstPlace, place);
    worstHc = std::max(worstHc, hc);
    worstZn = std::max(worstZn, zn);
  }
  std::cout << "largest errors [arcmin]: chart place " << worstPlace << ", list Hc " << worstHc
            << ", list Zn on the sky " << worstZn << "\n";
}

struct MoonCase {
  int month, day, year, hour, minute;
  float latitudeDeg, longitudeDeg;  // [deg]
  double hcDeg, znDeg;              // [deg] the Moon as seen: topocentric, airless
};

// Every fifth year 1950-2050, from positions where the Moon stands 20-60 deg up
// (its hour angle and its declination less the latitude stepped through a few
// values).
const MoonCase kMoonCases[] = {
      {1, 1, 1950, 0, 0, -5.8, -101.6, 23.5465, 60.1594},
      {8, 12, 1955, 7, 17, 42.8, -37.0, 57.5807, 119.1794},
      {3, 23, 1960, 14, 34, -57.8, -81.6, 44.2724, 359.9825},
      {10, 6, 1965, 21, 51, 19.3, 17.1, 46.5777, 216.7296},
      {5, 17, 1970, 4, 8, 4.9, -60.7, 38.3167, 259.3688},
      {12, 28, 1975, 11, 25, -46.5, -106.8, 31.5902, 79.6389},
      {7, 11, 1980, 18, 42, 39.6, -136.1, 56.9001, 118.9680},
      {2, 22, 1985, 1, 59, -49.0, 179.1, 44.3403, 0.0251},
      {9, 5, 1990, 8, 16, 32.5, -97.3, 47.0543, 218.9455},
      {4, 16, 1995, 15, 33, -4.8, -167.9, 39.0318, 254.6465},
      {11, 27, 2000, 22, 50, -51.9, 158.7, 34.6869, 80.4066},
      {6, 10, 2005, 5, 7, 45.9, 113.9, 58.3343, 119.6348},
      {1, 21, 2010, 12, 24, -36.7, 59.5, 44.3131, 359.9741},
      {8, 4, 2015, 19, 41, 39.0, 148.3, 47.6539, 219.2704},
      {3, 15, 2020, 2, 58, -9.7, 80.1, 40.0629, 252.3294},
      {10, 26, 2025, 9, 15, -58.4, 31.9, 38.7773, 80.7227},
      {5, 9, 2030, 16, 32, 34.6, -17.1, 55.9056, 119.0867},
      {12, 20, 2035, 23, 49, -39.4, 85.2, 44.2897, 359.9915},
      {7, 3, 2040, 6, 6, 45.4, 44.1, 48.3176, 219.3335},
      {2, 14, 2045, 13, 23, -12.9, 6.9, 40.9201, 250.6558},
      {9, 25, 2050, 20, 40, -46.2, -78.5, 31.4455, 79.5118},
};

// Mended: the list showed the geocentric Moon, 50' (median) to 60' above the
// Moon the navigator sees. Its Hc now carries the parallax in altitude.
TEST(MoonOfTheLists, WithinThreeMinutesOfTheMoonAsSeen) {
  double worstHc = 0, worstZn = 0;
  for (const MoonCase& k : kMoonCases) {
    SCOPED_TRACE(std::to_string(k.year) + "-" + std::to_string(k.month) + "-" +
                 std::to_string(k.day));
    const ListLine line =
        moonListLine(timeQuantitiesAt(at(k.month, k.day, k.year, k.hour, k.minute)), k.latitudeDeg,
                     k.longitudeDeg);
    EXPECT_EQ(line.name, "MOON");
    const double hc = std::fabs(line.hcDeg - k.hcDeg) * 60.0;
    EXPECT_LE(hc, 3.0) << "Hc " << line.hcDeg << " against " << k.hcDeg;
    const double zn = azimuthApart(line.znDeg, k.znDeg) * 60.0 * std::cos(k.hcDeg / kDegPerRad);
    EXPECT_LE(zn, 3.0) << "Zn " << line.znDeg << " against " << k.znDeg;
    worstHc = std::max(worstHc, hc);
    worstZn = std::max(worstZn, zn);
  }
  std::cout << "largest errors [arcmin]: Hc " << worstHc << ", Zn on the sky " << worstZn << "\n";
}

TEST(MoonOfTheLists, ParallaxInAltitude) {
  // HP cos(h) of the altitude as seen: none in the zenith, all of HP on the
  // horizon, and half of it at 60 deg as seen (61 deg geocentric for HP 1 deg:
  // 1 x cos(60.0) = 0.5, so the geocentric 60.5 gives back 0.5 in one step).
  EXPECT_NEAR(moonParallaxInAltitude(90.0f, 1.0f), 0.0, 1e-3);
  EXPECT_NEAR(moonParallaxInAltitude(0.0f, 1.0f), 1.0, 1e-3);
  EXPECT_NEAR(moonParallaxInAltitude(60.5f, 1.0f), 0.5, 1e-3);
}

// A KESTRILON run of a sight in a fresh directory (for its STAR2000).
std::string identify(const CalendarInstant& when, float latitude, float longitude, float ha,
                     float azimuth) {
  PlannerSession s;
  s.choice = 4;
  s.observation = observationAt(when, latitude, 0, longitude, 0);
  s.savedDay = when.day;
  s.time = computeTimeQuantities(s.observation);
  s.sight.haDeg = ha;
  s.sight.azimuth = azimuth;
  static int counter = 0;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("list_places_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(dir);
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::istringstream in(std::string(60, '\n'));
  std::ostringstream out;
  Console c(in, out);
  bodyList(c, s);
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
  return out.str();
}

// Sights that KESTRILON used to miss: Mars, its orbital elements 0.8 to 0.9
// deg off in altitude here, matched nothing (2018, 2032, 2036); Saturn, 0.73
// deg off, was taken for the geocentric Moon 1.6 deg from it (2040). The
// apparent altitude is the reference's refracted altitude (see above), the
// azimuth estimate the reference's Zn to a tenth.
TEST(KestrilonPlanets, SightsOnceMissedAreNamed) {
  struct Sight {
    CalendarInstant when;
    float latitudeDeg, longitudeDeg, haDeg, azimuth;
    const char* name;
  };
  const Sight sights[] = {
      {at(8, 1, 2018, 0, 0), 0, 57.2f, 26.7934f, 240.7f, "MARS"},
      {at(12, 30, 2032, 0, 0), -30, 176.5f, 32.2661f, 273.4f, "MARS"},
      {at(1, 1, 2036, 0, 0), 30, -26.2f, 29.0497f, 259.9f, "MARS"},
      {at(1, 6, 2040, 23, 0), -10, 40.7f, 30.0139f, 87.1f, "SATURN"},
  };
  for (const Sight& k : sights) {
    SCOPED_TRACE(std::to_string(static_cast<int>(k.when.year)) + " " + k.name);
    const std::string out = identify(k.when, k.latitudeDeg, k.longitudeDeg, k.haDeg, k.azimuth);
    // "MATCH BOTH ALT & AZ" in columns 1-19, the name at column 35.
    const std::string matched = "MATCH BOTH ALT & AZ" + std::string(15, ' ');
    const std::string name = k.name;
    EXPECT_NE(out.find(matched + name + "\nBODY:  " + name), std::string::npos)
        << out.substr(out.size() > 400 ? out.size() - 400 : 0);
    EXPECT_EQ(out.find(matched + "MOON"), std::string::npos);
  }
}

}  // namespace
}  // namespace nav
