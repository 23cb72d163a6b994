/*
 * Checks the time quantities worked out from a date and time, and the two dialogues that fill an
 * Observation. The first tests compare timeAt with worked dates and computeTimeQuantities with
 * timeAt. The dialogue tests feed scripted replies to readObservation and readSightTime, then
 * compare the whole screen text and the stored fields.
 */
#include <string>

#include <gtest/gtest.h>

#include "console.h"
#include "observation_dialogue.h"
#include "screen.h"
#include "talvorin_texts.h"
#include "time_at.h"
#include "time_quantities.h"

using namespace nav;

TEST(TimeQuantities, WorkedDates) {
  TimeQuantities a = timeAt(1992, 3, 15, 0);
  EXPECT_DOUBLE_EQ(a.jd, 2448696.5);
  EXPECT_FLOAT_EQ(a.t2000, -0.07798768f);
  EXPECT_NEAR(a.gmst0Hours, 11.522943, 5e-7);
  EXPECT_NEAR(a.gmstHours, 11.522943f, 5e-6);
  EXPECT_NEAR(a.ghaAriesDeg, 172.84415f, 5e-5);
  EXPECT_NEAR(a.t1900, 0.9220123, 5e-8);

  TimeQuantities b = timeAt(1992, 1, 15, 0);
  // Sixty days before the date above, across the leap February of 1992, with the month in the part
  // of the year before March.
  EXPECT_DOUBLE_EQ(b.jd, 2448636.5);

  TimeQuantities c = timeAt(2000, 1, 1, 12);
  // The day number stays at 0 h although the hour is 12. The hour enters through utHours: GMST =
  // 6.6645196 + 12 x 1.0027379 = 18.697374 h, and times 15 this is 280.4606 deg.
  EXPECT_DOUBLE_EQ(c.jd, 2451544.5);
  EXPECT_FLOAT_EQ(c.utHours, 12.0f);
  // Unlike jd, this includes the hour: (2451545 - 2415020) / 36525 is exactly 1.
  EXPECT_NEAR(c.t1900, 1.0, 1e-12);
  EXPECT_NEAR(c.gmst0Hours, 6.6645196, 5e-7);
  EXPECT_NEAR(c.gmstHours, 18.697374f, 5e-6);
  EXPECT_NEAR(c.ghaAriesDeg, 280.4606f, 5e-5);
}

TEST(TimeQuantities, HourTwentyFourCarriesIntoTheNextDay) {
  TimeQuantities late = timeAt(1992, 3, 15, 24, 30);
  TimeQuantities next = timeAt(1992, 3, 16, 0, 30);
  EXPECT_FLOAT_EQ(late.utHours, 24.5f);
  EXPECT_DOUBLE_EQ(late.jd, 2448696.5);  // the entered date's day count
  EXPECT_NEAR(late.gmstHours, next.gmstHours, 2e-5);
}

TEST(TimeQuantities, HugeMinutesDoNotHang) {
  // Taking 24 h off a float this large leaves it unchanged, so a reduction by repeated subtraction
  // would not end.
  TimeQuantities t = timeAt(1992, 3, 15, 0, 3e38f);
  EXPECT_GE(t.gmstHours, 0.0f);
  EXPECT_LE(t.gmstHours, 24.0f);
}

TEST(TimeQuantities, AnObservationGivesItsDateAndTimeOfSight) {
  Observation o;
  o.month = 3;
  o.day = 15;
  o.year = 1992;
  o.hour = 16;
  o.minute = 7;
  o.second = 30;
  o.latitudeDeg = 40;  // the position plays no part
  const TimeQuantities t = computeTimeQuantities(o);
  EXPECT_EQ(t.jd, timeAt(1992, 3, 15, 0).jd);
  // 16 + 7/60 + 30/3600 is 16.125, which a float holds exactly.
  EXPECT_EQ(t.utHours, 16.125f);
  EXPECT_EQ(t.ghaAriesDeg, timeAt(1992, 3, 15, 16, 7, 30).ghaAriesDeg);
}

TEST(TimeQuantities, DecimalPosition) {
  EXPECT_FLOAT_EQ(decimalDegrees(-33, -45), -33.75f);
  EXPECT_FLOAT_EQ(decimalDegrees(0, -30), -0.5f);
  // The minutes are added with their own sign, unlike sextant minutes, which take the sign of the
  // degrees.
  EXPECT_FLOAT_EQ(decimalDegrees(10, -30), 9.5f);
}

namespace {
std::string q(const std::string& prompt, const std::string& reply) {
  return asked(prompt, reply, 54);
}
}  // namespace

TEST(TimeQuantities, ObservationDialogueWithReminders) {
  Screen s("13\n3\n0\n15\n92\n 1992 \n-33\n-45\n-181\n-70\n-61\n-30\n");
  Observation o;
  readObservation(s.console, o, talvorinTexts().observation);
  std::string want = q("MONTH, USE 1 THRU 12", "13") + "ENTER MONTH AS 1 THRU 12.\n" +
                     q("MONTH, USE 1 THRU 12", "3") + q("DAY,USE 1 THRU 31", "0") +
                     "ENTER DAY AS 1 THRU 31.\n" + q("DAY,USE 1 THRU 31", "15") +
                     q("YEAR, USE 4 DIGITS, IE,1992", "92") + "USE FOUR DIGITS FOR YEAR\n" +
                     q("YEAR, USE 4 DIGITS, IE,1992", " 1992 ") +
                     q("LATITUDE DEGREES, SOUTH IS MINUS", "-33") +
                     q("LATITUDE MINUTES AND TENTHS OF MINUTES, SOUTH IS MINUS", "-45") +
                     q("LONGITUDE DEGREES, WEST IS MINUS", "-181") +
                     "ENTER DEGREES FROM -180 TO +180\n" +
                     q("LONGITUDE DEGREES, WEST IS MINUS", "-70") +
                     q("LONGITUDE MINUTES AND TENTHS OF MINUTES, WEST IS MINUS", "-61") +
                     "ENTER MINUTES FROM -60 TO +60\n" +
                     q("LONGITUDE MINUTES AND TENTHS OF MINUTES, WEST IS MINUS", "-30");
  EXPECT_EQ(s.text(), want);
  // The spaces typed around the year are gone from the stored text.
  EXPECT_EQ(o.yearText, "1992");
  EXPECT_FLOAT_EQ(o.year, 1992);
  EXPECT_FLOAT_EQ(o.latitudeDeg, -33.75f);
  EXPECT_FLOAT_EQ(o.longitudeDeg, -70.5f);
}

TEST(TimeQuantities, BadSecondsAskMinutesAndSecondsAgain) {
  // Minutes 75 were once taken as the next hour; now refused with the range.
  Screen s("0\n75\n59\n61\n10\n30\n");
  Observation o;
  readSightTime(s.console, o, talvorinTexts().sightTime);
  std::string want = q("TIME OF SIGHT HOUR; GMT ;USE 1 THRU 24", "0") +
                     q("TIME OF SIGHT MINUTES", "75") + "ENTER MINUTES FROM 0 TO UNDER 60\n" +
                     q("TIME OF SIGHT MINUTES", "59") + q("TIME OF SIGHT SECONDS", "61") +
                     "ENTER SECONDS FROM 0 THRU 60\n" + q("TIME OF SIGHT MINUTES", "10") +
                     q("TIME OF SIGHT SECONDS", "30");
  EXPECT_EQ(s.text(), want);
  EXPECT_EQ(o.hour, 0);
  // The 59 accepted earlier is replaced, because refused seconds lead back to the minutes.
  EXPECT_EQ(o.minute, 10);
  EXPECT_EQ(o.second, 30);
}
