// A long scripted run: 200 sights of random bodies from random dates and
// positions, answered as a navigator would, must never show "nan" or "inf" and
// must end with the sign-off.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "console.h"
#include "talvorin_session.h"
#include "talvorin_script.h"

using namespace nav;

TEST(TalvorinLongRun, TwoHundredRandomSightsShowOnlyNumbers) {
  auto dir = std::filesystem::temp_directory_path() / "talvorin_long_run";
  std::filesystem::create_directories(dir);
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);

  std::string script = randomSightScript(200, 20261231);
  std::istringstream in(script);
  std::ostringstream out;
  Console console(in, out);
  auto start = std::chrono::steady_clock::now();
  int status = talvorinSession(console);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);

  EXPECT_EQ(status, 0);
  const std::string& o = out.str();
  EXPECT_EQ(o.find("nan"), std::string::npos);
  EXPECT_EQ(o.find("inf"), std::string::npos);
  EXPECT_EQ(o.find("NAN"), std::string::npos);
  EXPECT_EQ(o.find("INF "), std::string::npos);
  EXPECT_NE(o.find("*****FAIR WEATHER. TALVORIN WILL BE WAITING FOR YOU.*****"),
            std::string::npos);
  // Every sight of the script was reduced to an intercept or a latitude.
  std::size_t reduced = 0;
  for (std::size_t p = 0; (p = o.find("BODY:", p)) != std::string::npos; ++p) ++reduced;
  for (std::size_t p = 0; (p = o.find("APPROXIMATE LATITUDE BY POLARIS=", p)) != std::string::npos;
       ++p)
    ++reduced;
  EXPECT_EQ(reduced, 200u);
  std::printf("200 sights reduced in %.3f s\n", seconds);
}
