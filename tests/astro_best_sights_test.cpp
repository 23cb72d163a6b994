// The choice of the best three and four bodies for a fix, on a table of skies:
// PLANNER's worked morning sky, skies where too few bodies qualify, and small
// skies that show each part of the rule (the altitude band, the even spread
// round the horizon, whole degrees of spread, the brighter of equal sets).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "best_sights.h"
#include "catalogue.h"

using namespace nav;

namespace {

struct Body {
  const char* name;
  float hcDeg, znDeg, magnitude;
};

std::vector<SightCandidate> candidates(const std::vector<Body>& sky) {
  std::vector<SightCandidate> c;
  for (const Body& b : sky) c.push_back({b.hcDeg, b.znDeg, b.magnitude});
  return c;
}

std::vector<std::string> names(const std::vector<Body>& sky, const std::vector<int>& set) {
  std::vector<std::string> n;
  for (int i : set) n.push_back(sky[static_cast<std::size_t>(i)].name);
  return n;
}

// 1992 March 15, start of morning twilight (10.40118 h GMT), 40 N 70 W: the
// navigational stars and planets of PLANNER's list as printed (Hc to the
// minute, Zn to the degree), with the catalogue's magnitudes.
const std::vector<Body> kWorkedMorning = {
    {"ALIOTH", 45 + 4 / 60.f, 314, 1.77f},     {"ALKAID", 52 + 20 / 60.f, 302, 1.86f},
    {"ALPHECCA", 64 + 54 / 60.f, 246, 2.23f},  {"ALPHERATZ", 9 + 29 / 60.f, 60, 2.06f},
    {"ALTAIR", 43 + 51 / 60.f, 122, 0.77f},    {"ANTARES", 22 + 38 / 60.f, 192, 0.96f},
    {"ARCTURUS", 45 + 57 / 60.f, 256, -0.04f}, {"DENEB", 52 + 44 / 60.f, 65, 1.25f},
    {"DENEBOLA", 15 + 17 / 60.f, 276, 2.14f},  {"DUBHE", 32 + 59 / 60.f, 326, 1.79f},
    {"ELTANIN", 76 + 39 / 60.f, 27, 2.23f},    {"ENIF", 24 + 7 / 60.f, 98, 2.39f},
    {"KAUS AUSTRALIS", 14 + 2 / 60.f, 166, 1.85f}, {"KOCHAB", 51 + 48 / 60.f, 345, 2.08f},
    {"MARKAB", 12 + 4 / 60.f, 80, 2.49f},      {"MENKENT", 1 + 57 / 60.f, 217, 2.06f},
    {"MIRFAK", 3 + 13 / 60.f, 18, 1.79f},      {"NUNKI", 19 + 54 / 60.f, 157, 2.02f},
    {"RASALHAGUE", 62 + 17 / 60.f, 171, 2.08f}, {"SABIK", 34 + 15 / 60.f, 182, 2.43f},
    {"SCHEDAR", 22 + 43 / 60.f, 34, 2.23f},    {"SHAULA", 12 + 48 / 60.f, 177, 1.63f},
    {"SPICA", 15 + 51 / 60.f, 240, 0.98f},     {"VEGA", 74 + 37 / 60.f, 88, 0.03f},
    {"ZUBENELGENUBI", 24 + 24 / 60.f, 219, 2.75f}, {"POLARIS", 39 + 26 / 60.f, 1, 2.02f},
    {"VENUS", 3 + 38 / 60.f, 108, -4.0f},      {"MARS", 8 + 42 / 60.f, 119, 0.7f},
    {"SATURN", 11 + 36 / 60.f, 124, 0.7f},
};

}  // namespace

TEST(BestSights, TableOfSkies) {
  struct Case {
    const char* sky;
    std::vector<Body> bodies;
    std::vector<std::string> three, four;
  };
  const std::vector<Case> cases = {
      // Altair (ESE), Spica (WSW) and Polaris (N) lie 118, 121 and 121 deg apart;
      // Vega and Eltanin are too high, the planets and Kaus Australis too low.
      {"worked morning", kWorkedMorning, {"ALTAIR", "SPICA", "POLARIS"},
       {"ANTARES", "DENEBOLA", "ENIF", "POLARIS"}},
      {"none in the band",
       {{"LOW", 14.9f, 0, 0}, {"HIGH", 65.1f, 120, 0}, {"LOWER", 5, 240, 0}, {"ONE", 40, 60, 1}},
       {},
       {}},
      {"two in the band", {{"A", 20, 0, 1}, {"B", 30, 120, 1}, {"C", 70, 240, 1}}, {}, {}},
      // The band's ends are in it; three qualify, so there is no four.
      {"band ends", {{"A", 15, 10, 1}, {"B", 65, 130, 1}, {"C", 40, 250, 1}, {"D", 66, 300, 1}},
       {"A", "B", "C"},
       {}},
      // Across north: 350, 110 and 230 are evenly spread.
      {"across north", {{"A", 30, 350, 2}, {"B", 30, 110, 2}, {"C", 30, 230, 2}, {"D", 30, 20, -1}},
       {"A", "B", "C"},
       {"A", "B", "C", "D"}},
      // A set 20 deg off the even spread loses to an even one, however bright.
      {"spread before brightness",
       {{"EVEN1", 30, 0, 3}, {"EVEN2", 30, 120, 3}, {"EVEN3", 30, 240, 3}, {"BRIGHT", 30, 220, -1}},
       {"EVEN1", "EVEN2", "EVEN3"},
       {"EVEN1", "EVEN2", "EVEN3", "BRIGHT"}},
      // Within the same whole degree of spread the brighter set wins.
      {"brighter of equal spread",
       {{"N", 30, 0, 2}, {"ESE", 30, 120.3f, 2}, {"WSW", 30, 240, 3}, {"WSW BRIGHT", 30, 239.9f, 0}},
       {"N", "ESE", "WSW BRIGHT"},
       {"N", "ESE", "WSW", "WSW BRIGHT"}},
  };
  for (const Case& c : cases) {
    const BestSights best = bestSights(candidates(c.bodies));
    EXPECT_EQ(names(c.bodies, best.three), c.three) << c.sky;
    EXPECT_EQ(names(c.bodies, best.four), c.four) << c.sky;
  }
}

TEST(BestSights, SpreadErrorIsTheWorstGapFromTheEvenOne) {
  struct Case {
    std::vector<float> znDeg;
    float errorDeg;
  };
  const Case cases[] = {
      {{0, 120, 240}, 0},           {{350, 110, 230}, 0},  {{122, 240, 1}, 2},
      {{0, 90, 180, 270}, 0},       {{1, 98, 192, 276}, 7}, {{10, 10, 10}, 240},
      {{-10, 470, 230}, 0},  // azimuths outside 0..360 are taken round the circle
  };
  for (const Case& c : cases) EXPECT_NEAR(azimuthSpreadErrorDeg(c.znDeg), c.errorDeg, 1e-3f);
}

TEST(StarMagnitudes, CarriedFromTheBrightStarCatalogue) {
  struct Case {
    BodyNumber number;
    float magnitude;
  };
  // Navigational stars, further stars, and numbers outside the catalogue.
  const Case cases[] = {{1, 2.88f},   {21, -0.72f}, {49, -0.27f}, {53, -1.46f}, {58, 2.02f},
                        {59, 2.27f},  {102, 2.23f}, {290, 3.21f}, {0, 6.0f},    {291, 6.0f}};
  for (const Case& c : cases) EXPECT_EQ(starMagnitude(c.number), c.magnitude) << c.number;
  EXPECT_LT(typicalPlanetMagnitude(Planet::Venus), typicalPlanetMagnitude(Planet::Jupiter));
}
