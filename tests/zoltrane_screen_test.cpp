// The chart screen model and its presentations: the console's text landing on
// the active page's text layer, cell replacement, scrolling with the pixels,
// page switching, drawing with style masks and clipping, the in-place question,
// the pipe and terminal streams, and the picture file.
#include <gtest/gtest.h>
#include <png.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "chart_display.h"
#include "file_size_limit.h"
#include "font8x14.h"
#include "png_writer.h"
#include "zoltrane_support.h"

namespace nav {
namespace {

int countColour(const ChartPage& page, unsigned char colour) {
  int n = 0;
  for (unsigned char p : page.pixels) n += p == colour;
  return n;
}

// --- Text layer -------------------------------------------------------------

TEST(ChartText, ConsoleTextLandsOnTheActivePage) {
  InTempDir dir;  // the picture written at each wait
  ScreenRig rig("56\n");
  showChartPage(rig.display);
  printLine(rig.console, "FIRST ROW");
  printAt(rig.console, 10);
  printText(rig.console, "AT TEN");
  askText(rig.console, " Q");
  EXPECT_EQ(rig.row(0, 1), "FIRST ROW");
  EXPECT_EQ(rig.row(0, 2), "         AT TEN Q? 56");
  EXPECT_EQ(rig.console.cursorRow(), 3);
  EXPECT_EQ(rig.row(1, 1), "") << "page 1 untouched";
}

TEST(ChartText, PrintedCharacterReplacesItsWholeCell) {
  ScreenRig rig;
  showChartPage(rig.display);
  ChartScreen& screen = rig.display.screen;
  // Fill cell (1, 1) with a colour, then print a space over it: all black.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x) plotPoint(screen, {float(x), float(y)}, kLightBlue);
  plotPoint(screen, {8, 0}, kLightBlue);  // first pixel of the next cell
  printText(rig.console, " ");
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixelAt(rig.page(0), x, y), kBlack) << x << "," << y;
  EXPECT_EQ(pixelAt(rig.page(0), 8, 0), kLightBlue) << "cells not written keep their pixels";
  // A letter is its glyph in the default colour on black.
  printText(rig.console, "A");
  const unsigned char* glyph = kFont8x14['A' - kFontFirst];
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(pixelAt(rig.page(0), 8 + c, r), (glyph[r] >> (7 - c)) & 1 ? kDefaultColour : kBlack);
  EXPECT_GT(countColour(rig.page(0), kDefaultColour), 8) << "the glyph has pixels";
}

TEST(ChartText, LineEndOnTheLastRowScrollsPixelsAndText) {
  ScreenRig rig;
  showChartPage(rig.display);
  ChartScreen& screen = rig.display.screen;
  plotPoint(screen, {100, 20}, kGreen);   // row 2 of text
  plotPoint(screen, {100, 5}, kGreen);    // row 1: scrolled off
  for (int r = 1; r <= 25; ++r) printLine(rig.console, "LINE " + std::to_string(r));
  // 25 line ends from row 1: the last one, on row 25, scrolled once.
  EXPECT_EQ(rig.row(0, 1), "LINE 2");
  EXPECT_EQ(rig.row(0, 24), "LINE 25");
  EXPECT_EQ(rig.row(0, 25), "");
  EXPECT_EQ(cellAt(rig.page(0), 25, 1), '\0');
  EXPECT_EQ(pixelAt(rig.page(0), 100, 6), kGreen) << "moved up by 14 pixels";
  EXPECT_EQ(pixelAt(rig.page(0), 100, 20), kBlack);
  EXPECT_EQ(countColour(rig.page(0), kGreen), 1);
  EXPECT_EQ(rig.console.cursorRow(), 25);
}

TEST(ChartText, PagesKeepPixelsTextAndCursor) {
  ScreenRig rig;
  ChartDisplay& d = rig.display;
  showChartPage(d);
  printText(rig.console, "CHART");
  drawCircle(d.screen, {300, 200}, 3, kLightBlue);
  showInfoPage(d);
  EXPECT_EQ(d.screen.active, 1);
  EXPECT_EQ(d.screen.shown, 1);
  clearPage(d);
  printLine(rig.console, "LIST");
  printLine(rig.console, "MORE");
  EXPECT_EQ(cursorRow(d), 3);
  showChartPage(d);
  EXPECT_EQ(rig.console.cursorRow(), 1);
  EXPECT_EQ(rig.console.column(), 5) << "page 0's cursor came back";
  EXPECT_EQ(rig.row(0, 1), "CHART");
  EXPECT_EQ(pixelAt(rig.page(0), 303, 200), kLightBlue);
  EXPECT_EQ(rig.row(1, 1), "LIST");
  // Clearing the chart page leaves the list page alone.
  clearPage(d);
  EXPECT_EQ(countColour(rig.page(0), kBlack), kScreenWidth * kScreenHeight);
  EXPECT_EQ(rig.row(0, 1), "");
  EXPECT_EQ(rig.row(1, 2), "MORE");
  EXPECT_EQ(rig.console.cursorRow(), 1);
}

TEST(ChartText, QuestionRowIsEmptiedBeforeTheQuestion) {
  InTempDir dir;  // the picture written at each wait
  ScreenRig rig("59\n5\n");
  ChartDisplay& d = rig.display;
  showChartPage(d);
  moveToQuestionRow(d);
  askInPlace(d, " ENTER STAR NUMBER FROM 1 TO 58", 32);
  printLine(rig.console, "INVALID STAR NUMBER");
  moveToQuestionRow(d);
  const std::string reply = askInPlace(d, " ENTER STAR NUMBER FROM 1 TO 58", 32);
  EXPECT_EQ(reply, "5");
  // The row is emptied before the question is written again: nothing of the
  // earlier "59INVALID STAR NUMBER" stays beside the new reply.
  EXPECT_EQ(rig.row(0, 2), " ENTER STAR NUMBER FROM 1 TO 58? 5");
  EXPECT_EQ(rig.console.cursorRow(), 2);
  EXPECT_EQ(rig.console.column(), 34) << "directly after the reply";
}

TEST(ChartText, InPlaceReplyWithCommaIsAskedAgainWhereItStood) {
  InTempDir dir;  // the picture written at each wait
  ScreenRig rig("1,2\n 7 \n");
  ChartDisplay& d = rig.display;
  showChartPage(d);
  moveToQuestionRow(d);
  EXPECT_EQ(askInPlace(d, "PROMPT", 10), "7");
  // Asked again where it stood, on an emptied row (the reminder once stayed
  // beside the new reply).
  EXPECT_EQ(rig.row(0, 2), "PROMPT   ?  7");
  EXPECT_EQ(rig.console.column(), 14);
  EXPECT_EQ(rig.out.str(), "PROMPT   ? 1,2Redo from start\nPROMPT   ?  7 ");
}

// --- Streams ----------------------------------------------------------------

TEST(ChartStream, PipeRunsAsPlainLines) {
  InTempDir dir;  // the picture written at each wait
  ScreenRig rig("Y\n");
  ChartDisplay& d = rig.display;
  showChartPage(d);
  printLine(rig.console, "TITLE");
  moveToQuestionRow(d);  // already there: nothing written
  askInPlace(d, "MORE", 6);
  printText(rig.console, "AFTER");
  moveToQuestionRow(d);  // an open line is ended first
  printText(rig.console, "AGAIN");
  showInfoPage(d);  // a page switch is a move too
  clearPage(d);
  printLine(rig.console, "LIST");
  EXPECT_EQ(rig.out.str(), "TITLE\nMORE ? YAFTER\nAGAIN\n\fLIST\n");
}

TEST(ChartStream, TerminalGetsCursorPositionsAndRepaints) {
  InTempDir dir;  // the picture written at each wait
  std::istringstream in("A\n");
  std::ostringstream out;
  Console console(in, out, /*terminal=*/true);
  ChartDisplay d(console);
  showChartPage(d);
  printLine(console, "TITLE");
  moveToQuestionRow(d);
  askInPlace(d, "Q", 4);
  // After the in-place reply the cursor is put back on row 2 after "A".
  EXPECT_NE(out.str().find("Q  ? \x1b[2;7H"), std::string::npos) << out.str();
  out.str("");
  showInfoPage(d);
  showChartPage(d);
  // Switching back paints page 0 anew and puts the cursor back.
  const std::string painted = out.str();
  EXPECT_NE(painted.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(painted.find("\x1b[1;1HTITLE"), std::string::npos);
  EXPECT_NE(painted.find("\x1b[2;1HQ  ? A"), std::string::npos);
  EXPECT_EQ(painted.substr(painted.size() - 6), "\x1b[2;7H");
}

TEST(ChartStream, ConsoleWithoutChartIsUnchanged) {
  // Before the first chart nothing reaches the pages.
  ScreenRig rig("X\n");
  printLine(rig.console, "TEXT");
  askText(rig.console, "Q");
  EXPECT_EQ(rig.out.str(), "TEXT\nQ? X\n");
  EXPECT_FALSE(rig.display.screen.on);
  EXPECT_EQ(rig.row(0, 1), "");
}

// --- Drawing ----------------------------------------------------------------

TEST(ChartDrawing, StyleMaskFromTheFirstPixel) {
  ScreenRig rig;
  ChartScreen& screen = rig.display.screen;
  drawLine(screen, {10, 100}, {41, 100}, 0x9090);  // bits 15, 12, 7, 4
  std::string drawn;
  for (int x = 10; x <= 41; ++x) drawn += pixelAt(rig.page(0), x, 100) ? '#' : '.';
  EXPECT_EQ(drawn, "#..#....#..#....#..#....#..#....");
  // Drawn backwards the pattern starts at the other end.
  drawLine(screen, {41, 110}, {26, 110}, 0x8000);
  EXPECT_EQ(pixelAt(rig.page(0), 41, 110), kDefaultColour);
  EXPECT_EQ(pixelAt(rig.page(0), 26, 110), kBlack);
  // Solid and diagonal lines, and rounding to the nearest pixel.
  drawLine(screen, {0.4f, 200.6f}, {10.4f, 210.6f}, kSolidLine, kGreen);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(pixelAt(rig.page(0), i, 201 + i), kGreen) << i;
}

TEST(ChartDrawing, CircleOutlines) {
  ScreenRig rig;
  ChartScreen& screen = rig.display.screen;
  drawCircle(screen, {100, 100}, 0, kGreen);
  EXPECT_EQ(countColour(rig.page(0), kGreen), 1);
  EXPECT_EQ(pixelAt(rig.page(0), 100, 100), kGreen);
  drawCircle(screen, {200, 100}, 3, kLightBlue);
  for (auto [x, y] : {std::pair{203, 100}, {197, 100}, {200, 103}, {200, 97}, {202, 102}})
    EXPECT_EQ(pixelAt(rig.page(0), x, y), kLightBlue) << x << "," << y;
  EXPECT_EQ(pixelAt(rig.page(0), 200, 100), kBlack) << "outline only";
}

TEST(ChartDrawing, ClippingIsSilent) {
  ScreenRig rig;
  ChartScreen& screen = rig.display.screen;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  plotPoint(screen, {-1, 5});
  plotPoint(screen, {640, 0});
  plotPoint(screen, {5, 350});
  plotPoint(screen, {nan, 5});
  plotPoint(screen, {inf, 5});
  drawCircle(screen, {1e30f, 5}, 3);
  drawCircle(screen, {5, 5}, inf);
  drawLine(screen, {nan, 0}, {5, 5}, kSolidLine);
  EXPECT_EQ(countColour(rig.page(0), kBlack), kScreenWidth * kScreenHeight);
  // A line across the page and beyond draws its visible part.
  drawLine(screen, {-100, 175}, {800, 175}, kSolidLine);
  EXPECT_EQ(countColour(rig.page(0), kDefaultColour), kScreenWidth);
  // A circle around a corner keeps its visible quarter.
  drawCircle(screen, {0, 0}, 4, kGreen);
  EXPECT_EQ(pixelAt(rig.page(0), 4, 0), kGreen);
  EXPECT_EQ(pixelAt(rig.page(0), 0, 4), kGreen);
}

// --- Picture ----------------------------------------------------------------

struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  std::array<unsigned char, 3> at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

DecodedPicture decode(const std::vector<unsigned char>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  DecodedPicture p;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return p;
  image.format = PNG_FORMAT_RGB;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) p.rgb.clear();
  return p;
}

TEST(ChartPicture, PaletteAndStretchedRows) {
  ChartPage page;
  for (int c = 0; c < 16; ++c) page.pixels[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
  page.pixels[349 * 640 + 10] = kLightBlue;  // last page row
  page.pixels[1 * 640 + 20] = kGreen;        // page row 1
  const DecodedPicture p = decode(encodePicture(page));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  ASSERT_FALSE(p.rgb.empty());
  for (int c = 0; c < 16; ++c) EXPECT_EQ(p.at(c, 0), kPalette[static_cast<std::size_t>(c)]) << c;
  EXPECT_EQ(kPalette[9], (std::array<unsigned char, 3>{0x55, 0x55, 0xFF}));
  EXPECT_EQ(kPalette[15], (std::array<unsigned char, 3>{0xFF, 0xFF, 0xFF}));
  // Picture row Y shows page row floor(Y * 350 / 480).
  for (int y = 0; y < 480; ++y) {
    const int pageRow = y * 350 / 480;
    EXPECT_EQ(p.at(10, y) == kPalette[kLightBlue], pageRow == 349) << y;
    EXPECT_EQ(p.at(20, y) == kPalette[kGreen], pageRow == 1) << y;
  }
  EXPECT_EQ(pageRowOfPictureRow(479), 349);
  EXPECT_EQ(pageRowOfPictureRow(2), 1);
}

TEST(ChartPicture, WrittenBeforeInputOnlyAfterTheChartAndOnlyWhenChanged) {
  InTempDir dir;
  ScreenRig rig("a\nb\nc\n");
  askText(rig.console, "BEFORE THE CHART");
  EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.PNG"));
  showChartPage(rig.display);
  printText(rig.console, "X");
  askText(rig.console, "ON THE CHART");
  ASSERT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
  std::filesystem::remove("ZOLTRANE.PNG");
  // A change to the page that is not shown does not rewrite the picture.
  rig.display.screen.active = 1;
  plotPoint(rig.display.screen, {5, 5});
  rig.display.screen.active = 0;
  rig.display.screen.shownChanged = false;
  waitForKey(rig.console);
  EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.PNG"));
  writePictureIfChanged(rig.display);
  EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.PNG"));
  // No temporary file is ever left behind.
  plotPoint(rig.display.screen, {6, 6});
  writePictureIfChanged(rig.display);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "ZOLTRANE.PNG");
  }
  EXPECT_EQ(files, 1);
}

TEST(ChartPicture, FailureIsReportedOnceAndTheDialogueGoesOn) {
  InTempDir dir;
  std::ostringstream warnings;
  ScreenRig rig("a\nb\n", "no-such-folder/ZOLTRANE.PNG");
  rig.display.warnings = &warnings;
  showChartPage(rig.display);
  EXPECT_EQ(askText(rig.console, "ONE"), "a");
  EXPECT_EQ(askText(rig.console, "TWO"), "b");
  // The message names the picture, not the temporary file it is written to.
  EXPECT_EQ(warnings.str(),
            "ZOLTRANE: cannot write no-such-folder/ZOLTRANE.PNG: No such file or directory\n");
}

TEST(ChartPicture, APictureThatCannotBeWrittenTakesTheOldOneAway) {
  InTempDir dir;
  std::ostringstream warnings;
  ScreenRig rig("a\nb\nc\nd\n");
  rig.display.warnings = &warnings;
  showChartPage(rig.display);
  askText(rig.console, "ONE");
  ASSERT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
  {
    const FileSizeLimit full(100);
    askText(rig.console, "TWO");
    EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.PNG")) << "a stale chart stays on show";
    askText(rig.console, "THREE");
  }
  EXPECT_EQ(warnings.str(),
            "ZOLTRANE: cannot write ZOLTRANE.PNG: " + std::string(std::strerror(EFBIG)) +
                "; the earlier picture is removed\n")
      << "said once";
  // With room again the picture comes back, showing the page as it is.
  askText(rig.console, "FOUR");
  ASSERT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), "ZOLTRANE.PNG");
}

TEST(ChartPicture, APageLikeThePictureWrittenIsNotWrittenAgain) {
  InTempDir dir;
  ScreenRig rig("a\n");
  showChartPage(rig.display);
  printText(rig.console, "X");
  writePictureIfChanged(rig.display);
  ASSERT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
  std::filesystem::remove("ZOLTRANE.PNG");
  // The same letter printed again over itself: touched, but as it was.
  rig.console.moveCursor(1, 1);
  printText(rig.console, "X");
  ASSERT_TRUE(rig.display.screen.shownChanged);
  writePictureIfChanged(rig.display);
  EXPECT_FALSE(std::filesystem::exists("ZOLTRANE.PNG"));
  printText(rig.console, "Y");
  writePictureIfChanged(rig.display);
  EXPECT_TRUE(std::filesystem::exists("ZOLTRANE.PNG"));
}

// Leftovers of writers that have ended go; a live writer's, a link, another
// picture's and names of another form stay.
TEST(ChartPicture, LeftoversOfEndedWritersAreRemoved) {
  InTempDir dir;
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string gone = std::to_string(child), live = std::to_string(::getppid());
  const std::string removed[] = {"ZOLTRANE.PNG." + gone + "-0.tmp",
                                 "ZOLTRANE.PNG." + gone + "-17.tmp",
                                 "ZOLTRANE.PNG." + gone + "-00ff3a9c1b2d4e5f.tmp"};
  const std::string kept[] = {"ZOLTRANE.PNG." + live + "-0.tmp",
                              "ZOLTRANE.PNG." + std::to_string(::getpid()) + "-0.tmp",
                              "OTHER.PNG." + gone + "-0.tmp",
                              "ZOLTRANE.PNG." + gone + ".tmp",
                              "ZOLTRANE.PNG." + gone + "-0.tmp.old",
                              "ZOLTRANE.PNG.-" + gone + "-0.tmp"};
  for (const std::string& name : removed) std::ofstream(name) << "left";
  for (const std::string& name : kept) std::ofstream(name) << "left";
  std::ofstream("target") << "keep";
  std::filesystem::create_symlink("target", "ZOLTRANE.PNG." + gone + "-1.tmp");

  EXPECT_EQ(removeLeftoverPictures("ZOLTRANE.PNG"), 3);
  for (const std::string& name : removed) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
  EXPECT_TRUE(std::filesystem::is_symlink("ZOLTRANE.PNG." + gone + "-1.tmp"));
  // A picture in another folder is looked for there.
  std::filesystem::create_directory("sub");
  std::ofstream("sub/ZOLTRANE.PNG." + gone + "-0.tmp") << "left";
  EXPECT_EQ(removeLeftoverPictures("sub/ZOLTRANE.PNG"), 1);
}

}  // namespace
}  // namespace nav
