// The chart window's picture of a page is the picture file's: the same rows
// stretched to 640 x 480, the same palette.
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <vector>

#include "chart_screen.h"
#include "png_writer.h"

namespace nav {
namespace {

std::vector<unsigned char> decodedRgb(const std::vector<unsigned char>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != kPictureWidth || image.height != kPictureHeight ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return {};
  return rgb;
}

TEST(ChartPictureRender, WindowPictureIsThePictureFile) {
  // Every colour in bands of rows and columns, text, a circle and the page's
  // last row and column: rows of the page shown once and twice both occur.
  ChartScreen screen;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; x += 7)
      plotPoint(screen, {float(x), float(y)}, static_cast<unsigned char>((x / 7 + y) % 16));
  printCell(screen, 1, 1, 'Z');
  printCell(screen, kTextRows, kTextColumns, '#');
  drawCircle(screen, {320, 175}, 100, kLightBlue);
  plotPoint(screen, {639, 349}, kGreen);
  const ChartPage& page = screen.pages[0];

  const std::vector<unsigned char> rgb = renderPicture(page);
  ASSERT_EQ(rgb.size(), std::size_t{kPictureWidth * kPictureHeight * 3});
  EXPECT_EQ(rgb, decodedRgb(encodePicture(page)));

  // Spot checks against the page itself: picture row 479 shows page row 349.
  const auto at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * kPictureWidth + x) * 3;
    return std::array<unsigned char, 3>{rgb[i], rgb[i + 1], rgb[i + 2]};
  };
  EXPECT_EQ(at(639, 479), kPalette[kGreen]);
  EXPECT_EQ(at(14, 2), kPalette[pixelAt(page, 14, 1)]);
  EXPECT_EQ(pictureColours(page)[static_cast<std::size_t>(479 * kPictureWidth + 639)], kGreen);
}

// One stream for a run of pictures: each picture, compressed again only where
// it differs from the recent ones, reads back as its own page.
TEST(ChartPictureRender, PicturesThroughOneStreamShowTheirOwnPages) {
  ChartScreen screen;
  PictureStream compression;
  drawCircle(screen, {320, 175}, 150, kLightBlue);
  std::vector<std::vector<unsigned char>> pictures;
  std::vector<std::vector<unsigned char>> expected;
  const auto take = [&] {
    pictures.push_back(encodePicture(screen.pages[0], compression));
    expected.push_back(renderPicture(screen.pages[0]));
  };
  take();
  printCell(screen, 2, 5, 'A');  // one text row: a band or two
  take();
  take();  // nothing changed
  plotPoint(screen, {0, 0}, 4);         // red, in the first band
  plotPoint(screen, {639, 349}, kGreen);  // in the last band
  take();
  for (int y = 0; y < kScreenHeight; ++y)
    plotPoint(screen, {float(y), float(y)}, 14);  // yellow, in every band
  take();
  // Two other pages, then the first again: its bands come from three
  // pictures back, as when the list page and the chart with two prompts are
  // shown in turn.
  const auto pageWith = [](char ch) {
    ChartScreen second;
    printCell(second, 10, 10, ch);
    return second.pages[0];
  };
  for (const ChartPage& other : {pageWith('L'), pageWith('M')}) {
    pictures.push_back(encodePicture(other, compression));
    expected.push_back(renderPicture(other));
  }
  take();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(decodedRgb(pictures[i]), expected[i]) << "picture " << i;
  }
  EXPECT_NE(expected[0], expected[1]);
  EXPECT_EQ(pictures[1], pictures[2]);
  EXPECT_EQ(pictures.back(), encodePicture(screen.pages[0]))
      << "the same bytes as a fresh stream's";
}

}  // namespace
}  // namespace nav
