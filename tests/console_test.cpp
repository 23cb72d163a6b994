#include <string>

#include <gtest/gtest.h>

#include "console.h"
#include "observation_dialogue.h"
#include "screen.h"
#include "talvorin/texts.h"

using namespace nav;

TEST(Console, NumericReplies) {
  Screen s("12,5\nABC\n12.5\n1E1\n\n");
  EXPECT_FLOAT_EQ(askNumber(s.console, "A"), 12.5f);
  EXPECT_FLOAT_EQ(askNumber(s.console, "B"), 10.0f);
  EXPECT_FLOAT_EQ(askNumber(s.console, "C"), 0.0f);
  EXPECT_EQ(s.out.str(),
            "A? 12,5\nRedo from start\nA? ABC\nRedo from start\nA? 12.5\nB? 1E1\nC? \n");
}

TEST(Console, RangeMessageAfterEachBadValue) {
  Screen s("\n1E99\n13\n12\n");
  EXPECT_FLOAT_EQ(askInRange(s.console, "MONTH", 1, 12, "ENTER MONTH"), 12.0f);
  EXPECT_EQ(s.out.str(),
            "MONTH? \nENTER MONTH\nMONTH? 1E99\nRedo from start\nMONTH? 13\nENTER MONTH\n"
            "MONTH? 12\n");
}

TEST(Console, YesNoAcceptsExactlyFourReplies) {
  Screen s("YES\nYes\n Y \ny\nn\n");
  EXPECT_TRUE(askYesNo(s.console, "OK", "USE Y OR N"));
  EXPECT_TRUE(askYesNo(s.console, "OK", "USE Y OR N"));
  EXPECT_FALSE(askYesNo(s.console, "OK", "USE Y OR N"));
  EXPECT_EQ(s.out.str(), "OK? YES\nUSE Y OR N\nOK? Yes\nUSE Y OR N\nOK?  Y \nOK? y\nOK? n\n");
}

TEST(Console, TextRepliesAreTrimmedAndRefuseCommas) {
  Screen s("a,b\n  AL  \n");
  EXPECT_EQ(askText(s.console, ""), "AL");
  EXPECT_EQ(s.out.str(), "? a,b\nRedo from start\n?   AL  \n");
}

TEST(Console, PrintAtPlacesColumnsAndWrapsBack) {
  Screen s;
  printText(s.console, "ABCDEFGHIJKLMN");  // 14 characters: position 15
  printAt(s.console, 13);
  printText(s.console, "X");
  printAt(s.console, 20);
  printText(s.console, "Y");
  printAt(s.console, 21);  // already at column 21: nothing moves
  printText(s.console, "Z");
  s.console.endLine();
  EXPECT_EQ(s.out.str(), "ABCDEFGHIJKLMN\n            X      YZ\n");
}

TEST(Console, LinesWrapAtEightyAndAFullLineTakesOneRow) {
  Screen s;
  printLine(s.console, std::string(80, 'A'));
  EXPECT_EQ(s.console.cursorRow(), 2);
  printLine(s.console, std::string(81, 'B'));
  EXPECT_EQ(s.console.cursorRow(), 4);
  EXPECT_EQ(s.out.str(), std::string(80, 'A') + "\n" + std::string(80, 'B') + "\nB\n");
}

TEST(Console, ScreenModelScrollsAfterRowTwentyFive) {
  Screen s("x\n");
  for (int i = 0; i < 22; ++i) printLine(s.console, "L");
  EXPECT_EQ(s.console.cursorRow(), 23);
  askText(s.console, "Q");  // the reply and its line end move the model too
  EXPECT_EQ(s.console.cursorRow(), 24);
  printBlank(s.console, 5);
  EXPECT_EQ(s.console.cursorRow(), 25);
  clearScreen(s.console);
  EXPECT_EQ(s.console.cursorRow(), 1);
  EXPECT_EQ(s.out.str().back(), '\f');
}

TEST(Console, KeyWaitOnAPipeTakesOneLineWithoutEcho) {
  Screen s("anything at all\nnext\n");
  waitForKey(s.console);
  EXPECT_EQ(askText(s.console, "N"), "next");
  EXPECT_EQ(s.out.str(), "N? next\n");
}

TEST(Console, EndOfInputWhileWaitingThrows) {
  Screen a("");
  EXPECT_THROW(askNumber(a.console, "Q"), InputEnded);
  Screen b("");
  EXPECT_THROW(waitForKey(b.console), InputEnded);
  Screen last("5");  // a last line without its line end still counts
  EXPECT_FLOAT_EQ(askNumber(last.console, "Q"), 5.0f);
  EXPECT_THROW(askNumber(last.console, "Q"), InputEnded);
}

TEST(Console, HostileRepliesAreRefusedOrShownSafely) {
  std::string nul("1\0002\n", 4);
  std::string huge(100000, '9');
  std::string badUtf8 = "\xff\xfe\xc3\n";
  Screen s(nul + huge + "\n" + badUtf8 + "1\r\n");
  EXPECT_FLOAT_EQ(askNumber(s.console, "Q"), 1.0f);
  const std::string& o = s.out.str();
  EXPECT_NE(o.find("Q? 1?2\nRedo from start\n"), std::string::npos);
  EXPECT_EQ(o.find('\0'), std::string::npos);
  EXPECT_NE(o.find("\xff\xfe\xc3\nRedo from start\n"), std::string::npos);
  EXPECT_EQ(o.substr(o.size() - 5), "Q? 1\n");
}

TEST(Console, BellTakesNoRoom) {
  Screen s;
  printText(s.console, "AB");
  s.console.bell();
  EXPECT_EQ(s.console.column(), 2);
  EXPECT_EQ(s.out.str(), "AB\a");
}

// --- Replies past the length limit --------------------------------------

TEST(Console, ReplyPastTheLimitIsCutRefusedAndAskedAgain) {
  // Exactly the limit is a reply; one byte more is cut: the rest of its line
  // is dropped and the question asked again.
  const std::string atLimit(Console::kReplyLimit, '7');
  const std::string past = std::string(Console::kReplyLimit, '8') + "123";
  Screen s(atLimit + "\n" + past + "\n12\n");
  EXPECT_EQ(askText(s.console, "A"), atLimit);
  EXPECT_FALSE(s.console.replyCut());
  EXPECT_FLOAT_EQ(askNumber(s.console, "B"), 12.0f);
  const std::string& o = s.out.str();
  // The echo (wrapped at column 80) shows the reply up to the limit, no more.
  EXPECT_EQ(count(o, "8"), Console::kReplyLimit);
  EXPECT_EQ(o.find("123"), std::string::npos);
  EXPECT_NE(o.find("\nRedo from start\nB? 12\n"), std::string::npos);
}

TEST(Console, KeyWaitOnAPipeReadsPastALongLine) {
  Screen s(std::string(3 * Console::kReplyLimit, 'K') + "\nnext\n");
  waitForKey(s.console);
  EXPECT_EQ(askText(s.console, "N"), "next");
  EXPECT_EQ(s.out.str(), "N? next\n");
}

TEST(Console, QuestionMarkOnAPipeIsAnOrdinaryReply) {
  // What "?" shows is for the terminal only: a piped file reads as before.
  Screen s("?\n5\n?\n");
  EXPECT_FLOAT_EQ(askInRange(s.console, "N", 1, 9, "ONE TO NINE"), 5.0f);
  EXPECT_EQ(askText(s.console, "T"), "?");
  EXPECT_EQ(s.out.str(), "N? ?\nRedo from start\nN? 5\nT? ?\n");
}

TEST(Console, WhatAQuestionTakes) {
  EXPECT_EQ(rangeTaken(-90, 90), "ANSWER WITH A NUMBER FROM -90 TO 90");
  EXPECT_EQ(rangeTaken(0, 59.99f), "ANSWER WITH A NUMBER FROM 0 TO 59.99");
  EXPECT_EQ(answersTaken({"Y", "y", "N", "n"}), "ANSWER Y, y, N OR n");
  EXPECT_EQ(answersTaken({"S"}), "ANSWER S");
}

// --- Degrees and minutes -------------------------------------------------

TEST(ObservationDialogue, MinutesTakeTheSignOfTheirDegrees) {
  // Nobody means -71 degrees and +20 minutes as -70 40': minutes whose sign
  // disagrees with degrees that are not 0 take the degrees' sign, and the
  // record keeps the minutes as taken. Minutes alone keep their own sign.
  struct Case {
    const char* deg;
    const char* min;
    float minTaken;
    float decimal;
  };
  const Case cases[] = {
      {"-71", "20", -20, -71.333333f}, {"-33", "-45", -45, -33.75f}, {"10", "-30", 30, 10.5f},
      {"0", "-30", -30, -0.5f},        {"0", "30", 30, 0.5f},        {"40", "0", 0, 40},
      {"-40", "-0", 0, -40},
  };
  for (const Case& c : cases) {
    Screen s(std::string("3\n15\n1992\n") + c.deg + "\n" + c.min + "\n" + c.deg + "\n" + c.min +
             "\n");
    Observation o;
    readObservation(s.console, o, talvorinTexts().observation);
    EXPECT_FLOAT_EQ(o.latMin, c.minTaken) << c.deg << " " << c.min;
    EXPECT_FLOAT_EQ(o.latitude, c.decimal) << c.deg << " " << c.min;
    EXPECT_FLOAT_EQ(o.lonMin, c.minTaken) << c.deg << " " << c.min;
    EXPECT_FLOAT_EQ(o.longitude, c.decimal) << c.deg << " " << c.min;
  }
}
