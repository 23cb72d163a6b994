/*
 * Encodes rows of pixels into a PNG held in memory, with callbacks standing in for libpng's usual
 * FILE. encodePng converts the palette and row pointers, owns the Sink and runs encode; libpng
 * hands its output to collect, while an error goes through onError and jumps back to the setjmp in
 * encode. The Sink lives in encodePng's frame, so the message outlasts that jump and can go into
 * the PictureError.
 */
#include "png_encoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <png.h>

#include "picture_file.h"

namespace nav {

namespace {

// What libpng's callbacks need: the growing file and the last error.
struct Sink {
  std::vector<unsigned char> bytes;
  char error[200] = "";
};

// A C++ exception must not unwind through libpng's C frames, so a failed insert becomes png_error,
// which leaves by onError.
void collect(png_structp png, png_bytep data, size_t length) {
  Sink* sink = static_cast<Sink*>(png_get_io_ptr(png));
  try {
    sink->bytes.insert(sink->bytes.end(), data, data + length);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

void noFlush(png_structp) {}

// Must not return, or libpng aborts the process; the jump ends the encoding after up to 199
// characters of the message are kept.
void onError(png_structp png, png_const_charp message) {
  Sink* sink = static_cast<Sink*>(png_get_error_ptr(png));
  std::snprintf(sink->error, sizeof sink->error, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng reports its errors by a long jump back here; nothing that needs a
// destructor lives in this frame.
bool encode(Sink& sink, const PngLayout& layout, png_color* palette, int paletteSize,
            png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Stands before the set and write calls, which can raise errors; png and info do not change
  // between here and a jump, so the cleanup can still use them.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, collect, noFlush);
  const bool indexed = layout.pixels == PngPixels::Palette4;
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width),
               static_cast<png_uint_32>(layout.height), indexed ? 4 : 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) png_set_PLTE(png, info, palette, paletteSize);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, layout.filtered ? PNG_FILTER_SUB : PNG_FILTER_NONE);
  png_set_compression_level(png, layout.compressionLevel);
  png_set_rows(png, info, rows);
  int transforms = PNG_TRANSFORM_IDENTITY;
  if (layout.pixels == PngPixels::Xrgb32) {
    // The word's bytes in memory: B, G, R, X on a little-endian machine.
    transforms = std::endian::native == std::endian::little
                     ? PNG_TRANSFORM_BGR | PNG_TRANSFORM_STRIP_FILLER_AFTER
                     : PNG_TRANSFORM_STRIP_FILLER_BEFORE;
  }
  png_write_png(png, info, transforms, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// Row lengths are not checked: at width 5 each row must hold 3 bytes for Palette4, 15 for Rgb8 or
// 20 for Xrgb32.
std::vector<unsigned char> encodePng(const PngLayout& layout,
                                     const std::vector<const unsigned char*>& rows,
                                     const std::string& what) {
  std::vector<png_color> palette;
  for (const auto& c : layout.palette) palette.push_back(png_color{c[0], c[1], c[2]});
  std::vector<png_bytep> rowPointers;
  for (const unsigned char* row : rows) rowPointers.push_back(const_cast<png_bytep>(row));
  Sink sink;
  sink.bytes.reserve(64 * 1024);
  // A row count other than the height stops here, before libpng could index past the row pointers.
  if (static_cast<int>(rows.size()) != layout.height ||
      !encode(sink, layout, palette.data(), static_cast<int>(palette.size()), rowPointers.data()))
    throw PictureError("cannot encode " + what + ": " +
                       (sink.error[0] ? sink.error : "libpng failed"));
  return std::move(sink.bytes);
}

}  // namespace nav
