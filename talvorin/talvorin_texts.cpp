// TALVORIN's own prompts and reminders for the questions its dialogue
// shares with the other programs.
#include "talvorin_texts.h"

namespace nav {

// Hands callers one read-only table of dialogue wording and layout settings, grouped by stage:
// observation, time of sight, sight data, choice of pairs, and fix. The table is a function-local
// static, built on the first call; later calls skip the initializer and return the same object.
// Callers hold a reference rather than their own copy, so it stays valid until static objects are
// destroyed at program exit. Settings such as widths, blank-line counts and the lowest hour sit
// beside the strings they go with, so a change of wording may call for a change of number too.
const SessionTexts& talvorinTexts() {
  // Designated initializers must follow the order in which the members are declared, so a line
  // moved here, or a member moved in its struct, stops the build. A member left out takes its
  // default initializer, or an empty value if it has none, without an error. The widths go with
  // the wording: the latitude and longitude minutes prompts are each exactly 54 characters, the
  // observation promptWidth. Some texts run on from one string to the next: the last header line
  // ends "CONSTANTS FROM A" and stillValid continues with "PREVIOUS SIGHT THIS SERIES", so neither
  // can be reworded alone.
  static const SessionTexts texts{
      .observation =
          {
              .promptWidth = 54,
              .month = "MONTH, USE 1 THRU 12",
              .monthReminder = "ENTER MONTH AS 1 THRU 12.",
              .day = "DAY,USE 1 THRU 31",
              .dayReminder = "ENTER DAY AS 1 THRU 31.",
              .year = "YEAR, USE 4 DIGITS, IE,1992",
              .yearReminder = "USE FOUR DIGITS FOR YEAR",
              .latDeg = "LATITUDE DEGREES, SOUTH IS MINUS",
              .latDegReminder = "ENTER DEGREES FROM -90 TO +90",
              .latMin = "LATITUDE MINUTES AND TENTHS OF MINUTES, SOUTH IS MINUS",
              .latMinReminder = "ENTER MINUTES FROM -60 TO +60",
              .lonDeg = "LONGITUDE DEGREES, WEST IS MINUS",
              .lonDegReminder = "ENTER DEGREES FROM -180 TO +180",
              .lonMin = "LONGITUDE MINUTES AND TENTHS OF MINUTES, WEST IS MINUS",
              .lonMinReminder = "ENTER MINUTES FROM -60 TO +60",
          },
      .sightTime =
          {
              .promptWidth = 54,
              .hour = "TIME OF SIGHT HOUR; GMT ;USE 1 THRU 24",
              .hourLow = 0,  // the hour accepts 0 although the prompt says 1
              .hourReminder = "ENTER HOURS FROM 1THRU 24",
              .minute = "TIME OF SIGHT MINUTES",
              .minuteReminder = "ENTER MINUTES FROM 0 TO UNDER 60",
              .second = "TIME OF SIGHT SECONDS",
              .secondReminder = "ENTER SECONDS FROM 0 THRU 60",
              .secondReasksMinute = true,  // a bad second asks minutes and seconds again
          },
      .sight =
          {
              .promptWidth = 57,
              .header = {"NOW GET READY TO ENTER YOUR SIGHT DATA", "",
                         "HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A"},
              .stillValidLead = {},
              .stillValid = "PREVIOUS SIGHT THIS SERIES; IS DATA STILL VALID? (Y/N)",
              .stillValidReminder = "PLEASE USE Y FOR YES OR N FOR NO;  Y/N",
              .noEarlierData = "NO EARLIER SIGHT DATA IN THIS SERIES; PLEASE ENTER THEM",
              .blanksAfterYes = 2,
              .blanksAfterNo = 2,
              .hsDeg = "SEXTANT ALTITUDE, DEGREES",
              .hsMin = "SEXTANT ALTITUDE, MINUTES AND TENTHS",
              .azimuth = "",  // not asked: the body is named
              .indexCorrection = "INDEX CORRECTION, MINUTES AND TENTHS",
              .heightOfEye = "HEIGHT OF EYE, FEET",
              .heightOfEyeReminder = "HEIGHT OF EYE CANNOT BE NEGATIVE",
              .weather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N",
              .weatherReminder = "PLEASE USE Y FOR YES OR N FOR NO;   Y/N",
              .airTemp = "AIR TEMP, DEGREES F",
              .seaTemp = "SEA WATER TEMP, DEGREES F",
              .pressure = "BAROMETRIC PRESSURE, INCHES HG",
              .limb = "LIMB OF SUN OR MOON,LOWER USE +1, UPPER USE-1,OTHERS USE 0",
              .blanksAtEnd = 2,
          },
      .pairs =
          {
              .lead = {"YOU MAY ENTER MORE BODIES AND COMPUTE EACH OF THEIR INTERCEPTS",
                       "FOR HAND PLOTS OR UP TO 3 BODIES FOR PAIR FIXES CALCULATIONS."},
              .prompt =
                  "DO YOU WANT TO COMPUTE PAIRS (P), MORE INTERCEPTS (I), OR QUIT (Q); P/I/Q",
              .reminder = "USE P FOR PAIRS, I FOR INTERCEPTS OR Q FOR QUIT; P/I/Q",
              .chosen = {"YOU HAVE CHOSEN TO COMPUTE FIXES BY PAIRS. AS YOU ENTER EACH BODY,",
                         "DESIGNATE IT AS FIRST(F), SECOND(S),OR THIRD(T) CONSECUTIVELY.",
                         "IF YOU ONLY ENTER ONE PAIR, DESIGNATE THEM AS FIRST & THIRD OR ",
                         "SECOND AND THIRD. THIS WILL ALLOW THE PROGRAM TO KEEP TRACK."},
          },
      .fix =
          {
              .designateReminder = "USE F FOR FIRST BODY, S FOR SECOND OR T FOR THIRD; F/S/T",
              .blanksAfterNextBody = 0,
              .blanksBeforeHeading = 0,
              .heading = "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY COMPUTE FIXES",
              .advice = {"IF ONLY ONE PAIR HAS BEEN ENTERED, BE SURE THAT YOU SELECT PAIR",
                         "NUMBERS AS YOU DESIGNATED THE BODY NUMBERS.", "", ""},
              .bodiesLabel = "BODIES ARE",
              .otherPairs = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P) OR QUIT(Q) ;P/Q",
              .otherPairsReminder = "USE P FOR OTHER PAIRS OR Q FOR QUIT;  P/Q",
              .blanksAfterQuit = 2,
              .seriesLine2 = "TO START (S) ANOTHER SERIES OR QUIT (Q) FOR NOW ,(S/Q)?",
              .seriesReminder = "USE S TO START ANOTHER SERIES OR Q TO QUIT; S/Q",
          },
  };
  // Returning a reference to the static is sound because it outlives the call; an ordinary local
  // here would leave the caller with a dangling reference.
  return texts;
}

}  // namespace nav
