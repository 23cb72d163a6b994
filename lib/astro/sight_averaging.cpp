#include "sight_averaging.h"

#include <algorithm>
#include <cmath>

namespace nav {

namespace {

struct LineFit {
  double at = 0;     // [deg] the value at the reference instant
  double slope = 0;  // [deg/d]
};

// The least-squares line of the kept sights (all but `skip`, when given),
// time taken from `t0`.
LineFit fitLine(std::span<const double> t, std::span<const double> h, const std::vector<bool>& dropped,
                std::size_t skip, double t0) {
  double n = 0, st = 0, sh = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (dropped[i] || i == skip) continue;
    n += 1;
    st += t[i] - t0;
    sh += h[i];
  }
  if (n == 0) return {};
  const double mt = st / n, mh = sh / n;
  double stt = 0, sth = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (dropped[i] || i == skip) continue;
    stt += (t[i] - t0 - mt) * (t[i] - t0 - mt);
    sth += (t[i] - t0 - mt) * (h[i] - mh);
  }
  LineFit f;
  f.slope = stt > 0 ? sth / stt : 0;
  f.at = mh - f.slope * mt;
  return f;
}

double offFit(const LineFit& f, double t, double h, double t0) { return h - (f.at + f.slope * (t - t0)); }

// [arcmin] standard error of one sight about the fit (2 degrees of freedom
// taken by the line), of the kept sights but `skip`.
double scatterArcmin(std::span<const double> t, std::span<const double> h,
                     const std::vector<bool>& dropped, std::size_t skip, const LineFit& f, double t0) {
  double n = 0, s = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (dropped[i] || i == skip) continue;
    const double r = offFit(f, t[i], h[i], t0) * 60.0;
    s += r * r;
    n += 1;
  }
  return n > 2 ? std::sqrt(s / (n - 2)) : 0.0;
}

}  // namespace

AveragedRun averageSightRun(std::span<const double> t, std::span<const double> h) {
  AveragedRun run;
  if (t.empty() || t.size() != h.size()) return run;
  const std::size_t none = t.size();
  const double t0 = t[0];
  run.dropped.assign(t.size(), false);
  constexpr double kBlunderArcmin = 3.0, kSigmas = 3.0, kLeastSigmaArcmin = 0.5;
  for (;;) {
    const auto kept = static_cast<std::size_t>(std::count(run.dropped.begin(), run.dropped.end(), false));
    if (kept <= 2) break;
    // The sight farthest off the line of all the kept ones is the one tested.
    const LineFit all = fitLine(t, h, run.dropped, none, t0);
    std::size_t worst = none;
    double worstOff = -1;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (run.dropped[i]) continue;
      const double off = std::fabs(offFit(all, t[i], h[i], t0));
      if (off > worstOff) {
        worstOff = off;
        worst = i;
      }
    }
    const LineFit others = fitLine(t, h, run.dropped, worst, t0);
    const double offArcmin = std::fabs(offFit(others, t[worst], h[worst], t0)) * 60.0;
    bool drop = offArcmin > kBlunderArcmin;
    if (!drop && kept - 1 >= 4) {
      // The sight's expected distance from the others' line: one sight's
      // error and that of the line where it is read off (larger toward the
      // ends of the run).
      const double sigma =
          std::max(scatterArcmin(t, h, run.dropped, worst, others, t0), kLeastSigmaArcmin);
      double n = 0, mean = 0, spread = 0;
      for (std::size_t i = 0; i < t.size(); ++i)
        if (!run.dropped[i] && i != worst) {
          n += 1;
          mean += t[i] - t0;
        }
      mean /= n;
      for (std::size_t i = 0; i < t.size(); ++i)
        if (!run.dropped[i] && i != worst) spread += (t[i] - t0 - mean) * (t[i] - t0 - mean);
      const double at = t[worst] - t0 - mean;
      const double factor = std::sqrt(1.0 + 1.0 / n + (spread > 0 ? at * at / spread : 0.0));
      drop = offArcmin > kSigmas * sigma * factor;
    }
    if (!drop) break;
    run.dropped[worst] = true;
  }
  double first = 0, last = 0;
  bool any = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (run.dropped[i]) continue;
    first = any ? std::min(first, t[i]) : t[i];
    last = any ? std::max(last, t[i]) : t[i];
    any = true;
  }
  const LineFit f = fitLine(t, h, run.dropped, none, t0);
  run.middleJulianDay = (first + last) / 2.0;
  run.fittedHsDeg = f.at + f.slope * (run.middleJulianDay - t0);
  run.rateDegPerHour = f.slope / 24.0;
  run.scatterArcmin = scatterArcmin(t, h, run.dropped, none, f, t0);
  return run;
}

ErrorEllipse errorEllipse95(const std::array<std::array<double, 2>, 2>& covarianceNm2) {
  ErrorEllipse e = errorEllipse(covarianceNm2);
  e.semiMajorNm *= kEllipse95Factor;
  e.semiMinorNm *= kEllipse95Factor;
  return e;
}

}  // namespace nav
