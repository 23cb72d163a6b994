// Latitude by Polaris: the question that offers it and the line that shows
// the result (the place and the correction are worked out in polaris_place.h).
#pragma once
#include <string>

#include "polaris_place.h"

namespace nav {

class Console;

// Asks whether a sight of Polaris gives an approximate latitude or an ordinary
// line of position; returns "AL", "al", "OP" or "op" exactly as typed.
std::string polarisQuestion(Console& console);

// True when the answer to the Polaris question chose the latitude.
bool polarisLatitudeChosen(const std::string& answer);

// Latitude [deg] = Ho - c, printed on the "APPROXIMATE LATITUDE BY POLARIS="
// line as whole degrees and the remaining minutes; returns the latitude.
float polarisLatitude(Console& console, float hoDeg, const PolarisPlace& place);

}  // namespace nav
