#include <sstream>

#include <gtest/gtest.h>

#include "console.h"
#include "talvorin/texts.h"
#include "observation_dialogue.h"
#include "time_quantities.h"

using namespace nav;

namespace {
Observation date(float month, float day, float year, float hour, float minute = 0,
                 float second = 0) {
  Observation o;
  o.month = month;
  o.day = day;
  o.year = year;
  o.hour = hour;
  o.minute = minute;
  o.second = second;
  return o;
}
}  // namespace

TEST(TimeQuantities, WorkedDates) {
  TimeQuantities a = computeTimeQuantities(date(3, 15, 1992, 0));
  EXPECT_DOUBLE_EQ(a.jd, 2448696.5);
  EXPECT_FLOAT_EQ(a.t2000, -0.07798768f);
  EXPECT_NEAR(a.gmst0, 11.522943, 5e-7);
  EXPECT_NEAR(a.gmst, 11.522943f, 5e-6);
  EXPECT_NEAR(a.ghaAries, 172.84415f, 5e-5);
  EXPECT_NEAR(a.t1900, 0.9220123, 5e-8);

  TimeQuantities b = computeTimeQuantities(date(1, 15, 1992, 0));
  EXPECT_DOUBLE_EQ(b.jd, 2448636.5);

  TimeQuantities c = computeTimeQuantities(date(1, 1, 2000, 12));
  EXPECT_DOUBLE_EQ(c.jd, 2451544.5);
  EXPECT_FLOAT_EQ(c.ut, 12.0f);
  EXPECT_NEAR(c.t1900, 1.0, 1e-12);
  EXPECT_NEAR(c.gmst0, 6.6645196, 5e-7);
  EXPECT_NEAR(c.gmst, 18.697374f, 5e-6);
  EXPECT_NEAR(c.ghaAries, 280.4606f, 5e-5);
}

TEST(TimeQuantities, HourTwentyFourCarriesIntoTheNextDay) {
  TimeQuantities late = computeTimeQuantities(date(3, 15, 1992, 24, 30));
  TimeQuantities next = computeTimeQuantities(date(3, 16, 1992, 0, 30));
  EXPECT_FLOAT_EQ(late.ut, 24.5f);
  EXPECT_DOUBLE_EQ(late.jd, 2448696.5);  // the entered date's day count
  EXPECT_NEAR(late.gmst, next.gmst, 2e-5);
}

TEST(TimeQuantities, HugeMinutesDoNotHang) {
  TimeQuantities t = computeTimeQuantities(date(3, 15, 1992, 0, 3e38f));
  EXPECT_GE(t.gmst, 0.0f);
  EXPECT_LE(t.gmst, 24.0f);
}

TEST(TimeQuantities, DecimalPosition) {
  EXPECT_FLOAT_EQ(decimalDegrees(-33, -45), -33.75f);
  EXPECT_FLOAT_EQ(decimalDegrees(0, -30), -0.5f);
  EXPECT_FLOAT_EQ(decimalDegrees(10, -30), 9.5f);
}

namespace {
std::string q(const std::string& prompt, const std::string& reply) {
  std::string p = prompt;
  p.resize(54, ' ');
  return p + "? " + reply + "\n";
}
}  // namespace

TEST(TimeQuantities, ObservationDialogueWithReminders) {
  std::istringstream in("13\n3\n0\n15\n92\n 1992 \n-33\n-45\n-181\n-70\n-61\n-30\n");
  std::ostringstream out;
  Console c(in, out);
  Observation o;
  readObservation(c, o, talvorinObservationTexts());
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
  EXPECT_EQ(out.str(), want);
  EXPECT_EQ(o.yearText, "1992");
  EXPECT_FLOAT_EQ(o.year, 1992);
  EXPECT_FLOAT_EQ(o.latitude, -33.75f);
  EXPECT_FLOAT_EQ(o.longitude, -70.5f);
}

TEST(TimeQuantities, BadSecondsAskMinutesAndSecondsAgain) {
  std::istringstream in("0\n75\n61\n10\n30\n");
  std::ostringstream out;
  Console c(in, out);
  Observation o;
  readSightTime(c, o, talvorinSightTimeTexts());
  std::string want = q("TIME OF SIGHT HOUR; GMT ;USE 1 THRU 24", "0") +
                     q("TIME OF SIGHT MINUTES", "75") + q("TIME OF SIGHT SECONDS", "61") +
                     "ENTER SECONDS FROM 0 THRU 60\n" + q("TIME OF SIGHT MINUTES", "10") +
                     q("TIME OF SIGHT SECONDS", "30");
  EXPECT_EQ(out.str(), want);
  EXPECT_EQ(o.hour, 0);
  EXPECT_EQ(o.minute, 10);
  EXPECT_EQ(o.second, 30);
}
