// The chart screen: two pages of 640 x 350 pixels holding colour numbers 0-15
// of the standard 16-colour palette, each with a text layer of 80 x 25
// character cells of 8 x 14 pixels over the pixels. One page is active (it
// receives all drawing and text) and one is shown; the program always
// activates and shows the same page: page 0 the chart, page 1 the list pages.
//
// Pixel coordinates run from (0, 0) top left to (639, 349) bottom right; they
// arrive in single precision and are rounded to the nearest pixel (halves to
// even). Whatever falls outside the page is not drawn, without an error.
// Text cell (row r, column c), both from 1, covers x = 8(c - 1) .. 8c - 1 and
// y = 14(r - 1) .. 14r - 1; a printed character replaces all 112 pixels of its
// cell (glyph in the default colour on colour 0).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nav {

inline constexpr int kScreenWidth = 640;   // [pixels]
inline constexpr int kScreenHeight = 350;  // [pixels]
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kCellWidth = 8;    // [pixels]
inline constexpr int kCellHeight = 14;  // [pixels]

// Colour numbers of the standard palette that the program uses.
inline constexpr unsigned char kBlack = 0;  // the background
inline constexpr unsigned char kGreen = 2;
inline constexpr unsigned char kLightBlue = 9;
inline constexpr unsigned char kDefaultColour = 15;  // white: text and plain drawing

inline constexpr std::uint16_t kSolidLine = 0xFFFF;

// A point in pixel coordinates, single precision.
struct ScreenPoint {
  float x = 0;
  float y = 0;
};

struct ChartPage {
  // Colour number of each pixel, row by row from the top.
  std::vector<unsigned char> pixels =
      std::vector<unsigned char>(static_cast<std::size_t>(kScreenWidth * kScreenHeight), kBlack);
  // Character of each text cell, row by row; '\0' where nothing was printed.
  std::array<char, kTextColumns * kTextRows> cells{};
  // The text cursor kept while the page is not the active one.
  int cursorRow = 1;
  int cursorColumn = 1;
};

struct ChartScreen {
  std::array<ChartPage, 2> pages;
  int active = 0;
  int shown = 0;
  // The chart screen has replaced the text console (from the first chart on).
  bool on = false;
  // The shown page changed since its picture was last written.
  bool shownChanged = false;
};

// Reading the model (tests and presenters). Outside the page: colour 0, '\0'.
unsigned char pixelAt(const ChartPage& page, int x, int y);
char cellAt(const ChartPage& page, int row, int column);
// The 80 characters of a text row, cells never printed shown as spaces.
std::string rowText(const ChartPage& page, int row);

// Drawing on the active page.
void plotPoint(ChartScreen& screen, ScreenPoint p, unsigned char colour = kDefaultColour);
// A straight line; bit 15 of the style mask belongs to the first pixel at
// `from`, bit 14 to the next and so on, repeating every 16 pixels along the
// line (pixels clipped away still count). A set bit is a drawn pixel.
void drawLine(ChartScreen& screen, ScreenPoint from, ScreenPoint to, std::uint16_t mask,
              unsigned char colour = kDefaultColour);
// A circle outline of the rounded radius around the rounded centre (radius 0:
// the centre pixel alone), by the midpoint method on the square pixel grid.
void drawCircle(ChartScreen& screen, ScreenPoint centre, float radius,
                unsigned char colour = kDefaultColour);

// Text layer of the active page: one character into its cell (a character
// outside printable ASCII shows as '?'); the page moved up by one text row,
// pixels included, the bottom row left empty; the page wiped to colour 0 with
// every cell empty.
void printCell(ChartScreen& screen, int row, int column, char ch);
// The cells of a row that hold a character, from the column to the end of the
// row, emptied (their pixels to colour 0); cells never printed keep the chart.
void clearCells(ChartScreen& screen, int row, int fromColumn);
void scrollPage(ChartScreen& screen);
void wipePage(ChartScreen& screen);

}  // namespace nav
