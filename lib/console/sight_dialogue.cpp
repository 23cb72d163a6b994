#include "sight_dialogue.h"

#include "console.h"
#include "reply_grammar.h"
#include "text_format.h"

namespace nav {

namespace {

bool isYesOrNo(const std::string& reply) { return isYes(reply) || isNo(reply); }

// A sextant value: the number in front of the reply ("12ABC" is 12), an empty
// reply 0; a reply with no number in front is "Redo from start".
NumberQuestion sightValue(const std::string& prompt, const std::string& takes) {
  NumberQuestion q;
  q.prompt = prompt;
  q.reading = NumberReading::Leading;
  q.takes = takes;
  return q;
}

const char* const kSightValueTaken = "ANSWER WITH A NUMBER; AN EMPTY ANSWER IS 0";
const char* const kIndexCorrectionTaken =
    "ANSWER WITH THE MINUTES; OFF THE ARC IS +, ON THE ARC IS -; AN EMPTY ANSWER IS 0";
const char* const kHsOutside = "ENTER A SEXTANT ALTITUDE FROM -5 TO 90 DEGREES";

}  // namespace

void readSightData(Console& c, SightMemory& memory, const SightDataTexts& t, BodyKind kind) {
  auto prompt = [&](const std::string& text) { return padRight(text, t.promptWidth); };
  auto value = [&](const std::string& text) {
    return askNumber(c, sightValue(prompt(text), kSightValueTaken));
  };
  SightData& d = memory.data;

  for (const std::string& line : t.header) printLine(c, line);
  std::string stillValid;
  for (;;) {
    for (const std::string& line : t.stillValidLead) printLine(c, line);
    stillValid = askText(c, t.stillValid, answersTaken({"Y", "y", "N", "n"}));
    if (isYesOrNo(stillValid)) break;
    printLine(c, t.stillValidReminder);
  }
  memory.stillValidAnswer = stillValid;
  bool keep = isYes(stillValid);
  if (keep && !memory.entered) {
    printLine(c, t.noEarlierData);
    keep = false;
  }
  printBlank(c, keep ? t.blanksAfterYes : t.blanksAfterNo);

  // The sextant altitude: degrees from -5 to 90, minutes under 60 that take
  // the sign of the degrees, and the two together within -5 to 90 degrees.
  for (;;) {
    NumberQuestion degrees = sightValue(prompt(t.hsDeg), "ANSWER WITH THE DEGREES FROM -5 TO 90");
    degrees.low = -5;
    degrees.high = 90;
    degrees.unit = "DEGREES";
    d.hsDeg = askNumber(c, degrees);
    NumberQuestion minutes =
        sightValue(prompt(t.hsMin), "ANSWER WITH THE MINUTES AND TENTHS, UNDER 60");
    minutes.low = 0;
    minutes.high = 60;
    minutes.highIncluded = false;
    minutes.eitherSign = true;
    minutes.unit = "MINUTES";
    d.hsMin = minutesWithDegrees(d.hsDeg, askNumber(c, minutes));
    const double hs = d.hsDeg + d.hsMin / 60.0;
    if (hs >= -5.0 && hs <= 90.0) break;
    printLine(c, kHsOutside);
  }
  if (!t.azimuth.empty()) d.azimuthEstimateDeg = value(t.azimuth);

  if (!keep) {
    memory.entered = true;
    d.indexCorrectionArcmin =
        askNumber(c, sightValue(prompt(t.indexCorrection), kIndexCorrectionTaken));
    // The dip is the square root of the height: a negative height has none.
    NumberQuestion eye =
        sightValue(prompt(t.heightOfEye), "ANSWER WITH A NUMBER OF FEET, 0 OR MORE");
    eye.low = 0;
    eye.outsideMessage = t.heightOfEyeReminder;
    d.heightOfEyeFt = askNumber(c, eye);
    bool askWeather = memory.weatherEverYes;
    if (!askWeather) {
      memory.weatherAnswer = askChoice(c, t.weather, {"Y", "y", "N", "n"}, t.weatherReminder);
      askWeather = isYes(memory.weatherAnswer);
      if (askWeather) memory.weatherEverYes = true;
    }
    // An empty answer takes the value the N answer sets, and says so.
    auto weather = [&](const std::string& text, double usual, const char* unit) {
      const std::string usualText = trimSpaces(formatNumber(static_cast<float>(usual)));
      NumberQuestion q =
          sightValue(prompt(text), "ANSWER WITH A NUMBER; AN EMPTY ANSWER IS " + usualText);
      q.emptyDefault = usual;
      q.unit = unit;
      return askNumber(c, q);
    };
    d.airTempF = kUsualTempF;
    d.seaTempF = kUsualTempF;
    d.pressureInHg = kUsualPressureInHg;
    if (askWeather) {
      d.airTempF = weather(t.airTemp, kUsualTempF, "DEG F");
      d.seaTempF = weather(t.seaTemp, kUsualTempF, "DEG F");
      d.pressureInHg = weather(t.pressure, kUsualPressureInHg, "INCHES HG");
    }
  }

  if (!t.limb.empty()) {
    const double limb = value(t.limb);
    d.limb = limb == 1.0 ? Limb::Lower : Limb::Upper;
    // Only +1 and -1 name a limb; the Sun or the Moon is then taken by its
    // upper limb, which the navigator is told.
    if ((kind == BodyKind::Sun || kind == BodyKind::Moon) && limb != 1.0 && limb != -1.0)
      printLine(c, "LIMB " + trimSpaces(formatNumber(static_cast<float>(limb))) +
                       " IS NEITHER +1 NOR -1: TAKEN AS THE UPPER LIMB");
  }
  printBlank(c, t.blanksAtEnd);
}

}  // namespace nav
