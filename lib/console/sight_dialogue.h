// The dialogue that asks the sextant data of a sight, with what it remembers
// from one sight to the next. Each program passes its own texts.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "sight.h"

namespace nav {

class Console;

// What the sight-data dialogue keeps for the whole run (a program that starts
// a new series replaces it with a fresh record).
struct SightMemory {
  SightData data;
  std::string stillValidAnswer;  // last answer to the still-valid question
  std::string weatherAnswer;     // last answer to the temperature-and-pressure question
  bool weatherEverYes = false;   // that question has been answered Y or y
  bool entered = false;  // index correction and height of eye have been asked
};

// The texts of the dialogue; each program passes its own record. Value prompts
// are padded to promptWidth; the yes/no prompts are printed as they stand.
// An empty azimuth or limb prompt means that question is not asked.
struct SightDataTexts {
  std::size_t promptWidth = 57;
  std::vector<std::string> header;          // printed once ("" is a blank line)
  std::vector<std::string> stillValidLead;  // printed before the question, and again
                                            // after each bad answer
  std::string stillValid;
  std::string stillValidReminder;
  std::string noEarlierData;  // after Y when nothing has been entered yet
  int blanksAfterYes = 2;  // after an accepted still-valid answer
  int blanksAfterNo = 2;
  std::string hsDeg;
  std::string hsMin;
  std::string azimuth;
  std::string indexCorrection;
  std::string heightOfEye;
  std::string heightOfEyeReminder;  // after a negative height of eye
  std::string weather;
  std::string weatherReminder;
  std::string airTemp;
  std::string seaTemp;
  std::string pressure;
  std::string limb;
  int blanksAtEnd = 2;
};

// Asks the sight data of one sight and updates the memory. After Y to the
// still-valid question only the sextant altitude (and the azimuth estimate and
// the limb, where asked) is new; index correction, height of eye, temperatures
// and pressure stay as they were. A Y before any of them was entered has
// nothing to keep: the noEarlierData line says so and they are asked. Once the
// temperature-and-pressure question has been answered Y it is not asked again:
// the three values are asked directly. N to it sets 50, 50 and 29.93, and an
// empty reply to one of them takes the same value (said on a line).
// Every value is the number in front of the reply: a reply with no number in
// front ("N", "-") gets "Redo from start" and is asked again; an empty reply
// is 0. The sextant degrees are from -5 to 90, the minutes under 60 and take
// the sign of the degrees ("-0" included), the altitude in all from -5 to 90
// degrees; a value outside is refused with the range and asked again. A limb
// other than +1 (lower) or -1 (upper) is taken as the upper limb, and for the
// Sun or the Moon a line says so.
void readSightData(Console& console, SightMemory& memory, const SightDataTexts& texts,
                   BodyKind kind = BodyKind::Other);

}  // namespace nav
