#include "png_writer.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <png.h>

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

// What libpng's callbacks need: the growing file and the last error.
struct Sink {
  std::vector<unsigned char> bytes;
  char error[200] = "";
};

void collect(png_structp png, png_bytep data, size_t length) {
  Sink* sink = static_cast<Sink*>(png_get_io_ptr(png));
  try {
    sink->bytes.insert(sink->bytes.end(), data, data + length);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

void noFlush(png_structp) {}

void onError(png_structp png, png_const_charp message) {
  Sink* sink = static_cast<Sink*>(png_get_error_ptr(png));
  std::snprintf(sink->error, sizeof sink->error, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng reports its errors by a long jump back here; nothing that needs a
// destructor lives in this frame.
bool encode(Sink& sink, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, collect, noFlush);
  png_set_IHDR(png, info, kPictureWidth, kPictureHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = kPalette[static_cast<std::size_t>(i)][0];
    palette[i].green = kPalette[static_cast<std::size_t>(i)][1];
    palette[i].blue = kPalette[static_cast<std::size_t>(i)][2];
  }
  png_set_PLTE(png, info, palette, 16);
  // A palette picture of large single-colour areas packs best unfiltered, and
  // quickly at a low compression level.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 3);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<unsigned char> encodePicture(const ChartPage& page) {
  // The picture's colour numbers packed two pixels a byte, the high nibble first.
  const std::vector<unsigned char> colours = pictureColours(page);
  std::vector<unsigned char> packed(kRowBytes * kPictureHeight);
  for (std::size_t i = 0; i < packed.size(); ++i)
    packed[i] =
        static_cast<unsigned char>(((colours[2 * i] & 0x0F) << 4) | (colours[2 * i + 1] & 0x0F));
  std::vector<png_bytep> rows(kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y)
    rows[static_cast<std::size_t>(y)] = &packed[static_cast<std::size_t>(y) * kRowBytes];

  Sink sink;
  sink.bytes.reserve(64 * 1024);
  if (!encode(sink, rows.data()))
    throw PictureError(std::string("cannot encode the chart picture: ") +
                       (sink.error[0] ? sink.error : "libpng failed"));
  return std::move(sink.bytes);
}

}  // namespace nav
