#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console.h"
#include "keyboard.h"
#include "observation_dialogue.h"
#include "screen.h"
#include "talvorin_texts.h"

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
  Screen s(atLimit + "\n" + atLimit + "\r\n" + past + "\n12\n");
  EXPECT_EQ(askText(s.console, "A"), atLimit);
  EXPECT_FALSE(s.console.replyCut());
  EXPECT_EQ(askText(s.console, "A"), atLimit);  // a CR before the line end is no part of it
  EXPECT_FLOAT_EQ(askNumber(s.console, "B"), 12.0f);
  const std::string& o = s.out.str();
  // The echo (wrapped at column 80) shows the reply up to the limit, no more.
  EXPECT_EQ(count(o, "8"), Console::kReplyLimit);
  EXPECT_EQ(count(o, "Redo from start"), 1u);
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
    EXPECT_FLOAT_EQ(o.latitudeDeg, c.decimal) << c.deg << " " << c.min;
    EXPECT_FLOAT_EQ(o.lonMin, c.minTaken) << c.deg << " " << c.min;
    EXPECT_FLOAT_EQ(o.longitudeDeg, c.decimal) << c.deg << " " << c.min;
  }
}

// --- The keyboard of a terminal --------------------------------------------

namespace {

// The keys a byte string makes, as names.
std::vector<KeyKind> keysOf(const std::string& bytes) {
  KeyDecoder decoder;
  std::vector<KeyKind> keys;
  for (char b : bytes)
    if (auto k = decoder.feed(static_cast<unsigned char>(b))) keys.push_back(k->kind);
  if (auto k = decoder.timeout()) keys.push_back(k->kind);
  return keys;
}

// The line typed with the bytes, and the editor's state after them.
struct Typed {
  std::string line;
  LineEditor::State state;
  std::string echo;
};

Typed typed(const std::string& bytes, const std::vector<std::string>& history = {},
            int startColumn = 10) {
  KeyDecoder decoder;
  LineEditor editor(history, startColumn, Console::kReplyLimit);
  Typed t{"", LineEditor::State::Editing, ""};
  for (char b : bytes) {
    if (auto k = decoder.feed(static_cast<unsigned char>(b))) {
      t.state = editor.apply(*k, t.echo);
      if (t.state != LineEditor::State::Editing) break;
    }
  }
  t.line = editor.line();
  return t;
}

}  // namespace

TEST(Keyboard, AnEscapeSequenceIsOneKey) {
  using K = KeyKind;
  struct Case {
    const char* bytes;
    std::vector<KeyKind> keys;
  };
  const Case cases[] = {
      {"\x1b[D", {K::Left}},          {"\x1b[C\x1b[A\x1b[B", {K::Right, K::Up, K::Down}},
      {"\x1bOH\x1bOF", {K::Home, K::End}}, {"\x1b[1~\x1b[4~\x1b[3~", {K::Home, K::End, K::Delete}},
      {"\x1b[1;5C", {K::Right}},      {"\x1b[15~", {K::Other}},  // F5: one key, ignored
      {"\x1b", {K::Other}},           // Escape alone, once no byte follows
      {"\x1bx", {K::Other}},          // Alt-x
      {"\xc3\xa9", {K::Other}},       // one UTF-8 character
      {"a\x7f\r", {K::Char, K::Backspace, K::Enter}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(c.bytes), c.keys) << c.bytes;
}

TEST(Keyboard, LineEditing) {
  struct Case {
    const char* bytes;
    const char* line;
  };
  const Case cases[] = {
      {"40\r", "40"},
      {"12\x1b[D\x1b[D3\r", "312"},           // left twice, insert before
      {"-7O\x7f" "0\r", "-70"},                // backspace
      {"5123\x1b[H\x1b[3~\r", "123"},          // home, delete
      {"23\x01" "1\x05" "4\r", "1234"},         // Ctrl-A, Ctrl-E
      {"abc\x1b[D\x1b[D\x15X\r", "Xbc"},       // Ctrl-U kills to the start
      {"9\x1b[D\x1b[D\x1b[D\x7f\x1b[C\x1b[C\x1b[C\x1b[3~\r", "9"},  // nothing past the ends
      {"\x1b[15~7\t\xc3\xa9\r", "7"},         // keys the editor does not know
  };
  for (const Case& c : cases) {
    const Typed t = typed(c.bytes);
    EXPECT_EQ(t.state, LineEditor::State::Done) << c.bytes;
    EXPECT_EQ(t.line, c.line) << c.bytes;
  }
  EXPECT_EQ(typed("\x04").state, LineEditor::State::Ended);   // Ctrl-D on an empty line
  EXPECT_EQ(typed("1\x04\r").line, "1");                      // and elsewhere nothing
}

TEST(Keyboard, HistoryOfEarlierReplies) {
  const std::vector<std::string> history = {"1992", "40", "-70"};
  EXPECT_EQ(typed("\x1b[A\r", history).line, "-70");
  EXPECT_EQ(typed("\x1b[A\x1b[A\x1b[A\x1b[A\r", history).line, "1992");  // stops at the first
  EXPECT_EQ(typed("\x1b[A\x1b[A\x1b[B\r", history).line, "-70");
  // Down past the newest brings back what was being typed.
  EXPECT_EQ(typed("3\x1b[A\x1b[B\r", history).line, "3");
  EXPECT_EQ(typed("\x1b[A\x7f" "1\r", history).line, "-71");  // a reply from the history edited
}

TEST(Keyboard, EchoKeepsTheReplyOnItsRow) {
  // Typed at the end: the character alone. An edit redraws from the reply's
  // first column (the prompt is left alone) and puts the cursor back.
  EXPECT_EQ(typed("12", {}, 10).echo, "12");
  EXPECT_EQ(typed("12\x1b[D" "3", {}, 10).echo, "12\x1b[12G\x1b[11G132\x1b[K\x1b[13G");
  // A reply longer than the rest of the row scrolls sideways: what is shown
  // never reaches column 80.
  const Typed t = typed(std::string(30, '9'), {}, 60);
  EXPECT_EQ(t.line, std::string(30, '9'));
  EXPECT_EQ(t.echo.find(std::string(20, '9')), std::string::npos);
  EXPECT_NE(t.echo.find("\x1b[61G" + std::string(19, '9') + "\x1b[K\x1b[80G"), std::string::npos);
}

TEST(Keyboard, NoReplyPastTheLimit) {
  KeyDecoder decoder;
  std::vector<std::string> none;
  LineEditor editor(none, 0, 3);
  std::string echo;
  for (char b : std::string("12345")) editor.apply(*decoder.feed(static_cast<unsigned char>(b)), echo);
  EXPECT_EQ(editor.line(), "123");
  EXPECT_EQ(echo, "123\a\a");
}
