/*
 * Paints into two pages held in memory, each an array of colour numbers with an array of
 * characters beside it. Points, lines and circles round their coordinates, then go pixel by pixel
 * through one clipping routine. Text writes whole cells straight into the pixels and records the
 * character, so the two arrays must change together. Drawing goes to the active page, and a change
 * is flagged when that page is also the shown one.
 */
#include "chart_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "font8x14.h"
#include "numbers.h"

namespace nav {

namespace {

// The 8 pixels of a glyph's row for each of its 256 bit patterns (the leftmost
// pixel in the high bit), so that a character is painted a row at a time.
using GlyphRow = std::array<unsigned char, kCellWidth>;
constexpr std::array<GlyphRow, 256> glyphRowPixels() {
  std::array<GlyphRow, 256> rows{};
  for (int bits = 0; bits < 256; ++bits) {
    // Bit 7 belongs to column 0: the pattern 0x81 lights the first and last pixels.
    for (int c = 0; c < kCellWidth; ++c)
      rows[static_cast<std::size_t>(bits)][static_cast<std::size_t>(c)] =
          (bits >> (7 - c)) & 1 ? kDefaultColour : kBlack;
  }
  return rows;
}
constexpr std::array<GlyphRow, 256> kGlyphRowPixels = glyphRowPixels();

// Coordinates beyond this are far off the page; they are held here so that
// the whole-pixel arithmetic cannot overflow.
constexpr float kFarOff = 1.0e5f;

// Refuses NaN and infinities and then leaves out unset, so callers test the result before using
// it. Halves go to the even pixel: 2.5 gives 2 and 3.5 gives 4.
bool wholePixel(float v, long& out) {
  if (!std::isfinite(v)) return false;
  const float held = std::clamp(v, -kFarOff, kFarOff);
  out = static_cast<long>(roundHalfEven(held));
  return true;
}

void setPixel(ChartScreen& screen, long x, long y, unsigned char colour) {
  // The clip comes before the index is formed: x = 640 in row 0 would otherwise land on the first
  // pixel of row 1.
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  ChartPage& page = screen.pages[static_cast<std::size_t>(screen.active)];
  page.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
  if (screen.active == screen.shown) screen.shownChanged = true;
}

// For routines that write the page's arrays directly instead of through setPixel.
void touched(ChartScreen& screen) {
  if (screen.active == screen.shown) screen.shownChanged = true;
}

ChartPage& activePage(ChartScreen& screen) {
  return screen.pages[static_cast<std::size_t>(screen.active)];
}

}  // namespace

unsigned char pixelAt(const ChartPage& page, int x, int y) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return kBlack;
  return page.pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
}

char cellAt(const ChartPage& page, int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return '\0';
  return page.cells[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
}

std::string rowText(const ChartPage& page, int row) {
  std::string text(kTextColumns, ' ');
  for (int c = 1; c <= kTextColumns; ++c) {
    const char ch = cellAt(page, row, c);
    if (ch != '\0') text[static_cast<std::size_t>(c - 1)] = ch;
  }
  return text;
}

void plotPoint(ChartScreen& screen, ScreenPoint p, unsigned char colour) {
  long x, y;
  if (!wholePixel(p.x, x) || !wholePixel(p.y, y)) return;
  setPixel(screen, x, y, colour);
}

void drawLine(ChartScreen& screen, ScreenPoint from, ScreenPoint to, std::uint16_t mask,
              unsigned char colour) {
  long x0, y0, x1, y1;
  if (!wholePixel(from.x, x0) || !wholePixel(from.y, y0) || !wholePixel(to.x, x1) ||
      !wholePixel(to.y, y1)) {
    return;
  }
  // Bresenham's line, one pixel per step of the longer axis.
  const long dx = std::labs(x1 - x0), dy = -std::labs(y1 - y0);
  const long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is negative, so err balances the two axes. From (0, 0) to (4, 2) it starts at 4 - 2 = 2,
  // and the pixels visited are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  long err = dx + dy;
  for (unsigned step = 0;; ++step) {
    if ((mask >> (15u - (step & 15u))) & 1u) setPixel(screen, x0, y0, colour);
    // Tested after drawing, so the end pixel belongs to the line and equal ends give one pixel, if
    // the mask's bit 15 is set.
    if (x0 == x1 && y0 == y1) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void drawCircle(ChartScreen& screen, ScreenPoint centre, float radius, unsigned char colour) {
  long cx, cy, r;
  if (!wholePixel(centre.x, cx) || !wholePixel(centre.y, cy) || !wholePixel(radius, r)) return;
  if (r < 0) r = -r;
  if (r > kScreenWidth + kScreenHeight) return;  // no pixel of it could be on the page
  if (r == 0) {
    setPixel(screen, cx, cy, colour);
    return;
  }
  // Follows one eighth of the circle, from the x axis to the diagonal. For r = 3 err starts at -2
  // and the offsets are (3, 0), (3, 1) and (2, 2); the loop ends when y passes x.
  long x = r, y = 0, err = 1 - r;
  while (x >= y) {
    // The eight mirror images of the offset; on the axes and diagonals some coincide, and the same
    // pixel is simply set again.
    const long px[8] = {x, y, -y, -x, -x, -y, y, x};
    const long py[8] = {y, x, x, y, -y, -x, -x, -y};
    for (int i = 0; i < 8; ++i) setPixel(screen, cx + px[i], cy + py[i], colour);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void printCell(ChartScreen& screen, int row, int column, char ch) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return;
  const unsigned char code = static_cast<unsigned char>(ch);
  // Must come before the glyph lookup, which subtracts kFontFirst without a check. The cell keeps
  // the ?, not the character asked for.
  if (code < kFontFirst || code > kFontLast) ch = '?';
  ChartPage& page = activePage(screen);
  page.cells[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))] = ch;
  const unsigned char* glyph = kFont8x14[static_cast<unsigned char>(ch) - kFontFirst];
  const int left = (column - 1) * kCellWidth, top = (row - 1) * kCellHeight;
  unsigned char* cell = page.pixels.data() + static_cast<std::size_t>(top * kScreenWidth + left);
  for (int r = 0; r < kCellHeight; ++r, cell += kScreenWidth)
    std::memcpy(cell, kGlyphRowPixels[glyph[r]].data(), kCellWidth);
  touched(screen);
}

void clearCells(ChartScreen& screen, int row, int fromColumn) {
  if (row < 1 || row > kTextRows) return;
  ChartPage& page = activePage(screen);
  bool cleared = false;
  for (int column = std::max(fromColumn, 1); column <= kTextColumns; ++column) {
    char& cell = page.cells[static_cast<std::size_t>((row - 1) * kTextColumns + (column - 1))];
    if (cell == '\0') continue;  // never printed: the chart beneath stays
    cell = '\0';
    cleared = true;
    const int left = (column - 1) * kCellWidth, top = (row - 1) * kCellHeight;
    unsigned char* pixels = page.pixels.data() + static_cast<std::size_t>(top * kScreenWidth + left);
    // The chart beneath is not brought back: printing had already overwritten it.
    for (int r = 0; r < kCellHeight; ++r, pixels += kScreenWidth) std::memset(pixels, kBlack, kCellWidth);
  }
  if (cleared) touched(screen);
}

void scrollPage(ChartScreen& screen) {
  ChartPage& page = activePage(screen);
  // One text row is 14 x 640 = 8960 pixels. Source and target overlap, hence memmove; the
  // characters move by 80 cells to stay in step with the pixels.
  const std::size_t band = static_cast<std::size_t>(kCellHeight * kScreenWidth);
  std::memmove(page.pixels.data(), page.pixels.data() + band, page.pixels.size() - band);
  std::fill(page.pixels.end() - static_cast<std::ptrdiff_t>(band), page.pixels.end(), kBlack);
  std::memmove(page.cells.data(), page.cells.data() + kTextColumns,
               page.cells.size() - kTextColumns);
  std::fill(page.cells.end() - kTextColumns, page.cells.end(), '\0');
  touched(screen);
}

// The page's cursor fields are left as they are.
void wipePage(ChartScreen& screen) {
  ChartPage& page = activePage(screen);
  std::fill(page.pixels.begin(), page.pixels.end(), kBlack);
  page.cells.fill('\0');
  touched(screen);
}

}  // namespace nav
