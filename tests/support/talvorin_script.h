// A generated answer file for TALVORIN: random dates 1990-2040, positions and
// bodies, each sight reduced to an intercept (or a latitude by Polaris), with
// series of pair fixes in between. The script follows the dialogue's branches
// (pair mode skips the intercept and pairs questions).
#pragma once
#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <string>

inline std::string randomSightScript(int sights, unsigned seed) {
  std::mt19937 rng(seed);
  auto uni = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::ostringstream s;
  auto a = [&](const auto& v) { s << v << "\n"; };
  bool pairMode = false;
  bool weatherYes = false;
  int designated = 0;
  // GMT [s] of the sight in each slot: lines more than two minutes apart get
  // the boat's course asked before the pairs (answered: stopped).
  long long slotSeconds[3] = {0, 0, 0};
  a("Y");  // ready
  for (int n = 0; n < sights; ++n) {
    // Date, position and time.
    const int month = pick(1, 12), day = pick(1, 28), year = pick(1990, 2040);
    a(month); a(day); a(year);
    a(pick(-89, 89)); a(pick(-59, 59)); a(pick(-179, 179)); a(pick(-59, 59));
    const int hour = pick(0, 23), minute = pick(0, 59), second = pick(0, 59);
    a(hour); a(minute); a(second);
    using namespace std::chrono;
    const long long sightSeconds =
        duration_cast<seconds>(sys_days(std::chrono::year(year) / month / day).time_since_epoch())
            .count() +
        hour * 3600LL + minute * 60LL + second;
    int menu = pick(1, 4);
    a(menu);
    bool polarisLat = false;
    if (menu == 3) {
      int star = pick(1, 58);
      a(star);
      if (star == 58) {
        polarisLat = pick(0, 1) == 1;
        a(polarisLat ? "AL" : "OP");
      }
    } else if (menu == 4) {
      a(pick(291, 294));
    }
    if (!polarisLat && !pairMode) a("Y");  // calculate the intercept
    // Sight data.
    bool stillValid = n > 0 && pick(0, 3) == 0;
    a(stillValid ? "Y" : "N");
    a(pick(-5, 89)); a(uni(0, 59.9));
    if (!stillValid) {
      a(uni(-3, 3)); a(uni(0, 40));
      if (!weatherYes) {
        weatherYes = pick(0, 1) == 1;
        a(weatherYes ? "Y" : "N");
      }
      if (weatherYes) { a(pick(-20, 100)); a(pick(28, 90)); a(uni(28.5, 31)); }
    }
    a(pick(-1, 1));  // limb
    const bool last = n == sights - 1;
    const char* sure = last ? "Y" : "N";  // the last sight ends the session
    if (polarisLat) {
      a("N");  // no additional bodies
      a(sure);
      continue;
    }
    a("");  // the key wait
    if (!pairMode) {
      if (pick(0, 3) == 0) {
        a("P");
        pairMode = true;
      } else {
        a("I");  // more intercepts: same data?
        a("N");  // no: quit confirmation
        a(sure);
        continue;
      }
    }
    const char* slot[] = {"F", "S", "T"};
    a(slot[designated % 3]);
    slotSeconds[designated % 3] = sightSeconds;
    ++designated;
    if (designated % 3 == 0) {
      const auto [earliest, latest] = std::minmax({slotSeconds[0], slotSeconds[1], slotSeconds[2]});
      if (latest - earliest > 120) a("");  // the boat's course: stopped
      a("33");
      if (last) {
        a("Q");
        a("Y");
      } else {
        a("S");  // another series: the ready question
        a("Y");
      }
    } else {
      a("N");  // same data: no, quit confirmation
      a(sure);
    }
  }
  return s.str();
}
