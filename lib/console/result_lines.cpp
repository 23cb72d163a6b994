// The result lines of a sight: Hc and Zn, the intercept and the body line.
#include "result_lines.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "console.h"
#include "numbers.h"

namespace nav {

namespace {

// An observed altitude held at the largest single value (the sight data
// overflowed) or an intercept beyond the single range is no result to show.
bool isInterceptShown(float hoDeg, float miles) {
  return std::isfinite(hoDeg) && std::fabs(hoDeg) < FLT_MAX && std::isfinite(miles);
}

constexpr float kLongestIntercept = 60;  // [nautical miles]

// A part at its column, or right after the one before it (column 0).
void placeAt(Console& c, int column) {
  if (column != 0) printAt(c, column);
}

}  // namespace

void printHcPart(Console& c, const HcZnColumns& at, float degrees, float minutes) {
  placeAt(c, at.hcColumn);
  printText(c, "HC=");
  printNumber(c, degrees);
  placeAt(c, at.hcDegColumn);
  printText(c, "DEG");
  placeAt(c, at.minutesColumn);
  printNumber(c, minutes);
  placeAt(c, at.minColumn);
  printText(c, "MIN");
}

void printHcZnLine(Console& c, const HcZnColumns& at, const std::string& name, float degrees,
                   float minutes, float znShown) {
  printText(c, name);
  printHcPart(c, at, degrees, minutes);
  placeAt(c, at.znColumn);
  printText(c, "ZN=");
  printNumber(c, znShown);
  placeAt(c, at.znDegColumn);
  printLine(c, "DEG");
}

void printBodyLine(Console& c, const std::string& name, float znShown) {
  printText(c, "BODY:");
  printAt(c, 8);
  printText(c, name);
  printAt(c, 24);
  printText(c, "ZN=");
  printNumber(c, znShown);
  printAt(c, 32);
  printLine(c, "DEG");
}

void printHcLine(Console& c, const std::string& name, const HorizonCoordinates& h) {
  const float degrees = static_cast<float>(truncate(h.hcDeg));
  const float minutes = (h.hcDeg - degrees) * 60.0f;
  printBlank(c, 2);
  printHcZnLine(c, kResultColumns, name, degrees, minutes,
                static_cast<float>(roundHalfEven(h.znDeg)));
  if (h.hcDeg < 0) printLine(c, kImpossibleSight);
}

float printIntercept(Console& c, const std::string& name, float hoDeg,
                     const HorizonCoordinates& h, AzimuthShown shown) {
  const float d = std::fabs(hoDeg - h.hcDeg) * 60.0f;  // [nautical miles]
  const float miles = static_cast<float>(roundHalfEven(d));
  if (!isInterceptShown(hoDeg, d)) {
    printLine(c, "THE SIGHT DATA GIVE NO INTERCEPT");
  } else if (hoDeg != h.hcDeg) {
    printText(c, "INTERCEPT =");
    printAt(c, 13);
    printNumber(c, miles);
    printAtOrOn(c, 18);  // 1000 miles and more run on along the line
    printLine(c, hoDeg > h.hcDeg ? "MILES TOWARD" : "MILES AWAY");
  }
  const double zn = shown == AzimuthShown::Rounded ? roundHalfEven(h.znDeg) : floorInt(h.znDeg);
  printBodyLine(c, name, static_cast<float>(zn));
  if (isInterceptShown(hoDeg, d) && (h.hcDeg < 0 || miles > kLongestIntercept))
    printLine(c, kImpossibleSight);
  return signedIntercept(hoDeg, h.hcDeg);
}

namespace {

constexpr std::size_t kLineWidth = 79;  // the 80th column would wrap the screen

std::string wholeNumber(float value) {
  return std::to_string(static_cast<long long>(value));
}

std::string otherFitText(const OtherFit& other) {
  std::string name = other.name;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::string minutes = wholeNumber(other.minutesShown);
  if (minutes.size() < 2) minutes.insert(0, "0");
  return name + " HC " + wholeNumber(other.degreesShown) + " " + minutes + "' ZN " +
         wholeNumber(other.znShownDeg);
}

}  // namespace

std::string otherFitsLine(const std::vector<OtherFit>& others) {
  std::string line = "ALSO FITTED:";
  for (std::size_t k = 0; k < others.size(); ++k) {
    const std::string entry = (k == 0 ? " " : "; ") + otherFitText(others[k]);
    const std::size_t left = others.size() - k - 1;  // after this one
    // Room must stay for the count of the bodies that would not fit after it.
    const std::size_t countWidth =
        left == 0 ? 0 : std::string("; " + std::to_string(left) + " MORE").size();
    if (line.size() + entry.size() + countWidth > kLineWidth) {
      return line + (k == 0 ? " " : "; ") + std::to_string(others.size() - k) + " MORE";
    }
    line += entry;
  }
  return line;
}

void printMeridianLatitude(Console& c, double latitudeDeg, double limitMinutes,
                           double noonUtHours) {
  // Minutes to a tenth, a tenth that rounds up to 60 carried into the degrees.
  double degrees = std::trunc(latitudeDeg);
  double tenths = std::round(std::fabs(latitudeDeg - degrees) * 600.0);
  if (tenths >= 600.0) {
    degrees += latitudeDeg < 0 ? -1.0 : 1.0;
    tenths = 0.0;
  }
  char minutes[16];
  std::snprintf(minutes, sizeof minutes, "%s%.1f", latitudeDeg < 0 ? "-" : " ", tenths / 10.0);
  printText(c, "LATITUDE BY MERIDIAN ALTITUDE=");
  printAt(c, 33);
  printNumber(c, static_cast<float>(degrees));
  printAt(c, 37);
  printText(c, "DEGREES");
  printAt(c, 45);
  printText(c, minutes);
  printAt(c, 55);
  printText(c, "MINUTES");
  c.endLine();
  const long noonMinutes = std::lround(noonUtHours * 60.0) % 1440;
  char line[96];
  std::snprintf(line, sizeof line,
                "MERIDIAN SIGHTS GOOD WITHIN %ld MIN OF LOCAL APPARENT NOON, GMT %02ld:%02ld AT DR",
                static_cast<long>(std::floor(limitMinutes)), noonMinutes / 60, noonMinutes % 60);
  printLine(c, line);
}

}  // namespace nav
