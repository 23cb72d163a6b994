// Kepler's equation for an elliptic orbit, shared by the Sun and the planets.
#pragma once

namespace nav {

struct KeplerSolution {
  float eccentricAnomalyRad = 0;  // [rad] E
  float trueAnomalyRad = 0;       // [rad] nu
};

// Kepler's equation E - e sin E = M solved by Newton's method.
//
// Given:
//   meanAnomalyRad  [rad] mean anomaly M, any number of turns
//   eccentricity    e, 0 <= e < 1 (meaningless values end after a fixed cap)
// Returned:
//   eccentricAnomaly [rad] E of M reduced to 0..2pi, to a residual below 1e-6
//   trueAnomaly      [rad] nu = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)),
//                    -pi..pi (negative for E beyond pi)
// Single precision; the starting guess is E = M reduced to one turn.
KeplerSolution solveKepler(float meanAnomalyRad, float eccentricity);

}  // namespace nav
