// Sextant altitude corrections and the sight-data dialogue of both programs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console.h"
#include "reply_grammar.h"
#include "quendra_texts.h"
#include "screen.h"
#include "sight.h"
#include "sight_dialogue.h"
#include "talvorin_texts.h"

namespace nav {
namespace {

// Builds a SightData from typed texts, taken in the order in which the Talvorin dialogue asks for
// them, so a row of arguments reads like a reply script. The limb becomes Limb::Lower where its
// text has the value 1, as "1" and "+1" do, and Limb::Upper otherwise, which covers the default
// "0" used for stars. The azimuth estimate is not set and keeps its default.
SightData sight(const std::string& deg, const std::string& min, const std::string& ic,
                const std::string& eye, const std::string& air, const std::string& sea,
                const std::string& pressure, const std::string& limb = "0") {
  // The values as the dialogue reads the typed texts.
  SightData s;
  s.hsDeg = textValue(deg);
  s.hsMin = textValue(min);
  s.indexCorrectionArcmin = textValue(ic);
  s.heightOfEyeFt = textValue(eye);
  s.airTempF = textValue(air);
  s.seaTempF = textValue(sea);
  s.pressureInHg = textValue(pressure);
  s.limb = textValue(limb) == 1.0 ? Limb::Lower : Limb::Upper;
  return s;
}

// Tolerance of a value given to `decimals` places, widened to one step of
// single precision where that step is coarser.
double tolerance(double expected, int decimals) {
  // Half a unit of the last place given: 2.91 with 2 decimals may be off by 0.005.
  double halfDigit = 0.5 * std::pow(10.0, -decimals);
  // The distance from the expected value to the next float above it. Near 30 this is 2^-19, about
  // 1.9e-6, which is wider than the 5e-7 that six decimals would allow, so an altitude given to
  // six places is compared within one float step.
  double ulp = std::nextafter(static_cast<float>(std::fabs(expected)), 1e30f) -
               static_cast<float>(std::fabs(expected));
  return std::max(halfDigit, static_cast<double>(ulp));
}

// A macro and not a function, so that a failure is reported at the line of the test with its own
// expressions. The expected value is expanded twice, so it must have no side effects.
#define EXPECT_DIGITS(actual, expected, decimals) \
  EXPECT_NEAR((actual), (expected), tolerance((expected), (decimals)))

// --- Corrections: the worked sights ------------------------------------

TEST(ObservedAltitude, StarWithStandardWeather) {
  // The sight that later tests build on. The dip for 9 ft is 2.91', and ha = 30 - 1.5/60 - 2.91/60
  // = 29.92650. Dip is held as a positive angle and subtracted, while the index correction carries
  // its own sign.
  SightCorrections k = sightCorrections(sight("30", "00.0", "-1.5", "9", "50", "50", "29.93"),
                                        BodyKind::Other, BodyPosition{});
  EXPECT_DIGITS(k.dipDeg * 60.0, 2.91, 2);
  EXPECT_DIGITS(k.haDeg, 29.92650, 5);
  EXPECT_DIGITS(k.r0Arcmin, -1.67526, 5);
  // At 50 F the temperature term must vanish exactly, not just nearly, hence the comparison
  // without a tolerance.
  EXPECT_EQ(k.rtArcmin, 0.0f);
  // The pressure term is r0 scaled by the departure from 29.83 inches: -1.67526 x (29.93/29.83 -
  // 1) = -0.00562.
  EXPECT_DIGITS(k.rpArcmin, -0.00562, 5);
  EXPECT_DIGITS(k.refractionDeg * 60.0, -1.68087, 5);
  // Ho = ha plus the negative refraction: 29.92650 - 1.68087/60 = 29.898486.
  EXPECT_DIGITS(k.hoDeg, 29.898486, 6);
  // Exact equality, because observedAltitude must give the very hoDeg of sightCorrections and not
  // a second calculation that could drift from it.
  EXPECT_EQ(observedAltitude(sight("30", "00.0", "-1.5", "9", "50", "50", "29.93"),
                             BodyKind::Other, BodyPosition{}),
            k.hoDeg);
  // 29 deg 53.909'
  EXPECT_DIGITS((k.hoDeg - 29.0) * 60.0, 53.909, 3);
}

TEST(ObservedAltitude, SunLowerLimbAddsSemiDiameterAndParallax) {
  BodyPosition sun;
  // The quotient is passed in single precision as the Sun's semi-diameter and has to come back
  // unchanged in semiDiameterDeg.
  sun.semiDiameterDeg = 0.2666f / 0.99f;  // 0.269293 deg
  SightCorrections k = sightCorrections(
      sight("30", "00.0", "-1.5", "9", "50", "50", "29.93", "1"), BodyKind::Sun, sun);
  EXPECT_FLOAT_EQ(k.semiDiameterDeg, 0.269293f);
  // This parallax is 0.1' written in degrees.
  EXPECT_FLOAT_EQ(k.sunParallaxDeg, 0.0016666667f);
  // The star's altitude for the same sight plus both additions: 29.898486 + 0.269293 + 0.001667 =
  // 30.169445 within one float step.
  EXPECT_DIGITS(k.hoDeg, 30.169445, 6);
}

TEST(ObservedAltitude, WarmAirAndHighPressure) {
  SightCorrections k = sightCorrections(sight("30", "00.0", "-1.5", "9", "80", "60", "30.5"),
                                        BodyKind::Other, BodyPosition{});
  // Air 20 F warmer than the sea raises ha by 2.2': 29.92650 + 2.2/60 = 29.963167. The refraction
  // below is then taken at this raised altitude, which is why r0 differs from the first sight.
  EXPECT_DIGITS(k.airSeaDeg * 60.0, 2.2, 1);
  EXPECT_DIGITS(k.haDeg, 29.963167, 6);
  EXPECT_DIGITS(k.r0Arcmin, -1.67280, 5);
  // Warm air weakens the refraction, so this term has the opposite sign to r0: 1.67280 x 30/540 =
  // 0.09293, where 30 is the excess over 50 F and 540 is 80 + 460.
  EXPECT_DIGITS(k.rtArcmin, 0.09293, 5);
  EXPECT_DIGITS(k.rpArcmin, -0.03757, 5);
  EXPECT_DIGITS(k.hoDeg, 29.936210, 6);
}

TEST(ObservedAltitude, StandardRefractionAtTenAndFortyFiveDegrees) {
  struct Case {
    const char* hs;
    double r0;  // [arcmin]
    int decimals;
  };
  const Case cases[] = {{"10", -5.3022, 4}, {"45", -0.96664, 5}};
  for (const Case& c : cases) {
    // With no index correction, no height of eye and equal air and sea temperatures nothing comes
    // between hs and ha, so r0 is tested at exactly the altitude given.
    SightCorrections k = sightCorrections(sight(c.hs, "0", "0", "0", "50", "50", "29.83"),
                                          BodyKind::Other, BodyPosition{});
    EXPECT_FLOAT_EQ(k.haDeg, static_cast<float>(std::atof(c.hs))) << c.hs;
    EXPECT_DIGITS(k.r0Arcmin, c.r0, c.decimals) << c.hs;
    EXPECT_EQ(k.rtArcmin, 0.0f) << c.hs;
    EXPECT_EQ(k.rpArcmin, 0.0f) << c.hs;  // 29.83 is the neutral pressure
  }
}

TEST(ObservedAltitude, MoonLowerLimbWithParallax) {
  BodyPosition moon;
  // The semi-diameter and horizontal parallax stand in for an almanac place, so that the test does
  // not depend on how the Moon's position is calculated.
  moon.semiDiameterDeg = 0.258875f;
  moon.horizontalParallaxDeg = 0.95f;
  SightCorrections k = sightCorrections(sight("30", "0", "0", "0", "50", "50", "29.83", "1"),
                                        BodyKind::Moon, moon);
  EXPECT_EQ(k.sunParallaxDeg, 0.0f);
  // The parallax in altitude is 0.95 x cos 30 = 0.822724 deg, taken at ha before refraction. With
  // r0 of about -1.6703' the sum is 30 - 0.027839 + 0.258875 + 0.822724 = 31.053760.
  EXPECT_DIGITS(k.hoDeg, 31.053760, 6);
}

TEST(ObservedAltitude, AirSeaCorrectionFollowsTheWarmerSide) {
  // Varies the two temperatures alone and returns the correction in degrees; the other inputs add
  // nothing to ha.
  auto airSea = [](const char* air, const char* sea) {
    return sightCorrections(sight("30", "0", "0", "0", air, sea, "29.83"), BodyKind::Other,
                            BodyPosition{})
        .airSeaDeg;
  };
  EXPECT_EQ(airSea("70", "70"), 0.0f);
  EXPECT_EQ(airSea("50", "50"), 0.0f);
  EXPECT_FLOAT_EQ(airSea("80", "60") * 60.0f, 2.2f);
  // Swapping the two temperatures changes the sign and not the size, so the sign is that of air
  // minus sea.
  EXPECT_FLOAT_EQ(airSea("60", "80") * 60.0f, -2.2f);
}

TEST(ObservedAltitude, AnyLimbButLowerIsTheUpperLimbAndStarsIgnoreIt) {
  BodyPosition body;
  // Both values are nonzero so that a limb or parallax term wrongly applied to a star would show
  // in the last loop.
  body.semiDiameterDeg = 0.25f;
  body.horizontalParallaxDeg = 0.9f;
  for (BodyKind kind : {BodyKind::Sun, BodyKind::Moon}) {
    float lower = observedAltitude(sight("30", "0", "0", "9", "50", "50", "29.93", "1"), kind, body);
    float upper = observedAltitude(sight("30", "0", "0", "9", "50", "50", "29.93", "-1"), kind, body);
    // The lower limb adds the semi-diameter and the upper limb subtracts it, so the two differ by
    // 2 x 0.25. The tolerance leaves room for a few float steps near 30.
    EXPECT_NEAR(lower - upper, 0.5f, 1e-5f);
    // These texts become a Limb through sight() and not through the dialogue, which refuses a word
    // such as "X". "+1.5" is here to show that the value must equal 1 and is not cut to a whole
    // number.
    for (const char* limb : {"2", "X", "", "0", "+1.5"}) {
      EXPECT_EQ(observedAltitude(sight("30", "0", "0", "9", "50", "50", "29.93", limb), kind, body),
                upper)
          << limb;
    }
    EXPECT_EQ(observedAltitude(sight("30", "0", "0", "9", "50", "50", "29.93", "+1"), kind, body),
              lower);
  }
  // The reference star has an empty BodyPosition while the loop below passes the filled one.
  // Equality therefore shows that BodyKind::Other ignores the semi-diameter and the parallax as
  // well as the limb.
  const float star = observedAltitude(sight("30", "0", "0", "9", "50", "50", "29.93", "0"),
                                      BodyKind::Other, BodyPosition{});
  for (const char* limb : {"1", "-1", "2", "X"}) {
    EXPECT_EQ(observedAltitude(sight("30", "0", "0", "9", "50", "50", "29.93", limb),
                               BodyKind::Other, body),
              star)
        << limb;
  }
}

TEST(ObservedAltitude, SunParallaxOnlyBelowSixtyFiveDegrees) {
  BodyPosition sun;
  auto parallax = [&](const char* hs) {
    return sightCorrections(sight(hs, "0", "0", "0", "50", "50", "29.83", "1"), BodyKind::Sun, sun)
        .sunParallaxDeg;
  };
  // The limit itself is excluded: 64.9 still gets the 0.1' and 65 gets none. With every other
  // correction at zero, hs and ha are the same here.
  EXPECT_FLOAT_EQ(parallax("64.9"), 0.0016666667f);
  EXPECT_EQ(parallax("65"), 0.0f);
  EXPECT_EQ(parallax("70"), 0.0f);
}

TEST(ObservedAltitude, TextsThatAreNoNumberCountAsZero) {
  const float withText =
      observedAltitude(sight("30", "ABC", "", "X", "50", "50", "29.83"), BodyKind::Other, {});
  const float withZero =
      observedAltitude(sight("30", "0", "0", "0", "50", "50", "29.83"), BodyKind::Other, {});
  EXPECT_EQ(withText, withZero);
}

// Texts no navigator should type still give a finite altitude.
TEST(ObservedAltitude, AbsurdTextsNeverGiveNaNOrInfinity) {
  // A negative height of eye gives the same altitude as height 0. A square root taken of it would
  // give NaN.
  EXPECT_EQ(observedAltitude(sight("30", "0", "0", "-9", "50", "50", "29.83"), BodyKind::Other, {}),
            observedAltitude(sight("30", "0", "0", "0", "50", "50", "29.83"), BodyKind::Other, {}));
  // At -460 F the absolute temperature is zero, and a ratio with it as divisor has no value, so
  // the temperature term must drop out and leave the rest of the correction in force.
  SightCorrections frozen = sightCorrections(sight("30", "0", "0", "0", "-460", "50", "29.83"),
                                             BodyKind::Other, {});
  EXPECT_EQ(frozen.rtArcmin, 0.0f);
  EXPECT_TRUE(std::isfinite(frozen.hoDeg));

  // The values near 3E38 lie just below the largest float, about 3.4E38, so sums and products of
  // them overflow unless they are held in range. In single precision -459.9999999 rounds to -460,
  // which brings back the zero divisor in another guise.
  const std::vector<SightData> absurd = {
      sight("3E38", "3E38", "3E38", "3E38", "3E38", "-3E38", "3E38"),
      sight("-3E38", "-3E38", "-3E38", "0", "-3E38", "3E38", "-3E38"),
      sight("90", "0", "0", "0", "-459.9999999", "50", "1E30"),
      sight("-90", "0", "0", "0", "-1000", "50", "29.93"),
      sight("-3", "0", "0", "1E38", "50", "50", "29.93"),
      sight("1E9", "0", "0", "0", "50", "50", "29.93"),
  };
  BodyPosition body;
  body.semiDiameterDeg = 0.25f;
  body.horizontalParallaxDeg = 0.9f;
  for (const SightData& s : absurd) {
    for (BodyKind kind : {BodyKind::Sun, BodyKind::Moon, BodyKind::Other}) {
      SightCorrections k = sightCorrections(s, kind, body);
      // The intermediate values are checked too, since a finite hoDeg alone does not prove that
      // each of them is finite.
      for (float v : {k.airSeaDeg, k.hsDeg, k.dipDeg, k.icDeg, k.haDeg, k.r0Arcmin, k.rtArcmin, k.rpArcmin, k.refractionDeg, k.hoDeg})
        EXPECT_TRUE(std::isfinite(v)) << s.hsDeg << " " << s.airTempF << " " << s.pressureInHg;
    }
  }
}

// --- The dialogue -------------------------------------------------------

// A value question of the dialogue: the prompt padded to 57 columns.
std::string value(const std::string& prompt, const std::string& reply) {
  // The Y/N questions and the limb question call asked() without a width, so a question that
  // changes kind needs the other helper in every expected transcript.
  return asked(prompt, reply, 57);
}

const char* const kLimb = "LIMB OF SUN OR MOON,LOWER USE +1, UPPER USE-1,OTHERS USE 0";
// Ends with the first line of a two-line question. The second line is kept apart as
// kTalvorinValid, because this dialogue repeats that line alone after an unusable answer.
const std::string kTalvorinHead =
    "NOW GET READY TO ENTER YOUR SIGHT DATA\n"
    "\n"
    "HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A\n";
const char* const kTalvorinValid = "PREVIOUS SIGHT THIS SERIES; IS DATA STILL VALID? (Y/N)";
const char* const kTalvorinWeather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N";

TEST(SightDialogueTalvorin, StillValidAtTheFirstSightAsksTheData) {
  // Y before any sight data were entered has nothing to keep: one line says
  // so and the data are asked as after N (the corrections were once taken as
  // empty texts, 0, without a word).
  Screen r("Y\n30\n0\n-1.5\n9\nN\n1\n");
  SightMemory memory;
  readSightData(r.console, memory, talvorinTexts().sight);
  EXPECT_EQ(r.out.str(), kTalvorinHead + asked(kTalvorinValid, "Y") +
                             "NO EARLIER SIGHT DATA IN THIS SERIES; PLEASE ENTER THEM\n\n\n" +
                             value("SEXTANT ALTITUDE, DEGREES", "30") +
                             value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "0") +
                             value("INDEX CORRECTION, MINUTES AND TENTHS", "-1.5") +
                             value("HEIGHT OF EYE, FEET", "9") + asked(kTalvorinWeather, "N") +
                             asked(kLimb, "1") + "\n\n");
  // The typed answer is kept as it was, although the questions were asked as after N.
  EXPECT_EQ(memory.stillValidAnswer, "Y");
  EXPECT_EQ(memory.data.indexCorrectionArcmin, -1.5);
  EXPECT_EQ(memory.data.heightOfEyeFt, 9);
  // Nobody typed these two values: N to the weather question sets 50 F and 29.93 inches.
  EXPECT_EQ(memory.data.airTempF, 50);
  EXPECT_EQ(memory.data.pressureInHg, 29.93);
  // A second Y keeps them.
  Screen again("Y\n31\n0\n0\n");
  readSightData(again.console, memory, talvorinTexts().sight);
  EXPECT_FALSE(has(again.out.str(), "NO EARLIER"));
  EXPECT_EQ(memory.data.heightOfEyeFt, 9);
}

TEST(SightDialogueTalvorin, NumericValuesRefuseWordsAndTakeTheDegreesSign) {
  // "N" at the height of eye was once 0 feet; "X" at the limb the upper limb.
  // A reply with no number in front is refused like any numeric reply; an
  // empty one is 0 and 12ABC is 12 as before. Sextant minutes of the other
  // sign than the degrees take the degrees' sign.
  Screen r("N\n33\n-20\nABC\n\nN\n-\n1E39\n12ABC\nN\nX\n0\n");
  SightMemory memory;
  readSightData(r.console, memory, talvorinTexts().sight);
  // Despite its wording, the message leads back to the refused question alone; the answers before
  // it stand, as the transcript below shows.
  const std::string redo = "Redo from start\n";
  EXPECT_EQ(r.out.str(), kTalvorinHead + asked(kTalvorinValid, "N") + "\n\n" +
                             value("SEXTANT ALTITUDE, DEGREES", "33") +
                             value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "-20") +
                             value("INDEX CORRECTION, MINUTES AND TENTHS", "ABC") + redo +
                             value("INDEX CORRECTION, MINUTES AND TENTHS", "") +
                             value("HEIGHT OF EYE, FEET", "N") + redo +
                             value("HEIGHT OF EYE, FEET", "-") + redo +
                             value("HEIGHT OF EYE, FEET", "1E39") + redo +
                             value("HEIGHT OF EYE, FEET", "12ABC") + asked(kTalvorinWeather, "N") +
                             asked(kLimb, "X") + redo + asked(kLimb, "0") + "\n\n");
  // The typed -20 followed 33 degrees, so it is stored as +20 and the altitude is 33 deg 20' and
  // not 32 deg 40'.
  EXPECT_EQ(memory.data.hsMin, 20);
  EXPECT_EQ(memory.data.indexCorrectionArcmin, 0);
  EXPECT_EQ(memory.data.heightOfEyeFt, 12);
  EXPECT_EQ(memory.data.limb, Limb::Upper);
}

TEST(SightDialogueTalvorin, DefaultWeatherAfterNAndTheQuestionAgainNextTime) {
  // Two complete dialogues in one script. The lower-case n shows that the case of an answer does
  // not matter.
  Screen r("n\n30\n0\n-1.5\n9\nN\n0\n"
        "N\n31\n5\n-1\n10\nY\n80\n60\n30.5\n1\n");
  SightMemory memory;
  const SightDataTexts& t = talvorinTexts().sight;
  readSightData(r.console, memory, t);
  EXPECT_EQ(memory.data.airTempF, 50);
  EXPECT_EQ(memory.data.seaTempF, 50);
  EXPECT_EQ(memory.data.pressureInHg, 29.93);
  EXPECT_EQ(memory.weatherAnswer, "N");
  // As long as this flag is false, the next dialogue has to ask the weather question again, which
  // the second transcript checks.
  EXPECT_FALSE(memory.weatherEverYes);
  // The same data as the first worked sight, now read through the dialogue. The tolerance of 2e-6
  // is just over one float step near 30.
  EXPECT_NEAR(observedAltitude(memory.data, BodyKind::Other, {}), 29.898486, 2e-6);

  readSightData(r.console, memory, t);
  const std::string weather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N";
  const std::string first = kTalvorinHead + asked(kTalvorinValid, "n") + "\n\n" +
                            value("SEXTANT ALTITUDE, DEGREES", "30") +
                            value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "0") +
                            value("INDEX CORRECTION, MINUTES AND TENTHS", "-1.5") +
                            value("HEIGHT OF EYE, FEET", "9") + asked(weather, "N") +
                            asked(kLimb, "0") + "\n\n";
  const std::string second = kTalvorinHead + asked(kTalvorinValid, "N") + "\n\n" +
                             value("SEXTANT ALTITUDE, DEGREES", "31") +
                             value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "5") +
                             value("INDEX CORRECTION, MINUTES AND TENTHS", "-1") +
                             value("HEIGHT OF EYE, FEET", "10") + asked(weather, "Y") +
                             value("AIR TEMP, DEGREES F", "80") +
                             value("SEA WATER TEMP, DEGREES F", "60") +
                             value("BAROMETRIC PRESSURE, INCHES HG", "30.5") +
                             asked(kLimb, "1") + "\n\n";
  EXPECT_EQ(r.out.str(), first + second);
  EXPECT_TRUE(memory.weatherEverYes);
  EXPECT_EQ(memory.data.hsDeg, 31);
  EXPECT_EQ(memory.data.hsMin, 5);
  EXPECT_EQ(memory.data.airTempF, 80);
  EXPECT_EQ(memory.data.pressureInHg, 30.5);
}

TEST(SightDialogueTalvorin, AfterYTheWeatherValuesAreAskedWithoutTheQuestion) {
  Screen r("N\n30\n0\n0\n9\ny\n70\n65\n30.1\n0\n"  // weather answered y
        "Y\n32\n0\n0\n"                         // still valid: all kept
        "N\n33\n0\n-2\n8\n72\n66\n30.2\n0\n");  // not valid: values asked directly
  SightMemory memory;
  const SightDataTexts& t = talvorinTexts().sight;
  readSightData(r.console, memory, t);
  // Clears the screen text but not the memory, so that a later comparison covers one dialogue and
  // the data still carry over.
  r.out.str("");
  readSightData(r.console, memory, t);
  // After Y the altitude alone is new among these values; the rest must still be those of the
  // first dialogue.
  EXPECT_EQ(memory.data.hsDeg, 32);
  EXPECT_EQ(memory.data.indexCorrectionArcmin, 0);
  EXPECT_EQ(memory.data.heightOfEyeFt, 9);
  EXPECT_EQ(memory.data.airTempF, 70);
  EXPECT_EQ(memory.data.seaTempF, 65);
  EXPECT_EQ(memory.data.pressureInHg, 30.1);
  r.out.str("");
  // The Y to the weather question in the first dialogue still counts after the second one, which
  // did not touch the weather. The three values are therefore asked at once, with no Y/N question
  // before them.
  readSightData(r.console, memory, t);
  EXPECT_EQ(r.out.str(), kTalvorinHead + asked(kTalvorinValid, "N") + "\n\n" +
                             value("SEXTANT ALTITUDE, DEGREES", "33") +
                             value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "0") +
                             value("INDEX CORRECTION, MINUTES AND TENTHS", "-2") +
                             value("HEIGHT OF EYE, FEET", "8") +
                             value("AIR TEMP, DEGREES F", "72") +
                             value("SEA WATER TEMP, DEGREES F", "66") +
                             value("BAROMETRIC PRESSURE, INCHES HG", "30.2") +
                             asked(kLimb, "0") + "\n\n");
  EXPECT_EQ(memory.data.airTempF, 72);
  EXPECT_EQ(memory.data.pressureInHg, 30.2);
}

TEST(SightDialogueTalvorin, EachReminderOnceThenTheQuestionAlone) {
  Screen r("YES\nN\n30,5\n30\n0\n0\n-4\n4\nx\nN\n-1\n");
  SightMemory memory;
  readSightData(r.console, memory, talvorinTexts().sight);
  const std::string weather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N";
  // The two Y/N reminders differ in the number of spaces before the last Y/N, two in the first and
  // three in the second. The comparison is exact, so they cannot share one constant.
  EXPECT_EQ(r.out.str(),
            kTalvorinHead + asked(kTalvorinValid, "YES") +
                "PLEASE USE Y FOR YES OR N FOR NO;  Y/N\n" + asked(kTalvorinValid, "N") + "\n\n" +
                value("SEXTANT ALTITUDE, DEGREES", "30,5") + "Redo from start\n" +
                value("SEXTANT ALTITUDE, DEGREES", "30") +
                value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "0") +
                value("INDEX CORRECTION, MINUTES AND TENTHS", "0") +
                value("HEIGHT OF EYE, FEET", "-4") + "HEIGHT OF EYE CANNOT BE NEGATIVE\n" +
                value("HEIGHT OF EYE, FEET", "4") + asked(weather, "x") +
                "PLEASE USE Y FOR YES OR N FOR NO;   Y/N\n" + asked(weather, "N") +
                asked(kLimb, "-1") + "\n\n");
  EXPECT_EQ(memory.data.heightOfEyeFt, 4);
  EXPECT_EQ(memory.data.limb, Limb::Upper);
}

const std::string kQuendraHead = "NOW GET READY TO ENTER YOUR SIGHT DATA\n\n";
// Unlike Talvorin's dialogue, this one repeats both lead lines after an unusable answer, so they
// are kept apart from the heading, which is printed once.
const std::string kQuendraLead =
    "HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A\n"
    "PREVIOUS SIGHT THIS SERIES?\n";
const char* const kQuendraValid = "IS DATA STILL VALID? (Y/N)";

TEST(SightDialogueQuendra, AzimuthEstimateNoLimbAndItsOwnReminders) {
  Screen r("maybe\nN\n30\n0\n245\n-1.5\n-1\n9\nyes\ny\n80\n60\n30.5\n");
  SightMemory memory;
  readSightData(r.console, memory, quendraTexts().sight);
  const std::string weather = "DO YOU WANT TO INCLUDE PRESSURE AND TEMPERATURE;Y/N";
  // The first reminder ends with a full stop and the second does not, and the pressure prompt has
  // a full stop that Talvorin's lacks.
  EXPECT_EQ(r.out.str(),
            kQuendraHead + kQuendraLead + asked(kQuendraValid, "maybe") +
                "PLEASE ANSWER Y FOR YES OR N FOR NO.\n" + kQuendraLead +
                asked(kQuendraValid, "N") + "\n\n" + value("SEXTANT ALTITUDE, DEGREES", "30") +
                value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "0") +
                value("AZIMUTH, DEGREES, TRUE", "245") +
                value("INDEX CORRECTION, MINUTES AND TENTHS", "-1.5") +
                value("HEIGHT OF EYE, FEET", "-1") + "HEIGHT OF EYE CANNOT BE NEGATIVE\n" +
                value("HEIGHT OF EYE, FEET", "9") + asked(weather, "yes") +
                "PLEASE ANSWER Y FOR YES OR N FOR NO\n" + asked(weather, "y") +
                value("AIR TEMP, DEGREES F", "80") + value("SEA WATER TEMP, DEGREES F", "60") +
                value("BAROMETRIC PRESSURE, INCHES HG.", "30.5"));
  EXPECT_EQ(memory.data.azimuthEstimateDeg, 245);
  // The limb is not asked in this dialogue, so the field has to be left at Upper.
  EXPECT_EQ(memory.data.limb, Limb::Upper);
  EXPECT_TRUE(memory.weatherEverYes);
  // No limb, semi-diameter or parallax: Ho = ha + r, the third worked sight.
  EXPECT_NEAR(observedAltitude(memory.data, BodyKind::Other, {}), 29.936210, 2e-6);
}

TEST(SightDialogueQuendra, StillValidKeepsEverythingButAltitudeAndAzimuth) {
  Screen r("N\n30\n0\n245\n-1.5\n9\nn\n"
        "Y\n41\n30\n110\n");
  SightMemory memory;
  const SightDataTexts& t = quendraTexts().sight;
  readSightData(r.console, memory, t);
  EXPECT_EQ(memory.data.airTempF, 50);
  EXPECT_EQ(memory.data.seaTempF, 50);
  EXPECT_EQ(memory.data.pressureInHg, 29.93);
  // Drops the first transcript, so that the comparison below holds the second dialogue alone.
  r.out.str("");
  readSightData(r.console, memory, t);
  // Y prints no blank lines in this program's dialogue.
  EXPECT_EQ(r.out.str(), kQuendraHead + kQuendraLead + asked(kQuendraValid, "Y") +
                             value("SEXTANT ALTITUDE, DEGREES", "41") +
                             value("SEXTANT ALTITUDE, MINUTES AND TENTHS", "30") +
                             value("AZIMUTH, DEGREES, TRUE", "110"));
  EXPECT_EQ(memory.data.azimuthEstimateDeg, 110);
  EXPECT_EQ(memory.data.indexCorrectionArcmin, -1.5);
  EXPECT_EQ(memory.data.heightOfEyeFt, 9);
  EXPECT_EQ(memory.data.pressureInHg, 29.93);
  EXPECT_EQ(memory.stillValidAnswer, "Y");
}

TEST(SightDialogue, EndOfInputEndsTheDialogue) {
  Screen r("N\n30\n");
  SightMemory memory;
  // The replies stop after the degrees. The exception has to leave readSightData uncaught, since a
  // caller such as runSession relies on it to tell a session cut short from one that returned a
  // status.
  EXPECT_THROW(readSightData(r.console, memory, talvorinTexts().sight), InputEnded);
}

}  // namespace
}  // namespace nav
