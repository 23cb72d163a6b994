#include "sight_dialogue.h"

#include "console.h"
#include "numbers.h"

namespace nav {

namespace {

bool isYesOrNo(const std::string& reply) { return isYes(reply) || isNo(reply); }

}  // namespace

void readSightData(Console& c, SightMemory& memory, const SightDataTexts& t) {
  auto value = [&](const std::string& prompt) {
    return askText(c, padRight(prompt, t.promptWidth));
  };
  SightData& d = memory.data;

  for (const std::string& line : t.header) printLine(c, line);
  std::string stillValid;
  for (;;) {
    for (const std::string& line : t.stillValidLead) printLine(c, line);
    stillValid = askText(c, t.stillValid);
    if (isYesOrNo(stillValid)) break;
    printLine(c, t.stillValidReminder);
  }
  memory.stillValidAnswer = stillValid;
  printBlank(c, isYes(stillValid) ? t.blanksAfterYes : t.blanksAfterNo);

  d.hsDeg = value(t.hsDeg);
  d.hsMin = value(t.hsMin);
  if (!t.azimuth.empty()) d.azimuthEstimate = value(t.azimuth);

  if (!isYes(stillValid)) {
    d.indexCorrection = value(t.indexCorrection);
    // The dip is the square root of the height: a negative height has none.
    for (;;) {
      d.heightOfEye = value(t.heightOfEye);
      if (!(textValue(d.heightOfEye) < 0.0)) break;
      printLine(c, t.heightOfEyeReminder);
    }
    bool askWeather = memory.weatherEverYes;
    if (!askWeather) {
      memory.weatherAnswer = askChoice(c, t.weather, {"Y", "y", "N", "n"}, t.weatherReminder);
      askWeather = isYes(memory.weatherAnswer);
      if (askWeather) {
        memory.weatherEverYes = true;
      } else {
        d.airTemp = "50";
        d.seaTemp = "50";
        d.pressure = "29.93";
      }
    }
    if (askWeather) {
      d.airTemp = value(t.airTemp);
      d.seaTemp = value(t.seaTemp);
      d.pressure = value(t.pressure);
    }
  }

  if (!t.limb.empty()) d.limb = value(t.limb);
  printBlank(c, t.blanksAtEnd);
}

}  // namespace nav
