#include "png_writer.h"

#include <algorithm>

#include "png_encoder.h"

namespace nav {

const std::array<std::array<unsigned char, 3>, 16> kPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

int pageRowOfPictureRow(int y) { return y * kScreenHeight / kPictureHeight; }

std::vector<unsigned char> pictureColours(const ChartPage& page) {
  std::vector<unsigned char> colours(static_cast<std::size_t>(kPictureWidth * kPictureHeight));
  for (int y = 0; y < kPictureHeight; ++y) {
    const auto from = page.pixels.begin() + pageRowOfPictureRow(y) * kScreenWidth;
    std::copy(from, from + kPictureWidth, colours.begin() + y * kPictureWidth);
  }
  return colours;
}

std::vector<unsigned char> renderPicture(const ChartPage& page) {
  const std::vector<unsigned char> colours = pictureColours(page);
  std::vector<unsigned char> rgb(colours.size() * 3);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const auto& c = kPalette[colours[i] & 0x0F];
    rgb[3 * i] = c[0];
    rgb[3 * i + 1] = c[1];
    rgb[3 * i + 2] = c[2];
  }
  return rgb;
}

namespace {

constexpr std::size_t kRowBytes = kPictureWidth / 2;  // two 4-bit pixels a byte

}  // namespace

std::vector<unsigned char> encodePicture(const ChartPage& page) {
  // The picture's colour numbers packed two pixels a byte, the high nibble first.
  const std::vector<unsigned char> colours = pictureColours(page);
  std::vector<unsigned char> packed(kRowBytes * kPictureHeight);
  for (std::size_t i = 0; i < packed.size(); ++i)
    packed[i] =
        static_cast<unsigned char>(((colours[2 * i] & 0x0F) << 4) | (colours[2 * i + 1] & 0x0F));
  std::vector<const unsigned char*> rows(kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y)
    rows[static_cast<std::size_t>(y)] = &packed[static_cast<std::size_t>(y) * kRowBytes];
  PngLayout layout;
  layout.width = kPictureWidth;
  layout.height = kPictureHeight;
  layout.pixels = PngPixels::Palette4;
  layout.palette.assign(kPalette.begin(), kPalette.end());
  layout.filtered = false;
  return encodePng(layout, rows, "the chart picture");
}

}  // namespace nav
