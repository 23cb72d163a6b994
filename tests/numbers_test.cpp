#include <cfloat>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "numbers.h"

using namespace nav;

TEST(Numbers, WholePartsAndRounding) {
  struct Case { double x, trunc, floor, even; };
  const Case cases[] = {
      {-5.7, -5, -6, -6}, {5.7, 5, 5, 6},    {2.5, 2, 2, 2},   {3.5, 3, 3, 4},
      {-2.5, -2, -3, -2}, {0.5, 0, 0, 0},    {0.75, 0, 0, 1},  {-0.5, 0, -1, 0},
      {1.5, 1, 1, 2},     {359.5, 359, 359, 360},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(truncate(c.x), c.trunc) << c.x;
    EXPECT_EQ(floorInt(c.x), c.floor) << c.x;
    EXPECT_EQ(roundHalfEven(c.x), c.even) << c.x;
  }
}

TEST(Numbers, TextValueReadsTheNumberInFront) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"12ABC", 12},   {"ABC", 0},     {"", 0},       {"   42", 42},  {"-3.5", -3.5},
      {"+7", 7},       {"1E1", 10},    {"2.5e-1X", 0.25}, {"1E", 1},  {".5", 0.5},
      {"-", 0},        {"- 5", 0},     {"12,5", 12},  {"57.6", 57.6}, {"1E99", 0},
      {"-1E400", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(textValue(c.text), c.value) << c.text;
}

TEST(Numbers, StrictNumberReplies) {
  struct Case { const char* text; bool ok; float value; };
  const Case cases[] = {
      {"12.5", true, 12.5f}, {"12,5", false, 0}, {"1E1", true, 10}, {"", true, 0},
      {"  7  ", true, 7},    {"ABC", false, 0},  {"12ABC", false, 0}, {"-.25", true, -0.25f},
      {"1E99", false, 0},    {".", false, 0},    {"1 2", false, 0},  {"+3", true, 3},
  };
  for (const Case& c : cases) {
    float v = -1;
    EXPECT_EQ(parseNumberReply(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(Numbers, FormatTable) {
  struct Case { float value; const char* text; };
  const Case cases[] = {
      {45, " 45 "},           {-12, "-12 "},        {0, " 0 "},
      {0.5f, " .5 "},         {-0.25f, "-.25 "},    {23.45678f, " 23.45678 "},
      {359.9999f, " 359.9999 "}, {-0.5f, "-.5 "},   {-0.0f, " 0 "},
      {1e7f, " 1E+07 "},      {1.1e7f, " 1.1E+07 "}, {9999999.0f, " 9999999 "},
      {-2.5e8f, "-2.5E+08 "}, {0.01f, " .01 "},     {1.5e-7f, " 1.5E-07 "},
      {1.234567e-2f, " 1.234567E-02 "}, {1e-7f, " .0000001 "}, {0.1f + 0.2f, " .3 "},
      {16.30142f, " 16.30142 "}, {1234567.0f, " 1234567 "}, {100, " 100 "},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(Numbers, FormatNeverShowsInfinityOrNan) {
  for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN(), FLT_MAX, FLT_MIN}) {
    std::string s = formatNumber(v);
    EXPECT_EQ(s.find("inf"), std::string::npos) << s;
    EXPECT_EQ(s.find("nan"), std::string::npos) << s;
  }
  EXPECT_EQ(formatNumber(FLT_MAX), " 3.402823E+38 ");
}
