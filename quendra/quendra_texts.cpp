// QUENDRA's own prompts and reminders for the questions its dialogue
// shares with the other programs.
#include "quendra_texts.h"

namespace nav {

// Gives the one set of QUENDRA texts, built on the first call and shared by every later one. The
// session passes its parts on by reference: observation to the date and position questions,
// sightTime and sight to theirs, and the whole set to the intercept step. A prompt and its
// reminder name the same choices, such as P/I/Q, F/S/T or S/Q, so the two have to be changed
// together. The pairs text and the fix advice both rest on the third body being one of a single
// pair, so they belong together too.
const SessionTexts& quendraTexts() {
  // Designated initializers must follow the order in which the members are declared, so a new text
  // goes in at its member's place; a member left out takes its default. The position prompts ask
  // for the sign on degrees and minutes alike: 10 degrees 30 minutes south is answered with -10
  // and then -30. Hours run from 1 to 24, so a sight at 00:10 GMT on the 5th is entered as day 4,
  // hour 24, minute 10. Being a local static, the set is initialized once even if two threads make
  // the first call together.
  static const SessionTexts texts{
      .observation =
          {
              .promptWidth = 63,
              .month = "MONTH, USE 1 THRU 12",
              .monthReminder = "ENTER MONTH AS 1 THRU 12",
              .day = "DAY, USE 1 THRU 31  (GMT DATE)",
              .dayReminder = "ENTER DAY AS 1 THRU 31",
              .year = "YEAR, USE FOUR DIGITS,IE. 1992",
              .yearReminder = "USE FOUR DIGITS FOR YEAR",
              .latDeg = "LATITUDE, DEGREES, SOUTH IS MINUS",
              .latDegReminder = "ENTER LATITUDE FROM -90 TO +90",
              .latMin = "LATITUDE,MINUTES, SOUTH IS MINUS",
              .latMinReminder = "ENTER MINUTES FROM -60 TO +60",
              .lonDeg = "LONGITUDE, DEGREES, WEST IS MINUS",
              .lonDegReminder = "ENTER LONGITUDE FROM -180 TO +180",
              .lonMin = "LONGITUDE, MINUTES, WEST IS MINUS",
              .lonMinReminder = "ENTER MINUTES FROM -60 TO +60",
          },
      .sightTime =
          {
              .promptWidth = 63,
              .hour = "TIME OF SIGHT, GMT HOUR (1 THRU 24)",
              .hourLow = 1,  // midnight is hour 24 of the day before
              .hourReminder = "ENTER GMT HOUR FROM 1 THRU 24",
              .minute = "TIME OF SIGHT, MINUTES",
              .minuteReminder = "ENTER MINUTES FROM 0 TO 60",
              .second = "TIME OF SIGHT, SECONDS",
              .secondReminder = "ENTER SECONDS FROM 0 TO 60",
              .secondReasksMinute = false,
          },
      .sight =
          {
              .header = {"NOW GET READY TO ENTER YOUR SIGHT DATA", ""},
              .stillValidLead = {"HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A",
                                 "PREVIOUS SIGHT THIS SERIES?"},
              .stillValid = "IS DATA STILL VALID? (Y/N)",
              .stillValidReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO.",
              .noEarlierData = "NO EARLIER SIGHT DATA IN THIS SERIES; PLEASE ENTER THEM",
              .blanksAfterYes = 0,
              .blanksAfterNo = 2,
              .hsDeg = "SEXTANT ALTITUDE, DEGREES",
              .hsMin = "SEXTANT ALTITUDE, MINUTES AND TENTHS",
              .azimuth = "AZIMUTH, DEGREES, TRUE",
              .indexCorrection = "INDEX CORRECTION, MINUTES AND TENTHS",
              .heightOfEye = "HEIGHT OF EYE, FEET",
              .heightOfEyeReminder = "HEIGHT OF EYE CANNOT BE NEGATIVE",
              .weather = "DO YOU WANT TO INCLUDE PRESSURE AND TEMPERATURE;Y/N",
              .weatherReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO",
              .airTemp = "AIR TEMP, DEGREES F",
              .seaTemp = "SEA WATER TEMP, DEGREES F",
              .pressure = "BAROMETRIC PRESSURE, INCHES HG.",
              .limb = "",  // not asked: the body is taken as a star
              .blanksAtEnd = 0,
          },
      .pairs =
          {
              .lead = {"YOU MAY ENTER  MORE BODIES AND COMPUTE EACH OF THEIR INTERCEPTS",
                       "FOR HAND PLOTS OR ENTER A TOTAL OF 3 BODIES FOR PAIR CALCULATIONS"},
              .prompt = "DO YOU WANT TO COMPUTE PAIRS (P),MORE INTERCEPTS (I),OR QUIT(Q); P/I/Q",
              .reminder = "ANSWER P FOR PAIRS;I FOR INTERCEPTS OR Q FOR QUIT;P/I/Q",
              .chosen = {"YOU HAVE CHOSEN TO COMPUTE FIXES BY PAIRS. AS YOU ENTER EACH BODY",
                         "LOP, DESIGNATE IT AS FIRST(F), SECOND(S), OR THIRD(T) WHEN ASKED.",
                         "IF THIS IS A SINGLE PAIR FIX, DESIGNATE THE TWO BODIES AS FIRST(F)",
                         "& THIRD(T) OR SECOND & THIRD(T)."},
          },
      .fix =
          {
              .designateReminder = "USE F FOR FIRST, S FOR SECOND OR T FOR THIRD; F/S/T",
              .blanksAfterNextBody = 1,
              .blanksBeforeHeading = 2,
              .heading = "YOU HAVE STORED INTERCEPTS FOR PAIRS AND ARE READY TO COMPUTE FIXES",
              .advice = {"IF THIS IS A SINGLE PAIR FIX, BE SURE THAT YOU SELECT THE PAIR OF",
                         "STARS THAT YOU DESIGNATED BY FIRST AND THIRD OR SECOND OR THIRD."},
              .bodiesLabel = "BODIES ARE:",
              .otherPairs = "DO YOU WISH TO COMPUTE THE OTHER PAIRS (P),OR QUIT (Q);P/Q",
              .otherPairsReminder = "PLEASE USE P FOR MORE PAIRS OR Q FOR QUIT; P/Q",
              .blanksAfterQuit = 0,
              .seriesLine2 = "TO START (S),ANOTHER SERIES OR QUIT (Q),FOR NOW ,(S/Q)?",
              .seriesReminder = " PLEASE USE S FOR NEW SERIES OR Q FOR QUIT S/Q",
          },
  };
  // The object lives until the program ends, so a caller may keep the reference. It is const
  // because all the screens read the same set, and a change made by one would show in the others.
  return texts;
}

}  // namespace nav
