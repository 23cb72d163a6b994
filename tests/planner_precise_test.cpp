// PLANNER in its precise mode. The expected places are PyEphem's, computed by
// tests/reference/precise_reference.py (apparent geocentric places of the
// date, the GMT taken as UT, Hc and Zn by the spherical triangle in double
// precision at a position where the body stands about 54 deg up); none comes
// from this program. KESTRILON's test sights are those of the transcripts.
// The event times are PyEphem's too, by tests/reference/planner_events_reference.py
// (the horizon convention is stated there).
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kestrilon.h"
#include "moon_phase.h"
#include "planner_session.h"
#include "program.h"
#include "scratch_directory.h"
#include "session_run.h"
#include "star_file.h"
#include "twilight.h"

using namespace nav;

namespace {

struct Reference {
  int year, month, day, hour, minute;
  const char* body;  // "MOON", a planet's name, or "STAR n"
  int latDeg, lonDeg;
  double hcDeg, znDeg;  // geocentric Hc and Zn there
};

// clang-format off
const Reference kReference[] = {
    {1957, 6, 10, 4, 0, "MOON", 12, -69, 54.09153, 213.723},
    {1957, 6, 10, 4, 0, "SATURN", 10, -49, 53.87845, 213.300},
    {1957, 6, 10, 4, 0, "STAR 49", -31, -79, 57.51249, 198.229},
    {1957, 6, 10, 4, 0, "STAR 58", 59, 90, 59.88139, 359.364},
    {1988, 12, 21, 22, 30, "MOON", -3, 24, 53.94043, 328.961},
    {1988, 12, 21, 22, 30, "MARS", -24, -34, 53.82847, 324.306},
    {1988, 12, 21, 22, 30, "STAR 14", -12, -42, 55.10562, 205.898},
    {2016, 3, 5, 9, 15, "MOON", 13, 15, 54.25291, 214.525},
    {2016, 3, 5, 9, 15, "VENUS", 15, 42, 53.71085, 214.564},
    {2016, 3, 5, 9, 15, "JUPITER", -24, -112, 54.30992, 324.110},
    {2016, 3, 5, 9, 15, "STAR 16", -11, -68, 53.91329, 326.361},
    {2016, 3, 5, 9, 15, "STAR 53", 13, 179, 54.37939, 213.908},
};
// clang-format on

TimeQuantities timeOf(const Reference& r) {
  CalendarInstant at;
  at.month = static_cast<float>(r.month);
  at.day = static_cast<float>(r.day);
  at.year = static_cast<float>(r.year);
  at.hour = static_cast<float>(r.hour);
  at.minute = static_cast<float>(r.minute);
  return timeQuantitiesAt(at);
}

// The list line of the row's body in the ephemeris given.
ListLine listLineOf(const Reference& r, Ephemeris ephemeris, const StarFileRecords& records) {
  const SkyInstant sky = skyInstant(ephemeris, timeOf(r));
  const float lat = static_cast<float>(r.latDeg), lon = static_cast<float>(r.lonDeg);
  const std::string name = r.body;
  if (name == "MOON") return moonListLine(sky, lat, lon);
  if (name.rfind("STAR ", 0) == 0) {
    const int row = std::stoi(name.substr(5));
    return starListLine(records.stars[static_cast<std::size_t>(row - 1)], row, sky, lat, lon);
  }
  for (Planet p : kPlanets)
    if (name == planetName(p)) return planetListLine(p, sky, lat, lon);
  ADD_FAILURE() << "no body " << name;
  return {};
}

bool sameLine(const ListLine& a, const ListLine& b) {
  return a.name == b.name && a.hcDeg == b.hcDeg && a.znDeg == b.znDeg &&
         a.minutesShown == b.minutesShown && a.znComparedDeg == b.znComparedDeg;
}

class PlannerPrecise : public ::testing::Test {
 protected:
  ScratchDirectory scratch{true};
};

}  // namespace

TEST_F(PlannerPrecise, ListLinesWithinATenthOfTheReference) {
  // Hc within 0.1' and Zn within 0.1 deg of PyEphem's; the Moon's Hc is the
  // geocentric one less its parallax in altitude, so the parallax is given
  // back before comparing.
  StarFile file = writeStarFile(kPlannerStars);
  const StarFileRecords records = readStarFile(file);
  for (const Reference& r : kReference) {
    SCOPED_TRACE(std::to_string(r.year) + " " + r.body);
    const ListLine line = listLineOf(r, Ephemeris::Precise, records);
    double hcDeg = line.hcDeg;
    if (std::string(r.body) == "MOON") {
      const BodyPosition moon =
          bodyPlace(skyInstant(Ephemeris::Precise, timeOf(r)), {.kind = EphemerisBodyKind::Moon});
      hcDeg = line.hcDeg + moonParallaxInAltitude(static_cast<float>(r.hcDeg),
                                                  moon.horizontalParallaxDeg);
    }
    EXPECT_NEAR((hcDeg - r.hcDeg) * 60.0, 0.0, 0.1);
    EXPECT_NEAR(std::remainder(line.znDeg - r.znDeg, 360.0), 0.0, 0.1);
  }
}

TEST_F(PlannerPrecise, TheShortModeKeepsItsLinesToTheBit) {
  // Without --precise the lines are those the lists have always printed.
  StarFile file = writeStarFile(kPlannerStars);
  const StarFileRecords records = readStarFile(file);
  for (const Reference& r : kReference) {
    SCOPED_TRACE(std::to_string(r.year) + " " + r.body);
    const TimeQuantities t = timeOf(r);
    const float lat = static_cast<float>(r.latDeg), lon = static_cast<float>(r.lonDeg);
    const std::string name = r.body;
    ListLine old;
    if (name == "MOON") old = moonListLine(t, lat, lon);
    else if (name.rfind("STAR ", 0) == 0)
      old = starListLine(records.stars[static_cast<std::size_t>(std::stoi(name.substr(5)) - 1)], t,
                         lat, lon);
    else
      for (Planet p : kPlanets)
        if (name == planetName(p)) old = planetListLine(p, t, lat, lon);
    EXPECT_TRUE(sameLine(listLineOf(r, Ephemeris::Short, records), old));
  }
}

namespace {

int precisePlanner(Console& c) { return plannerSession(c, Ephemeris::Precise); }

// The names after "MATCH BOTH ALT & AZ" and the "ALSO FITTED" lines.
std::vector<std::string> matches(const std::string& out) {
  std::vector<std::string> found;
  const std::regex line("(MATCH BOTH ALT & AZ +[^ \\n]+|ALSO FITTED: [^\\n]*)");
  for (auto i = std::sregex_iterator(out.begin(), out.end(), line); i != std::sregex_iterator(); ++i)
    found.push_back(std::regex_replace(i->str(), std::regex("HC [0-9]+ [0-9]+' ZN [0-9]+"), ""));
  return found;
}

}  // namespace

TEST_F(PlannerPrecise, KestrilonNamesTheSameBodiesOnTheTestSights) {
  // The transcripts' sights: the precise mode names the same body, and the
  // same others that fitted, as the short mode.
  // The replies of kestrilon_match and kestrilon_best_fit_and_across_north.
  const char* const kSights[] = {
      "Y\n4\n3\n15\n1992\n40\n0\n-70\n0\n0\n0\nn\nC\n91\n12\n60\n55\n2\n9\n361\n185\nK\nK\nK\nN\nY\n",
      "Y\n4\n9\n20\n2023\n-63\n-48\n120\n6\n18\n8\nn\nC\n34\n33\n0\n9\n170.4\nY\n4\n5\n20\n2019\n40\n0\n10\n0\n22\n1\nn\nC\n55\n54\n0\n9\n359\nN\nY\n",
  };
  for (const char* sight : kSights) {
    const std::string replies = sight;
    SCOPED_TRACE(replies);
    const Outcome shortRun = runSession(plannerSession, replies);
    const Outcome preciseRun = runSession(precisePlanner, replies);
    ASSERT_EQ(preciseRun.status, 0) << preciseRun.out;
    const std::vector<std::string> expected = matches(shortRun.out);
    ASSERT_FALSE(expected.empty()) << shortRun.out;
    EXPECT_EQ(matches(preciseRun.out), expected);
  }
}

TEST_F(PlannerPrecise, TheBannerSaysSoAndTheModeOutlivesTheMenu) {
  // A list, another date, the same list again: the banner line once, at the
  // start, and both lists precise. ARCTURUS there (PyEphem: Hc 53 deg
  // 54.80', Zn 326.36) shows 53 54, ZN 326 each time.
  const std::string list = "3\n3\n5\n2016\n-11\n0\n-68\n0\n9\n15\nK\n";
  const std::string replies = "Y\n" + list + "Y\n" + list + "N\nY\n";
  const Outcome shortRun = runSession(plannerSession, replies);
  const Outcome preciseRun = runSession(precisePlanner, replies);
  ASSERT_EQ(preciseRun.status, 0) << preciseRun.out;
  EXPECT_EQ(shortRun.out.find(kPreciseBannerLine), std::string::npos);
  const std::size_t banner = preciseRun.out.find(std::string(kPreciseBannerLine) + "\n");
  ASSERT_NE(banner, std::string::npos);
  EXPECT_EQ(preciseRun.out.find(kPreciseBannerLine, banner + 1), std::string::npos);
  const std::string arcturus = "ARCTURUS       HC= 53 DEG  54 MIN  ZN= 326  DEG\n";
  const std::size_t first = preciseRun.out.find(arcturus);
  ASSERT_NE(first, std::string::npos) << preciseRun.out;
  EXPECT_NE(preciseRun.out.find(arcturus, first + 1), std::string::npos) << preciseRun.out;
}

namespace {

struct EventReference {
  int year, month, day, latDeg, lonDeg;
  const char* body;
  // [h from 0 h GMT of the date] transit, rising, setting; for the Sun then
  // civil twilight begins and ends, nautical twilight begins and ends.
  std::vector<double> hours;
};

// clang-format off
const EventReference kEvents[] = {
    {1957, 6, 10, 40, -70, "SUN", {16.6550, 9.1786, 24.1348, 8.6344, 24.6796, 7.9461, 25.3692}},
    {1957, 6, 10, 40, -70, "MOON", {2.6849, -2.4759, 7.7794}},
    {1968, 12, 21, -33, 151, "SUN", {1.9003, -5.2681, 9.0690, -5.7469, 9.5478, -6.3349, 10.1359}},
    {1968, 12, 21, -33, 151, "MOON", {3.3699, -4.2738, 10.9126}},
    {1979, 3, 15, 60, 10, "SUN", {11.4853, 5.6487, 17.3440, 4.9606, 18.0349, 4.1461, 18.8539}},
    {1979, 3, 15, 60, 10, "MOON", {0.3038, -5.8690, 6.2451}},
    {1992, 3, 15, 40, -70, "SUN", {16.8135, 10.8509, 22.7871, 10.4018, 23.2371, 9.8780, 23.7621}},
    {1992, 3, 15, 40, -70, "MOON", {1.5054, -5.8377, 8.6675}},
    {2003, 9, 23, 12, 100, "SUN", {5.2098, -0.8479, 11.2648, -1.2002, 11.6169, -1.6094, 12.0258}},
    {2003, 9, 23, 12, 100, "MOON", {2.8516, -3.6744, 9.3369}},
    {2016, 3, 5, -45, -60, "SUN", {16.1889, 9.7211, 22.6425, 9.2231, 23.1389, 8.6283, 23.7311}},
    {2016, 3, 5, -45, -60, "MOON", {13.0400, 5.6045, 20.3830}},
    {2024, 7, 4, 55, -3, "SUN", {12.2756, 3.6779, 20.8638, 2.7380, 21.7990, 0.6576, 23.7963}},
    {2024, 7, 4, 55, -3, "MOON", {10.9187, 1.3448, 20.6359}},
};
// clang-format on

}  // namespace

TEST(PlannerPreciseEvents, RiseSetTransitAndTwilightWithinHalfAMinute) {
  for (const EventReference& r : kEvents) {
    const std::string body = r.body;
    SCOPED_TRACE(std::to_string(r.year) + "/" + std::to_string(r.month) + "/" +
                 std::to_string(r.day) + " " + body);
    const Observation o = observationAt(
        CalendarInstant{static_cast<float>(r.month), static_cast<float>(r.day),
                        static_cast<float>(r.year), 0, 0, 0},
        static_cast<float>(r.latDeg), 0, static_cast<float>(r.lonDeg), 0);
    std::vector<double> got;
    if (body == "SUN") {
      const SunDay d = sunDay(o, Ephemeris::Precise);
      ASSERT_EQ(d.events.crossing, HorizonCrossing::RisesAndSets);
      got = {d.events.transitHours, d.events.riseHours, d.events.setHours,
             d.twilight.civil.morning.hours, d.twilight.civil.evening.hours,
             d.twilight.nautical.morning.hours, d.twilight.nautical.evening.hours};
    } else {
      const MoonDay d = moonDay(o, Ephemeris::Precise);
      ASSERT_EQ(d.events.crossing, HorizonCrossing::RisesAndSets);
      got = {d.events.transitHours, d.events.riseHours, d.events.setHours};
    }
    ASSERT_EQ(got.size(), r.hours.size());
    for (std::size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR((got[k] - r.hours[k]) * 60.0, 0.0, 0.5) << "time " << k;
  }
}
