// A long scripted run: 200 sights of random bodies from random dates and
// positions, answered as a navigator would, must never show "nan" or "inf" and
// must end with the sign-off.
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "session_run.h"
#include "talvorin_session.h"
#include "talvorin_script.h"

using namespace nav;

TEST(TalvorinLongRun, TwoHundredRandomSightsShowOnlyNumbers) {
  const std::string script = randomSightScript(200, 20261231);
  auto start = std::chrono::steady_clock::now();
  Outcome r = runSession(talvorinSession, script);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  EXPECT_EQ(r.status, 0);
  const std::string& o = r.out;
  EXPECT_EQ(o.find("nan"), std::string::npos);
  EXPECT_EQ(o.find("inf"), std::string::npos);
  EXPECT_EQ(o.find("NAN"), std::string::npos);
  EXPECT_EQ(o.find("INF "), std::string::npos);
  EXPECT_TRUE(has(o, "*****FAIR WEATHER. TALVORIN WILL BE WAITING FOR YOU.*****"));
  // Every sight of the script was reduced to an intercept or a latitude.
  EXPECT_EQ(count(o, "BODY:") + count(o, "APPROXIMATE LATITUDE BY POLARIS="), 200u);
  std::printf("200 sights reduced in %.3f s\n", seconds);
}
