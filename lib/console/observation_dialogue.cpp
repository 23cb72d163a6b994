#include "observation_dialogue.h"

#include <algorithm>

#include "console.h"
#include "numbers.h"
#include "text_format.h"

namespace nav {

bool isFourDigitYear(const std::string& reply) {
  return reply.size() == 4 &&
         std::all_of(reply.begin(), reply.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

float minutesTaken(float degrees, float minutes) {
  if (degrees == 0 || minutes == 0 || (degrees < 0) == (minutes < 0)) return minutes;
  return -minutes;
}

void readObservation(Console& c, Observation& obs, const ObservationTexts& x) {
  auto p = [&](const std::string& s) { return padRight(s, x.promptWidth); };
  obs.month = askInRange(c, p(x.month), 1, 12, x.monthReminder);
  obs.day = askInRange(c, p(x.day), 1, 31, x.dayReminder);
  for (;;) {
    obs.yearText = askText(c, p(x.year), "ANSWER WITH THE YEAR IN FOUR DIGITS, IE. 1992");
    if (isFourDigitYear(obs.yearText)) break;
    printLine(c, x.yearReminder);
  }
  obs.year = static_cast<float>(textValue(obs.yearText));
  obs.latDeg = askInRange(c, p(x.latDeg), -90, 90, x.latDegReminder);
  obs.latMin = minutesTaken(
      obs.latDeg, askInRange(c, p(x.latMin), -x.minuteBound, x.minuteBound, x.latMinReminder));
  obs.lonDeg = askInRange(c, p(x.lonDeg), -180, 180, x.lonDegReminder);
  obs.lonMin = minutesTaken(
      obs.lonDeg, askInRange(c, p(x.lonMin), -x.minuteBound, x.minuteBound, x.lonMinReminder));
  obs.latitudeDeg = decimalDegrees(obs.latDeg, obs.latMin);
  obs.longitudeDeg = decimalDegrees(obs.lonDeg, obs.lonMin);
}

void readSightTime(Console& c, Observation& obs, const SightTimeTexts& x) {
  auto p = [&](const std::string& s) { return padRight(s, x.promptWidth); };
  obs.hour = askInRange(c, p(x.hour), x.hourLow, 24, x.hourReminder);
  for (;;) {
    obs.minute = x.minuteRanged ? askInRange(c, p(x.minute), 0, 60, x.minuteReminder)
                                : askNumber(c, p(x.minute));
    for (;;) {
      obs.second = askNumber(c, p(x.second));
      if (obs.second >= 0 && obs.second <= 60) return;
      printLine(c, x.secondReminder);
      if (x.secondReasksMinute) break;
    }
  }
}

}  // namespace nav
