// The sextant data of a sight, the dialogue that asks them (with what it
// remembers from one sight to the next), and the corrections that turn the
// sextant altitude Hs into the observed altitude Ho.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "horizon.h"

namespace nav {

class Console;

// Every value is the text the navigator typed; it is used through textValue,
// so a reply that is no number counts as 0 and no range applies (except that
// the dialogue refuses a negative height of eye).
struct SightData {
  std::string hsDeg;            // [deg] sextant altitude, whole degrees
  std::string hsMin;            // [arcmin] sextant altitude, minutes and tenths
  std::string indexCorrection;  // [arcmin] added with its sign
  std::string heightOfEye;      // [ft]
  std::string airTemp;          // [deg F] "50" when not given
  std::string seaTemp;          // [deg F] "50" when not given
  std::string pressure;         // [inHg] "29.93" when not given
  std::string limb;             // "1" lower, "-1" upper, "0" other bodies
  std::string azimuthEstimate;  // [deg] best estimate of the true azimuth
                                // (asked only where the body is unknown)
};

// What the sight-data dialogue keeps for the whole run (a program that starts
// a new series replaces it with a fresh record).
struct SightMemory {
  SightData data;
  std::string stillValidAnswer;  // last answer to the still-valid question
  std::string weatherAnswer;     // last answer to the temperature-and-pressure question
  bool weatherEverYes = false;   // that question has been answered Y or y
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

const SightDataTexts& talvorinSightTexts();
const SightDataTexts& quendraSightTexts();

// Asks the sight data of one sight and updates the memory. After Y to the
// still-valid question only the sextant altitude (and the azimuth estimate and
// the limb, where asked) is new; index correction, height of eye, temperatures
// and pressure stay as they were (empty, so 0, at the first sight). Once the
// temperature-and-pressure question has been answered Y it is not asked again:
// the three values are asked directly. N to it sets 50, 50 and 29.93.
void readSightData(Console& console, SightMemory& memory, const SightDataTexts& texts);

// Which semi-diameter and parallax corrections apply.
enum class BodyKind { Sun, Moon, Other };

// Observed altitude Ho [deg] from the sight data: air-sea temperature
// correction (0.11' per deg F of difference), index correction, dip
// (0.97' sqrt(feet)), refraction from a standard formula with temperature and
// pressure factors (neutral at 50 F and 29.83 inHg), the semi-diameter of the
// Sun or Moon for the limb (lower limb "1", any other value upper), 0.1' of
// solar parallax below 65 deg, and the Moon's parallax HP cos(ha). Text
// values are read in double; every intermediate is stored in single precision.
// Leaves out: augmentation of the Moon's semi-diameter, the oblateness of the
// Earth, refraction below a few degrees beyond what the formula gives.
// Never returns NaN or infinity: a negative height of eye counts as 0, an air
// temperature at or below -460 F (absolute zero) drops the temperature term,
// and a value too large for single precision is held at the largest one.
float observedAltitude(const SightData& sight, BodyKind kind, const BodyPosition& body);

// Every step of the same computation, for display and checking (single
// precision; [deg] unless stated).
struct SightCorrections {
  float airSea = 0;        // air-sea temperature correction
  float hs = 0;            // sextant altitude
  float dip = 0;           // dip of the horizon (subtracted)
  float ic = 0;            // index correction
  float ha = 0;            // apparent altitude
  float r0 = 0;            // [arcmin] standard refraction (negative)
  float rt = 0;            // [arcmin] temperature term
  float rp = 0;            // [arcmin] pressure term
  float r = 0;             // refraction (r0 + rt + rp) / 60
  float semiDiameter = 0;  // signed for the limb
  float sunParallax = 0;
  float moonParallax = 0;
  float ho = 0;            // observed altitude
};
SightCorrections sightCorrections(const SightData& sight, BodyKind kind, const BodyPosition& body);

}  // namespace nav
