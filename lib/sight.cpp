#include "sight.h"

#include <cfloat>
#include <cmath>

#include "console.h"
#include "numbers.h"

namespace nav {

namespace {

SightDataTexts makeTalvorinTexts() {
  SightDataTexts t;
  t.header = {"NOW GET READY TO ENTER YOUR SIGHT DATA", "",
              "HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A"};
  t.stillValid = "PREVIOUS SIGHT THIS SERIES; IS DATA STILL VALID? (Y/N)";
  t.stillValidReminder = "PLEASE USE Y FOR YES OR N FOR NO;  Y/N";
  t.blanksAfterYes = 2;
  t.blanksAfterNo = 2;
  t.hsDeg = "SEXTANT ALTITUDE, DEGREES";
  t.hsMin = "SEXTANT ALTITUDE, MINUTES AND TENTHS";
  t.indexCorrection = "INDEX CORRECTION, MINUTES AND TENTHS";
  t.heightOfEye = "HEIGHT OF EYE, FEET";
  t.heightOfEyeReminder = "HEIGHT OF EYE CANNOT BE NEGATIVE";
  t.weather = "DO YOU WANT TO INCLUDE TEMPERATURE AND PRESSURE;Y/N";
  t.weatherReminder = "PLEASE USE Y FOR YES OR N FOR NO;   Y/N";
  t.airTemp = "AIR TEMP, DEGREES F";
  t.seaTemp = "SEA WATER TEMP, DEGREES F";
  t.pressure = "BAROMETRIC PRESSURE, INCHES HG";
  t.limb = "LIMB OF SUN OR MOON,LOWER USE +1, UPPER USE-1,OTHERS USE 0";
  t.blanksAtEnd = 2;
  return t;
}

SightDataTexts makeQuendraTexts() {
  SightDataTexts t;
  t.header = {"NOW GET READY TO ENTER YOUR SIGHT DATA", ""};
  t.stillValidLead = {"HAVE YOU ENTERED SIGHT ENVIRONMENT AND SEXTANT CONSTANTS FROM A",
                      "PREVIOUS SIGHT THIS SERIES?"};
  t.stillValid = "IS DATA STILL VALID? (Y/N)";
  t.stillValidReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO.";
  t.blanksAfterYes = 0;
  t.blanksAfterNo = 2;
  t.hsDeg = "SEXTANT ALTITUDE, DEGREES";
  t.hsMin = "SEXTANT ALTITUDE, MINUTES AND TENTHS";
  t.azimuth = "AZIMUTH, DEGREES, TRUE";
  t.indexCorrection = "INDEX CORRECTION, MINUTES AND TENTHS";
  t.heightOfEye = "HEIGHT OF EYE, FEET";
  t.heightOfEyeReminder = "HEIGHT OF EYE CANNOT BE NEGATIVE";
  t.weather = "DO YOU WANT TO INCLUDE PRESSURE AND TEMPERATURE;Y/N";
  t.weatherReminder = "PLEASE ANSWER Y FOR YES OR N FOR NO";
  t.airTemp = "AIR TEMP, DEGREES F";
  t.seaTemp = "SEA WATER TEMP, DEGREES F";
  t.pressure = "BAROMETRIC PRESSURE, INCHES HG.";
  t.blanksAtEnd = 0;
  return t;
}

bool isYes(const std::string& reply) { return reply == "Y" || reply == "y"; }
bool isYesOrNo(const std::string& reply) {
  return reply == "Y" || reply == "y" || reply == "N" || reply == "n";
}

// A value stored in single precision: NaN (only from an undefined product such
// as 0 x infinity) becomes 0 and anything beyond the single range is held at
// the largest single value, so that no NaN or infinity goes further.
float single(double v) {
  if (std::isnan(v)) return 0.0f;
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

// Sum of two single values rounded to single, as single arithmetic rounds it
// (a double sum of two singles rounds to the same single), held in range.
float add(float x, float y) { return single(static_cast<double>(x) + static_cast<double>(y)); }

}  // namespace

const SightDataTexts& talvorinSightTexts() {
  static const SightDataTexts texts = makeTalvorinTexts();
  return texts;
}

const SightDataTexts& quendraSightTexts() {
  static const SightDataTexts texts = makeQuendraTexts();
  return texts;
}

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

SightCorrections sightCorrections(const SightData& s, BodyKind kind, const BodyPosition& body) {
  const double airTemp = textValue(s.airTemp);    // [deg F]
  const double seaTemp = textValue(s.seaTemp);    // [deg F]
  const double pressure = textValue(s.pressure);  // [inHg]
  double heightOfEye = textValue(s.heightOfEye);  // [ft]
  if (heightOfEye < 0.0) heightOfEye = 0.0;

  SightCorrections k;
  // Air-sea temperature correction: the horizon is lifted when the air is
  // warmer than the sea.
  k.airSea = single(std::fabs(airTemp - seaTemp) * 0.11 / 60.0);
  if (airTemp < seaTemp) k.airSea = -k.airSea;

  k.hs = single(textValue(s.hsDeg) + textValue(s.hsMin) / 60.0);
  k.dip = single(std::sqrt(heightOfEye) * 0.97 / 60.0);
  k.ic = single(textValue(s.indexCorrection) / 60.0);
  k.ha = add(add(add(k.ic, -k.dip), k.hs), k.airSea);

  // Refraction [arcmin]: r0 at 50 F and 29.83 inHg; the arctangent's argument is
  // in degrees and its result in radians.
  k.r0 = single(0.97f * std::tan(k.ha / kDegPerRad - std::atan(12.0f * k.ha + 36.0f)));
  const float absR0 = std::fabs(k.r0);
  const double absoluteTemp = airTemp + 460.0;  // [deg Rankine]
  k.rt = absoluteTemp > 0.0 ? single(absR0 * (1.0 - 510.0 / absoluteTemp)) : 0.0f;
  k.rp = single(absR0 * (1.0 - pressure / 29.83));
  k.r = single(static_cast<double>(add(add(k.r0, k.rt), k.rp)) / 60.0);

  if (kind == BodyKind::Sun || kind == BodyKind::Moon)
    k.semiDiameter = textValue(s.limb) == 1.0 ? body.semiDiameter : -body.semiDiameter;
  if (kind == BodyKind::Sun && k.ha < 65.0f) k.sunParallax = 0.0016666667f;
  if (kind == BodyKind::Moon)
    k.moonParallax = body.horizontalParallax * std::cos(k.ha / kDegPerRad);

  k.ho = add(add(add(add(k.ha, k.r), k.semiDiameter), k.sunParallax), k.moonParallax);
  return k;
}

float observedAltitude(const SightData& s, BodyKind kind, const BodyPosition& body) {
  return sightCorrections(s, kind, body).ho;
}

}  // namespace nav
