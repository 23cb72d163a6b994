// A run of sights of one body averaged: the sextant altitudes fitted against
// time by a straight line, the sights that lie too far off it dropped, the
// fitted altitude at the run's middle instant kept. And the error ellipse of a
// fix scaled from one standard deviation to 95 %.
#pragma once
#include <span>
#include <vector>

#include "lines_of_position.h"

namespace nav {

struct AveragedRun {
  double middleJulianDay = 0;  // [d] midway between the first and last kept sight
  double fittedHsDeg = 0;      // [deg] the fitted sextant altitude at that instant
  double rateDegPerHour = 0;   // [deg/h] the fitted change of altitude
  double scatterArcmin = 0;    // [arcmin] standard error of one kept sight (0 under 3)
  std::vector<bool> dropped;   // one per sight, in the order given
};

// Given:    julianDays  [d] the GMT instant of each sight
//           hsDeg       [deg] each sextant altitude
// Returned: the fit of the kept sights. Dropped, one at a time (the farthest
//           first, refitted after each): a sight more than 3' off the line
//           fitted to the others, or, with four or more others, more than 3
//           standard errors of its distance from that line off it (from the
//           others' scatter, taken as no less than 0.5', a good sextant
//           sight's, and the line's own error at the sight's instant). Two
//           sights are always kept; one
//           sight is its own average. Empty or unequal spans give an empty run.
AveragedRun averageSightRun(std::span<const double> julianDays, std::span<const double> hsDeg);

// The factor from a one-standard-deviation ellipse to the one that holds the
// position with 95 % probability: sqrt of the 95 % point of chi-square with
// two degrees of freedom, sqrt(-2 ln 0.05).
inline constexpr double kEllipse95Factor = 2.4477468306808161;

// The 95 % error ellipse of a covariance [nm^2] (east, north).
ErrorEllipse errorEllipse95(const std::array<std::array<double, 2>, 2>& covarianceNm2);

}  // namespace nav
