// Brightness of the catalogue's stars and of the navigational planets, for
// pictures that size a mark by it and for preferring the brighter of two
// sights. The places themselves are in stars.h.
#pragma once
#include "bodies.h"

namespace nav {

// Visual magnitude of catalogue rows 1..290 (row n at index n - 1).
extern const float kStarMagnitudes[kCatalogueRows];

// Visual magnitude of star n (1..290); a number outside the catalogue gives
// 6, a star too faint to matter.
float starMagnitude(BodyNumber n);

// A planet's representative visual magnitude over its cycle: Venus -4.0,
// Mars 0.7, Jupiter -2.2, Saturn 0.7. A fixed value: a planet's brightness
// changes with its distance and phase (Mars from -2.9 to +1.8), which no list
// here computes; it only ranks a planet among the stars.
float typicalPlanetMagnitude(Planet planet);

}  // namespace nav
