#include "sight_dialogue.h"

#include "console.h"
#include "numbers.h"
#include "text_format.h"

namespace nav {

namespace {

bool isYesOrNo(const std::string& reply) { return isYes(reply) || isNo(reply); }

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A sight value: empty (0), or a number in front that a single-precision
// value holds ("12ABC" is 12); not "N", "-", ".E5" or "1E39".
bool isSightValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return true;
  if (text[i] == '+' || text[i] == '-') ++i;
  bool nonZero = false, digits = false;
  for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
    if (isDigit(text[i])) {
      digits = true;
      nonZero = nonZero || text[i] != '0';
    }
  }
  // textValue is 0 for a number beyond the single range.
  return digits && (!nonZero || textValue(text) != 0.0);
}

// The same number with the other sign.
std::string negated(const std::string& text) {
  if (text.empty()) return text;
  if (text[0] == '-') return text.substr(1);
  if (text[0] == '+') return "-" + text.substr(1);
  return "-" + text;
}

const char* const kSightValueTaken = "ANSWER WITH A NUMBER; AN EMPTY ANSWER IS 0";

}  // namespace

void readSightData(Console& c, SightMemory& memory, const SightDataTexts& t) {
  auto value = [&](const std::string& prompt) {
    for (;;) {
      std::string reply = askText(c, padRight(prompt, t.promptWidth), kSightValueTaken);
      if (isSightValue(reply)) return reply;
      printLine(c, "Redo from start");
    }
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

  d.hsDeg = value(t.hsDeg);
  d.hsMin = value(t.hsMin);
  const double hsDeg = textValue(d.hsDeg), hsMin = textValue(d.hsMin);
  if (hsDeg != 0 && hsMin != 0 && (hsDeg < 0) != (hsMin < 0)) d.hsMin = negated(d.hsMin);
  if (!t.azimuth.empty()) d.azimuthEstimate = value(t.azimuth);

  if (!keep) {
    memory.entered = true;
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
