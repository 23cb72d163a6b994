/*
 * Asks how a Polaris sight is to be used and prints the latitude it gives, split into degrees and
 * minutes at fixed columns.
 */
#include "polaris.h"

#include <cfloat>
#include <cmath>

#include "console.h"
#include "numbers.h"

namespace nav {

std::string polarisQuestion(Console& c) {
  printBlank(c);
  printLine(c, "POLARIS SHOULD ONLY USED FOR APPROXIMATE LATITUDE CALCULATIONS;");
  printLine(c, "HOWEVER, A COMPUTED INTERCEPT IS AVAILABLE IF YOU WANT IT.");
  printBlank(c);
  return askChoice(c, "CHOOSE APPROXIMATE LATITUDE (AL) OR LOP (OP)", {"AL", "al", "OP", "op"},
                   "USE (AL) FOR APPROX. LAT OR (OP) FOR LOP");
}

bool polarisLatitudeChosen(const std::string& answer) { return answer == "AL" || answer == "al"; }

float polarisLatitude(Console& c, float hoDeg, const PolarisPlace& place) {
  const float latitude = polarisLatitudeDeg(hoDeg, place);
  // Sight data that overflowed (Ho held at the largest single value) give no
  // latitude to show.
  if (!std::isfinite(latitude) || !(std::fabs(hoDeg) < FLT_MAX)) {
    // Written as a negated comparison, the test also catches a NaN altitude. The caller still gets
    // the unusable value back, so it must not take the result as finite.
    printLine(c, "THE SIGHT DATA GIVE NO LATITUDE");
    return latitude;
  }
  // For example, 41.25 is shown as 41 degrees, and the remaining 0.25 times 60 as 15 minutes.
  const float degrees = static_cast<float>(truncate(latitude));
  printText(c, "APPROXIMATE LATITUDE BY POLARIS=");
  printAt(c, 33);
  printNumber(c, degrees);
  printAt(c, 37);
  printText(c, "DEGREES");
  printAt(c, 45);
  printNumber(c, (latitude - degrees) * 60.0f);
  printAt(c, 55);
  printText(c, "MINUTES");
  c.endLine();
  return latitude;
}

}  // namespace nav
