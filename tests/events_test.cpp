// Rising, transit and setting of the Sun and the Moon, twilight, and the
// Moon's phase: reference values of the method, the neighbouring working days,
// days without rising or setting, twilight from the Sun's altitude curve
// against the reference ephemeris, the clock times on their own dates, and the
// phase quarters.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "event_times.h"
#include "moon_phase.h"
#include "horizon.h"
#include "numbers.h"
#include "reference.h"
#include "twilight.h"

namespace nav {
namespace {

Observation dateAndPlace(float month, float day, float year, float latitude, float longitude) {
  return observationAt(CalendarInstant{month, day, year, 0, 0, 0}, latitude, 0, longitude, 0);
}

// 1992 March 15, 40 N, 70 W.
Observation march15() { return dateAndPlace(3, 15, 1992, 40, -70); }

TEST(SunEvents, March15At40North70WestMatchesTheReferenceDay) {
  const EventInputs in = sunEventInputs(march15());
  const EventEstimates e = firstEstimates(in);
  const EventResult r = solveEvents(in);
  const Twilight tw = sunTwilight(in, r);
  EXPECT_EQ(e.crossing, HorizonCrossing::RisesAndSets);
  EXPECT_EQ(r.crossing, HorizonCrossing::RisesAndSets);
  ASSERT_EQ(wholeDayState(tw.civil), TwilightState::Crosses);
  expectTable({
      {"deltaT [s]", in.deltaT, 116.74, 0.005},
      {"theta0", in.theta0Deg, 172.8441, 0.0001},
      {"H0", e.hourAngle0Deg, 89.3064, 0.0001},
      {"m0", e.m0, 0.70070, 0.00001},
      {"m1", e.m1, 0.45262, 0.00001},
      {"m2", e.m2, 0.94877, 0.00001},
      // Three rounds; the reference is worked in double, so the last digit may move.
      {"rise", r.riseHours, 10.85093, 0.00002},
      {"transit", r.transitHours, 16.81354, 0.00002},
      {"set", r.setHours, 22.78714, 0.00002},
      {"transit Hc minutes", (r.transitHcDeg - 48.0) * 60.0, 9.26, 0.005},
      {"transit dec minutes", (r.transitDecDeg + 1.0) * 60.0, -50.74, 0.005},
      // Twilight is no longer the rising less a duration of 0.44976 h (10.40117
      // and 23.23690 h) but the Sun's centre at -6 deg on its altitude curve;
      // the reference ephemeris has 10.40180 and 23.23710 h. The printed
      // minutes stay those of the worked day.
      {"morning twilight", tw.civil.morning.hours, 10.40180, 2.0 / 60},
      {"evening twilight", tw.civil.evening.hours, 23.23710, 2.0 / 60},
  });
  EXPECT_EQ(roundHalfEven(r.riseZnDeg), 92);
  EXPECT_EQ(roundHalfEven(r.setZnDeg), 268);

  struct Shown {
    const char* name;
    ClockTime clock;
    float hours, minutes;
  };
  const std::vector<Shown> shown = {
      {"rise", eventClock(r.riseHours), 10, 51},
      {"transit", eventClock(r.transitHours), 16, 49},
      {"set", eventClock(r.setHours), 22, 47},
      {"morning twilight", twilightClock(tw.civil.morning.hours), 10, 24},
      {"evening twilight", twilightClock(tw.civil.evening.hours), 23, 14},
  };
  for (const Shown& s : shown) {
    EXPECT_EQ(s.clock.hours, s.hours) << s.name;
    EXPECT_EQ(s.clock.minutes, s.minutes) << s.name;
    EXPECT_EQ(s.clock.dayOffset, 0) << s.name;
  }
}

TEST(SunEvents, ClockTimesRoundOrCutTheMinutesOnTheirOwnDate) {
  struct Case {
    float time;
    bool twilight;
    float hours, minutes;
    int dayOffset;
  };
  const std::vector<Case> cases = {
      // 59.7 minutes round up to the next hour: carried into it (this once
      // printed 10 HRS, 60 MIN), and at 23 h 59.7 into 0 h of the next date.
      {10.9950f, false, 11, 0, 0},
      {23.9950f, false, 0, 0, 1},
      {-0.0050f, false, 0, 0, 0},
      {10.9950f, true, 10, 59, 0},   // twilight cuts to the minute below
      {10.4012f, true, 10, 24, 0},
      {6.0f, false, 6, 0, 0},
      // A time off the date shows as the clock time of the date it falls on,
      // never as negative hours or as 24 and more (which the old rule printed:
      // 0 HRS, -30 MIN; -1 HRS, -15 MIN; 24 HRS, 30 MIN).
      {-0.5f, true, 23, 30, -1},
      {-1.25f, true, 22, 45, -1},
      {24.5f, false, 0, 30, 1},
      {24.0f, false, 0, 0, 1},
      {-24.25f, false, 23, 45, -2},
      {-0.0000001f, true, 0, 0, 0},  // a hair below midnight is the midnight
  };
  for (const Case& c : cases) {
    const ClockTime t = c.twilight ? twilightClock(c.time) : eventClock(c.time);
    EXPECT_EQ(t.hours, c.hours) << c.time;
    EXPECT_EQ(t.minutes, c.minutes) << c.time;
    EXPECT_EQ(t.dayOffset, c.dayOffset) << c.time;
  }
}

TEST(SunEvents, CalendarDateOfTheDatesAround) {
  struct Case {
    double jd;
    int month, day, year;
  };
  const std::vector<Case> cases = {
      {2448696.5, 3, 15, 1992}, {2451544.5, 1, 1, 2000},  {2451544.4, 12, 31, 1999},
      {2448682.5, 3, 1, 1992},  {2448681.5, 2, 29, 1992}, {2433282.5, 1, 1, 1950},
      {2470171.5, 12, 31, 2050}, {2464900.9, 7, 26, 2036},
  };
  for (const Case& c : cases) {
    const CalendarDate d = calendarDateOf(c.jd);
    EXPECT_EQ(d.month, c.month) << c.jd;
    EXPECT_EQ(d.day, c.day) << c.jd;
    EXPECT_EQ(d.year, c.year) << c.jd;
  }
}

TEST(SunEvents, WestOfNinetyTheSunsetOfTheDayFallsOnTheNextDate) {
  // 1992 March 15 at 40 N 96 W the Sun sets a little after 0 h GMT. The
  // sunset of the day is the one after its own noon, on March 16 (reference
  // ephemeris 24.52159 h), not the sunset of the evening before at 0 h 31 min
  // of the 15th; twilight ends after it (24.97169 h), no longer moved by 24 h
  // from the setting of the evening before.
  const EventInputs in = sunEventInputs(dateAndPlace(3, 15, 1992, 40, -96));
  const EventResult r = solveEvents(in);
  const Twilight tw = sunTwilight(in, r);
  EXPECT_NEAR(r.transitHours, 18.54653, 1.0 / 60);
  EXPECT_NEAR(r.riseHours, 12.58245, 2.0 / 60);
  EXPECT_NEAR(r.setHours, 24.52159, 2.0 / 60);
  ASSERT_EQ(tw.civil.evening.state, TwilightState::Crosses);
  EXPECT_NEAR(tw.civil.evening.hours, 24.97169, 2.0 / 60);
  EXPECT_NEAR(tw.civil.morning.hours, 12.13320, 2.0 / 60);
  const ClockTime set = eventClock(r.setHours);
  EXPECT_EQ(set.dayOffset, 1);
  EXPECT_EQ(set.hours, 0);
  EXPECT_EQ(set.minutes, 31);
}

TEST(SunEvents, TheEventsOfOneDayBelongTogether) {
  // 2036 July 25 at 28 12 N 84 30 W: sunset of the day at 0 h 32 min GMT of
  // July 26 with the end of twilight after it, never the sunset of the evening
  // before beside the end of twilight of the evening after. Reference
  // ephemeris: rise 10.94689, transit 17.74305, set 24.53399, civil twilight
  // 10.51793 and 24.96210, nautical 10.00388 and 25.47488 h.
  const Observation o = dateAndPlace(7, 25, 2036, 28.2f, -84.5f);
  const EventInputs in = sunEventInputs(o);
  const EventResult r = solveEvents(in);
  const Twilight tw = sunTwilight(in, r);
  expectTable({
      {"rise", r.riseHours, 10.94689, 2.0 / 60},
      {"transit", r.transitHours, 17.74305, 2.0 / 60},
      {"set", r.setHours, 24.53399, 2.0 / 60},
      {"civil begins", tw.civil.morning.hours, 10.51793, 2.0 / 60},
      {"civil ends", tw.civil.evening.hours, 24.96210, 2.0 / 60},
      {"nautical begins", tw.nautical.morning.hours, 10.00388, 2.0 / 60},
      {"nautical ends", tw.nautical.evening.hours, 25.47488, 2.0 / 60},
  });
  // The Moon of the same date: rising 13.35099, transit 20.01318, setting
  // 26.57975 h (2 h 35 min of July 26), not a setting of 24 h and more.
  const EventResult m = solveEvents(moonEventInputs(o));
  EXPECT_NEAR(m.riseHours, 13.35099, 2.0 / 60);
  EXPECT_NEAR(m.transitHours, 20.01318, 2.0 / 60);
  EXPECT_NEAR(m.setHours, 26.57975, 2.0 / 60);
  const ClockTime moonset = eventClock(m.setHours);
  EXPECT_EQ(moonset.dayOffset, 1);
  EXPECT_EQ(moonset.hours, 2);
  EXPECT_EQ(moonset.minutes, 35);
}

TEST(WorkingDays, NeighboursOfTheFirstAndLastDayAreTheNeighbouringDates) {
  auto jdOf = [](float month, float day, float year) {
    CalendarInstant d;
    d.month = month;
    d.day = day;
    d.year = year;
    return timeQuantitiesAt(d).jd;
  };
  const WorkingDays first = workingDays(3, 1, 1992);
  EXPECT_EQ(first.before.jd, jdOf(2, 29, 1992));  // leap year
  EXPECT_EQ(first.day.jd, jdOf(3, 1, 1992));
  EXPECT_EQ(first.after.jd, jdOf(3, 2, 1992));
  const WorkingDays last = workingDays(12, 31, 1992);
  EXPECT_EQ(last.before.jd, jdOf(12, 30, 1992));
  EXPECT_EQ(last.after.jd, jdOf(1, 1, 1993));
  const WorkingDays newYear = workingDays(1, 1, 1993);
  EXPECT_EQ(newYear.before.jd, jdOf(12, 31, 1992));
  // Each working day is 0 h of its date.
  EXPECT_EQ(last.after.utHours, 0.0f);
  EXPECT_FLOAT_EQ(last.day.ghaAriesDeg, 15.0f * static_cast<float>(last.day.gmst0Hours));
}

// The body's altitude at the event time, computed directly for that instant,
// stands at the standard altitude: an independent check of the interpolation
// and of the three rounds.
float altitudeAt(bool moon, const Observation& o, float hours) {
  CalendarInstant at;
  at.month = o.month;
  at.day = o.day;
  at.year = o.year;
  at.hour = hours;
  const TimeQuantities t = timeQuantitiesAt(at);
  const EventDay p = moon ? plannerMoonPlace(t).place : plannerSunPosition(t).place;
  const BodyPosition b = bodyAt(EquatorialPlace{.shaDeg = 360.0f - p.raDeg, .declinationRad = p.decRad});
  return horizonCoordinates(b, t.ghaAriesDeg, o.latitudeDeg, o.longitudeDeg).hcDeg;
}

TEST(Events, AtRisingAndSettingTheBodyStandsAtItsStandardAltitude) {
  struct Case {
    bool moon;
    Observation o;
  };
  const std::vector<Case> cases = {
      {false, march15()},
      {false, dateAndPlace(3, 1, 1992, 40, -70)},      // first day of the month
      {false, dateAndPlace(3, 20, 1992, 40, -70)},     // right ascension through 0 at the equinox
      {false, dateAndPlace(6, 21, 1992, -33.9f, 18.4f)},
      {false, dateAndPlace(12, 31, 1992, 60, 25)},     // last day of the year
      {true, march15()},
      {true, dateAndPlace(3, 1, 1992, 40, -70)},
      {true, dateAndPlace(7, 31, 1992, -20, 150)},
      {true, dateAndPlace(1, 10, 1993, 51.5f, 0)},
  };
  for (const Case& c : cases) {
    const EventInputs in = c.moon ? moonEventInputs(c.o) : sunEventInputs(c.o);
    const EventResult r = solveEvents(in);
    ASSERT_EQ(r.crossing, HorizonCrossing::RisesAndSets);
    const float h0 = c.moon ? standardAltitude(kMoonStandardAltitude, in.day.hpDeg)
                            : standardAltitude(kSunStandardAltitude, 0);
    // The Moon's parallax varies over the day, and the events use the places
    // shifted by delta T: a few hundredths of a degree.
    const float tolerance = c.moon ? 0.05f : 0.01f;
    for (float time : {r.riseHours, r.setHours}) {
      EXPECT_NEAR(altitudeAt(c.moon, c.o, time), h0, tolerance)
          << (c.moon ? "moon " : "sun ") << c.o.month << "/" << c.o.day << " at " << time;
    }
    EXPECT_GT(r.setZnDeg, 180.0f);
    EXPECT_LT(r.riseZnDeg, 180.0f);
  }
}

TEST(Events, MoonStandardAltitudeComesFromTheParallax) {
  const EventInputs in = moonEventInputs(march15());
  EXPECT_NEAR(firstEstimates(in).h0Deg, 0.7275f * in.day.hpDeg - 0.5667f, 1e-6);
  EXPECT_FLOAT_EQ(standardAltitude(kSunStandardAltitude, 1.0f), -0.833333f);
  EXPECT_GT(in.day.hpDeg, 0.9f);
  EXPECT_LT(in.day.hpDeg, 1.03f);
}

TEST(Events, MoonPlaceUsesTheLunarTheoryWithAFixedObliquity) {
  // 1992 March 16, 2 h GMT: longitude 138.72102, latitude -3.38889 deg; the
  // declination and right ascension with the obliquity of the date and its
  // nutation are 11.99027 and 360 - 219.92152; the fixed obliquity moves them
  // by less than a thousandth of a degree.
  CalendarInstant at;
  at.month = 3;
  at.day = 16;
  at.year = 1992;
  at.hour = 2;
  const PlannerMoonPlace m = plannerMoonPlace(timeQuantitiesAt(at));
  expectTable({
      {"longitude", m.longitudeDeg, 138.72102, 0.00002},
      {"declination", m.place.decRad * kDegPerRad, 11.99027, 0.001},
      {"right ascension", m.place.raDeg, 360.0 - 219.92152, 0.002},
      {"parallax", m.place.hpDeg, 1.0075943, 0.0000002},
  });
}

TEST(Events, SunRightAscensionRunsOnAcrossZero) {
  // Around the March equinox the right ascension passes 360 -> 0; the
  // interpolation must not see a jump of a whole turn.
  const EventInputs in = sunEventInputs(dateAndPlace(3, 20, 1992, 40, -70));
  EXPECT_GT(in.before.raDeg, 350.0f);
  EXPECT_LT(in.after.raDeg, 10.0f);
  const EventResult r = solveEvents(in);
  const EventResult dayBefore = solveEvents(sunEventInputs(dateAndPlace(3, 19, 1992, 40, -70)));
  EXPECT_NEAR(r.transitHours, dayBefore.transitHours, 0.01f);
  EXPECT_NEAR(r.riseHours, dayBefore.riseHours, 0.05f);
}

// High latitudes, where a body's declination (the Moon's up to 7 deg a day)
// decides whether it crosses the horizon at all. Once the crossing was judged
// from the declination at 0 h: the Moon of 2008 June 15 at 67 18 N 72 30 E was
// given a rising and a setting, the Sun of 2033 May 18 at 69 28 N 68 59 E a
// sunset at 19:12 (its centre stays above -50', lowest -47.4' at 19:22), and
// the moonset of 2002 December 3 at 67 48 S 67 36 W came 8 min early
// (27.25 h, Zn 197). Expected from the reference ephemeris (the Sun's centre
// at -50', the Moon's upper limb at -34', topocentric), on the half days of
// the library's own transit.
TEST(Events, HighLatitudeEventsFollowTheAltitudeCurve) {
  struct Case {
    const char* name;
    bool moon;
    Observation o;
    HorizonCrossing crossing;
    CurveCrossing rise, set;
    float riseHours, riseZnDeg, setHours, setZnDeg;  // where they cross
  };
  constexpr CurveCrossing kX = CurveCrossing::Crosses;
  const std::vector<Case> cases = {
      // Below the horizon from 18:05 of June 14 until after June 16.
      {"moon 2008-06-15 67 18 N", true, observationAt({6, 15, 2008, 0, 0, 0}, 67, 18, 72, 30),
       HorizonCrossing::BelowAllDay, CurveCrossing::StaysBelow, CurveCrossing::StaysBelow, 0, 0,
       0, 0},
      // It rose and set on July 31 only.
      {"moon 1967-08-01 65 14 S", true,
       observationAt({8, 1, 1967, 0, 0, 0}, -65, -14, -110, -37), HorizonCrossing::BelowAllDay,
       CurveCrossing::StaysBelow, CurveCrossing::StaysBelow, 0, 0, 0, 0},
      // The Sun rises at 19:51 of May 17 after dipping to -0.18 deg below
      // -50', and does not set again that day.
      {"sun 2033-05-18 69 28 N", false, observationAt({5, 18, 2033, 0, 0, 0}, 69, 28, 68, 59),
       HorizonCrossing::RisesAndSets, kX, CurveCrossing::StaysAbove, -4.146f, 7.2f, 0, 0},
      {"moon 2002-12-03 67 48 S", true,
       observationAt({12, 3, 2002, 0, 0, 0}, -67, -48, -67, -36), HorizonCrossing::RisesAndSets,
       kX, kX, 5.801f, 145.0f, 27.380f, 191.0f},
      // Up all day: its lowest, 4 deg above the horizon.
      {"moon 2024-06-21 68 S", true, dateAndPlace(6, 21, 2024, -68, 0),
       HorizonCrossing::AboveAllDay, CurveCrossing::StaysAbove, CurveCrossing::StaysAbove, 0, 0,
       0, 0},
  };
  for (const Case& c : cases) {
    const EventResult r = c.moon ? moonDay(c.o).events : sunDay(c.o).events;
    EXPECT_EQ(r.crossing, c.crossing) << c.name;
    EXPECT_EQ(r.riseState, c.rise) << c.name;
    EXPECT_EQ(r.setState, c.set) << c.name;
    if (c.rise == kX) {
      EXPECT_NEAR(r.riseHours, c.riseHours, 1.0 / 60) << c.name;
      EXPECT_NEAR(r.riseZnDeg, c.riseZnDeg, 1.0) << c.name;
    }
    if (c.set == kX) {
      EXPECT_NEAR(r.setHours, c.setHours, 1.0 / 60) << c.name;
      EXPECT_NEAR(r.setZnDeg, c.setZnDeg, 1.0) << c.name;
    }
  }
}

// Days without rising or setting, both hemispheres, Sun and Moon.
TEST(Events, DaysWithoutRisingOrSetting) {
  struct Case {
    const char* name;
    bool moon;
    Observation o;
    HorizonCrossing crossing;
  };
  const std::vector<Case> cases = {
      {"sun 80 N December", false, dateAndPlace(12, 15, 1992, 80, 0), HorizonCrossing::BelowAllDay},
      {"sun 80 S December", false, dateAndPlace(12, 15, 1992, -80, 0), HorizonCrossing::AboveAllDay},
      {"sun 75 N June", false, dateAndPlace(6, 21, 1992, 75, -20), HorizonCrossing::AboveAllDay},
      {"sun 75 S June", false, dateAndPlace(6, 21, 1992, -75, -20), HorizonCrossing::BelowAllDay},
      // The Moon near declination -20 and +23 in March 1992.
      {"moon 80 N low", true, dateAndPlace(3, 22, 1992, 80, 0), HorizonCrossing::BelowAllDay},
      {"moon 80 S low", true, dateAndPlace(3, 22, 1992, -80, 0), HorizonCrossing::AboveAllDay},
      {"moon 80 N high", true, dateAndPlace(3, 10, 1992, 80, 0), HorizonCrossing::AboveAllDay},
      {"moon 80 S high", true, dateAndPlace(3, 10, 1992, -80, 0), HorizonCrossing::BelowAllDay},
  };
  for (const Case& c : cases) {
    const EventInputs in = c.moon ? moonEventInputs(c.o) : sunEventInputs(c.o);
    const EventEstimates e = firstEstimates(in);
    const EventResult r = solveEvents(in);
    EXPECT_EQ(e.crossing, c.crossing) << c.name;
    EXPECT_EQ(r.crossing, c.crossing) << c.name;
    if (c.crossing == HorizonCrossing::BelowAllDay) {
      // H0 = 0: the three first estimates coincide.
      EXPECT_EQ(e.hourAngle0Deg, 0.0f) << c.name;
      EXPECT_EQ(e.m1, e.m0) << c.name;
      EXPECT_EQ(e.m2, e.m0) << c.name;
      EXPECT_LT(r.transitHcDeg, 0.0f) << c.name;
    } else {
      EXPECT_EQ(e.hourAngle0Deg, 180.0f) << c.name;
      EXPECT_GT(r.transitHcDeg, 0.0f) << c.name;
    }
    // The transit stays meaningful: within the day, on the meridian.
    EXPECT_GE(r.transitHours, 0.0f) << c.name;
    EXPECT_LT(r.transitHours, 25.0f) << c.name;
    for (float v : {r.riseHours, r.setHours, r.riseZnDeg, r.setZnDeg, r.riseDecDeg}) EXPECT_TRUE(std::isfinite(v)) << c.name;
  }
}

TEST(Twilight, KindsOfDay) {
  using S = TwilightState;
  struct Case {
    const char* name;
    Observation o;
    S civil, nautical;  // for the whole day
  };
  const std::vector<Case> cases = {
      {"40 N March", march15(), S::Crosses, S::Crosses},
      {"80 N December: never above -13 deg", dateAndPlace(12, 15, 1992, 80, 0), S::StaysBelow,
       S::StaysBelow},
      // The Sun does not rise, yet its centre climbs past -6 deg: twilight
      // times, where the old rule, counting from a sunrise, gave none.
      {"70 N December: up to -3 deg, no sunrise", dateAndPlace(12, 15, 1992, 70, 0), S::Crosses,
       S::Crosses},
      {"70 S June: the same in the south", dateAndPlace(6, 21, 1992, -70, 0), S::Crosses,
       S::Crosses},
      {"78 N December: up to -11 deg", dateAndPlace(12, 21, 1992, 78, 0), S::StaysBelow,
       S::Crosses},
      {"80 S December: midnight sun", dateAndPlace(12, 15, 1992, -80, 0), S::StaysAbove,
       S::StaysAbove},
      {"62 N June: sets, but never down to -6 deg", dateAndPlace(6, 21, 1992, 62, 0),
       S::StaysAbove, S::StaysAbove},
      {"55 N June: down to -11.6 deg", dateAndPlace(6, 21, 1992, 55, 0), S::Crosses,
       S::StaysAbove},
  };
  for (const Case& c : cases) {
    const EventInputs in = sunEventInputs(c.o);
    const Twilight tw = sunTwilight(in, solveEvents(in));
    EXPECT_EQ(wholeDayState(tw.civil), c.civil) << c.name;
    EXPECT_EQ(wholeDayState(tw.nautical), c.nautical) << c.name;
    for (const TwilightPair* p : {&tw.civil, &tw.nautical}) {
      // A day with times has both: the half days share the transit.
      if (wholeDayState(*p) != S::Crosses) continue;
      EXPECT_EQ(p->morning.state, S::Crosses) << c.name;
      EXPECT_EQ(p->evening.state, S::Crosses) << c.name;
      EXPECT_NEAR(altitudeAt(in, p->morning.hours), p->altitudeDeg, 0.001) << c.name;
      EXPECT_NEAR(altitudeAt(in, p->evening.hours), p->altitudeDeg, 0.001) << c.name;
    }
  }
  // The white night still has its sunrise and sunset.
  EXPECT_EQ(solveEvents(sunEventInputs(dateAndPlace(6, 21, 1992, 62, 0))).crossing,
            HorizonCrossing::RisesAndSets);
}

TEST(Twilight, PolarWinterDaysAgainstTheReferenceEphemeris) {
  // The Sun never rises; its centre still climbs past -6 deg around noon: the
  // only window for star sights. Reference ephemeris (the Sun's centre, no
  // refraction), hours of GMT of the date.
  struct Case {
    const char* name;
    Observation o;
    double noonAltitude, civilBegins, civilEnds, nauticalBegins, nauticalEnds;
  };
  const std::vector<Case> cases = {
      {"1996 June 21, 68 S", dateAndPlace(6, 21, 1996, -68, 0), -1.43883, 9.38047, 14.68024,
       7.89059, 16.17013},
      {"1996 June 28, 68.3 S", dateAndPlace(6, 28, 1996, -68.3f, 0), -1.55139, 9.42512, 14.68798,
       7.91502, 16.19834},
      {"1995 June 11, 68.0 S", dateAndPlace(6, 11, 1995, -68, 0), -1.07146, 9.23440, 14.74530,
       7.77624, 16.20310},
      {"1991 December 27, 69.2 N", dateAndPlace(12, 27, 1991, 69.2f, 0), -2.54013, 9.65634,
       14.37520, 8.00682, 16.02495},
  };
  constexpr double kTwoMinutes = 2.0 / 60;
  for (const Case& c : cases) {
    const SunDay d = sunDay(c.o);
    EXPECT_EQ(d.events.crossing, HorizonCrossing::BelowAllDay) << c.name;
    EXPECT_NEAR(d.events.transitHcDeg, c.noonAltitude, 0.05) << c.name;
    const Twilight& tw = d.twilight;
    ASSERT_EQ(tw.civil.morning.state, TwilightState::Crosses) << c.name;
    ASSERT_EQ(tw.civil.evening.state, TwilightState::Crosses) << c.name;
    ASSERT_EQ(tw.nautical.morning.state, TwilightState::Crosses) << c.name;
    ASSERT_EQ(tw.nautical.evening.state, TwilightState::Crosses) << c.name;
    EXPECT_NEAR(tw.civil.morning.hours, c.civilBegins, kTwoMinutes) << c.name;
    EXPECT_NEAR(tw.civil.evening.hours, c.civilEnds, kTwoMinutes) << c.name;
    EXPECT_NEAR(tw.nautical.morning.hours, c.nauticalBegins, kTwoMinutes) << c.name;
    EXPECT_NEAR(tw.nautical.evening.hours, c.nauticalEnds, kTwoMinutes) << c.name;
  }
}

TEST(Twilight, MorningBeforeMidnightFallsOnTheDateBefore) {
  // East of 85 E the Sun rises shortly after 0 h GMT: morning twilight begins
  // on the date before (reference ephemeris -0.11977 h, 23 h 52 min of March
  // 14), shown as that date's clock time, no longer as a negative time.
  const EventInputs in = sunEventInputs(dateAndPlace(3, 15, 1992, 40, 88));
  const EventResult r = solveEvents(in);
  const Twilight tw = sunTwilight(in, r);
  ASSERT_EQ(tw.civil.morning.state, TwilightState::Crosses);
  EXPECT_NEAR(tw.civil.morning.hours, -0.11977, 2.0 / 60);
  EXPECT_LT(tw.civil.morning.hours, r.riseHours);
  const ClockTime shown = twilightClock(tw.civil.morning.hours);
  EXPECT_EQ(shown.dayOffset, -1);
  EXPECT_EQ(shown.hours, 23);
  EXPECT_EQ(shown.minutes, 52);
}

TEST(Events, NoInfinityOrNaNAnywhere) {
  // A tabulated body fixed on the meridian of Greenwich at 0 h, below the
  // horizon: the rising estimate falls on the meridian, where the correction's
  // divisor (the sine of the hour angle) is exactly 0.
  EventInputs still;
  still.latitudeDeg = 50;
  still.day.decRad = -45.0f / kDegPerRad;
  still.before = still.after = still.day;
  still.standardAltitude = kSunStandardAltitude;
  const EventResult r = solveEvents(still);
  EXPECT_EQ(r.crossing, HorizonCrossing::BelowAllDay);
  for (float v : {r.riseHours, r.setHours, r.transitHours, r.riseZnDeg, r.setZnDeg, r.riseDecDeg, r.transitHcDeg})
    EXPECT_TRUE(std::isfinite(v));

  // Every latitude to the poles, through the year, Sun and Moon.
  for (float lat : {-90.0f, -89.99f, -88.5f, -80.0f, -66.5f, -40.0f, 0.0f, 23.44f, 66.6f, 85.0f,
                    89.99f, 90.0f}) {
    for (int month = 1; month <= 12; ++month) {
      for (bool moon : {false, true}) {
        const Observation o = dateAndPlace(static_cast<float>(month), 7, 1992, lat, -123.4f);
        const EventInputs in = moon ? moonEventInputs(o) : sunEventInputs(o);
        const EventResult e = solveEvents(in);
        const Twilight tw = sunTwilight(in, e);
        for (float v : {e.riseHours, e.setHours, e.transitHours, e.riseZnDeg, e.setZnDeg, e.riseDecDeg, e.transitHcDeg,
                        e.transitDecDeg, tw.civil.morning.hours, tw.civil.evening.hours,
                        tw.nautical.morning.hours, tw.nautical.evening.hours}) {
          ASSERT_TRUE(std::isfinite(v)) << lat << " " << month << (moon ? " moon" : " sun");
        }
      }
    }
  }
}

TEST(MoonPhase, QuartersAgesAndDaysToTheNextQuarter) {
  struct Case {
    float elongationDeg;
    MoonQuarter quarter;
    float age, daysToNext;
  };
  const std::vector<Case> cases = {
      {45, MoonQuarter::New, 4, 4},          // 3.625 and 3.625
      {100, MoonQuarter::Second, 8, 6},
      {200, MoonQuarter::Full, 16, 6},
      {300, MoonQuarter::Fourth, 24, 5},     // (359.99 - 300) / 12.413 = 4.833
      {359.995f, MoonQuarter::Fourth, 29, 0},  // -0.0004 rounds to 0
      // Each quarter begins at its own boundary.
      {0, MoonQuarter::New, 0, 7},
      {90, MoonQuarter::Second, 7, 7},
      {180, MoonQuarter::Full, 15, 7},
      {270, MoonQuarter::Fourth, 22, 7},
      {360, MoonQuarter::Fourth, 29, 0},
  };
  for (const Case& c : cases) {
    // The Sun at 0 deg, the Moon the elongation east of it.
    const MoonPhase p = moonPhase(c.elongationDeg, 0.0f);
    EXPECT_NEAR(p.elongationDeg, c.elongationDeg, 0.0001f) << c.elongationDeg;
    EXPECT_EQ(p.quarter, c.quarter) << c.elongationDeg;
    EXPECT_EQ(p.age, c.age) << c.elongationDeg;
    EXPECT_EQ(p.daysToNext, c.daysToNext) << c.elongationDeg;
    EXPECT_FALSE(std::signbit(p.daysToNext)) << c.elongationDeg;  // never printed as -0
  }
  // The Moon's longitude is brought into 0..360 before the difference, and the
  // elongation after it; the Sun's longitude may run past 360.
  EXPECT_NEAR(moonPhase(365.0f, 320.0f).elongationDeg, 45.0f, 0.0001f);
  EXPECT_NEAR(moonPhase(-15.0f, 300.0f).elongationDeg, 45.0f, 0.0001f);
  EXPECT_NEAR(moonPhase(10.0f, 361.0f).elongationDeg, 9.0f, 0.0001f);
}

TEST(MoonPhase, BelongsToTheMidnightAfterTheDate) {
  // 1992 March 18 was the full moon (18 h GMT): at 0 h of March 16 the Moon is
  // in its second quarter, about three days from full.
  const MoonPhase p = moonPhaseAfter(march15());
  EXPECT_EQ(p.quarter, MoonQuarter::Second);
  EXPECT_NEAR(p.elongationDeg, 141.8f, 0.5f);
  EXPECT_EQ(p.daysToNext, 3);
  EXPECT_EQ(p.age, 11);
  // The whole Moon day gives the same phase.
  const MoonDay d = moonDay(march15());
  EXPECT_EQ(d.phase.elongationDeg, p.elongationDeg);
}

}  // namespace
}  // namespace nav
