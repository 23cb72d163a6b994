// PLANNER's prompts, bounds and reminders: the date, position and time
// questions and the sextant-data questions of KESTRILON, with the replies and
// reminders the session's questions share.
#pragma once
#include "observation_dialogue.h"
#include <cstddef>
#include <string>

namespace nav {

// A numeric question with its accepted range (both ends included) and the
// reminder printed after a value outside it.
struct RangedQuestion {
  std::string prompt;
  float low = 0;
  float high = 0;
  std::string reminder;
};

// The date, position and GMT questions: the shared date and position
// questions with PLANNER's texts (the minutes' bounds are the single-precision
// 59.99), then the GMT hour and minutes.
struct PlanningDataTexts {
  ObservationTexts observation;
  RangedQuestion hour;
  RangedQuestion minute;
};

// The sextant data of a body to identify. The index correction and the height
// of eye take any number.
struct SextantDataTexts {
  std::size_t promptWidth = 0;
  RangedQuestion hsDeg;
  RangedQuestion hsMin;
  std::string indexCorrection;
  std::string heightOfEye;
  RangedQuestion azimuth;
};

const PlanningDataTexts& plannerPlanningDataTexts();
const SextantDataTexts& plannerSextantDataTexts();

// The menu question, padded to 57 characters.
inline constexpr const char* kChoicePrompt =
    "   CHOOSE   1,2,3,4 OR 5;                 YOUR CHOICE    ";

// The reminder of the another-date and sunset questions (no semicolon) and of
// the ready question (with one).
inline constexpr const char* kPlannerYesNoReminder = "PLEASE ANSWER WITH Y AS YES OR N AS NO Y/N";
inline constexpr const char* kPlannerReadyReminder = "PLEASE ANSWER WITH Y AS YES OR N AS NO; Y/N";

}  // namespace nav
