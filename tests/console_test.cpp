#include <sstream>

#include <gtest/gtest.h>

#include "console.h"

using namespace nav;

namespace {
struct Screen {
  std::istringstream in;
  std::ostringstream out;
  Console c;
  explicit Screen(const std::string& replies = "") : in(replies), c(in, out) {}
};
}  // namespace

TEST(Console, NumericReplies) {
  Screen s("12,5\nABC\n12.5\n1E1\n\n");
  EXPECT_FLOAT_EQ(askNumber(s.c, "A"), 12.5f);
  EXPECT_FLOAT_EQ(askNumber(s.c, "B"), 10.0f);
  EXPECT_FLOAT_EQ(askNumber(s.c, "C"), 0.0f);
  EXPECT_EQ(s.out.str(),
            "A? 12,5\nRedo from start\nA? ABC\nRedo from start\nA? 12.5\nB? 1E1\nC? \n");
}

TEST(Console, RangeMessageAfterEachBadValue) {
  Screen s("\n1E99\n13\n12\n");
  EXPECT_FLOAT_EQ(askInRange(s.c, "MONTH", 1, 12, "ENTER MONTH"), 12.0f);
  EXPECT_EQ(s.out.str(),
            "MONTH? \nENTER MONTH\nMONTH? 1E99\nRedo from start\nMONTH? 13\nENTER MONTH\n"
            "MONTH? 12\n");
}

TEST(Console, YesNoAcceptsExactlyFourReplies) {
  Screen s("YES\nYes\n Y \ny\nn\n");
  EXPECT_TRUE(askYesNo(s.c, "OK", "USE Y OR N"));
  EXPECT_TRUE(askYesNo(s.c, "OK", "USE Y OR N"));
  EXPECT_FALSE(askYesNo(s.c, "OK", "USE Y OR N"));
  EXPECT_EQ(s.out.str(), "OK? YES\nUSE Y OR N\nOK? Yes\nUSE Y OR N\nOK?  Y \nOK? y\nOK? n\n");
}

TEST(Console, TextRepliesAreTrimmedAndRefuseCommas) {
  Screen s("a,b\n  AL  \n");
  EXPECT_EQ(askText(s.c, ""), "AL");
  EXPECT_EQ(s.out.str(), "? a,b\nRedo from start\n?   AL  \n");
}

TEST(Console, PrintAtPlacesColumnsAndWrapsBack) {
  Screen s;
  printText(s.c, "ABCDEFGHIJKLMN");  // 14 characters: position 15
  printAt(s.c, 13);
  printText(s.c, "X");
  printAt(s.c, 20);
  printText(s.c, "Y");
  printAt(s.c, 21);  // already at column 21: nothing moves
  printText(s.c, "Z");
  s.c.endLine();
  EXPECT_EQ(s.out.str(), "ABCDEFGHIJKLMN\n            X      YZ\n");
}

TEST(Console, LinesWrapAtEightyAndAFullLineTakesOneRow) {
  Screen s;
  printLine(s.c, std::string(80, 'A'));
  EXPECT_EQ(s.c.cursorRow(), 2);
  printLine(s.c, std::string(81, 'B'));
  EXPECT_EQ(s.c.cursorRow(), 4);
  EXPECT_EQ(s.out.str(), std::string(80, 'A') + "\n" + std::string(80, 'B') + "\nB\n");
}

TEST(Console, ScreenModelScrollsAfterRowTwentyFive) {
  Screen s("x\n");
  for (int i = 0; i < 22; ++i) printLine(s.c, "L");
  EXPECT_EQ(s.c.cursorRow(), 23);
  askText(s.c, "Q");  // the reply and its line end move the model too
  EXPECT_EQ(s.c.cursorRow(), 24);
  printBlank(s.c, 5);
  EXPECT_EQ(s.c.cursorRow(), 25);
  clearScreen(s.c);
  EXPECT_EQ(s.c.cursorRow(), 1);
  EXPECT_EQ(s.out.str().back(), '\f');
}

TEST(Console, KeyWaitOnAPipeTakesOneLineWithoutEcho) {
  Screen s("anything at all\nnext\n");
  waitForKey(s.c);
  EXPECT_EQ(askText(s.c, "N"), "next");
  EXPECT_EQ(s.out.str(), "N? next\n");
}

TEST(Console, EndOfInputWhileWaitingThrows) {
  Screen a("");
  EXPECT_THROW(askNumber(a.c, "Q"), InputEnded);
  Screen b("");
  EXPECT_THROW(waitForKey(b.c), InputEnded);
  Screen last("5");  // a last line without its line end still counts
  EXPECT_FLOAT_EQ(askNumber(last.c, "Q"), 5.0f);
  EXPECT_THROW(askNumber(last.c, "Q"), InputEnded);
}

TEST(Console, HostileRepliesAreRefusedOrShownSafely) {
  std::string nul("1\0002\n", 4);
  std::string huge(100000, '9');
  std::string badUtf8 = "\xff\xfe\xc3\n";
  Screen s(nul + huge + "\n" + badUtf8 + "1\r\n");
  EXPECT_FLOAT_EQ(askNumber(s.c, "Q"), 1.0f);
  const std::string& o = s.out.str();
  EXPECT_NE(o.find("Q? 1?2\nRedo from start\n"), std::string::npos);
  EXPECT_EQ(o.find('\0'), std::string::npos);
  EXPECT_NE(o.find("\xff\xfe\xc3\nRedo from start\n"), std::string::npos);
  EXPECT_EQ(o.substr(o.size() - 5), "Q? 1\n");
}

TEST(Console, BellTakesNoRoom) {
  Screen s;
  printText(s.c, "AB");
  s.c.bell();
  EXPECT_EQ(s.c.column(), 2);
  EXPECT_EQ(s.out.str(), "AB\a");
}
