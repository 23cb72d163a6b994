// PNG files' bytes from rows of pixels (libpng): the palette pictures of the
// chart screen and the colour pictures of the drawings.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace nav {

enum class PngPixels {
  Palette4,  // two 4-bit palette indices a byte, the high nibble first
  Rgb8,      // red, green, blue, a byte each
  // A native 32-bit word a pixel, 0xXXRRGGBB (cairo's image surfaces), written
  // as Rgb8: the rows are taken where they stand, not copied.
  Xrgb32,
};

struct PngLayout {
  int width = 0, height = 0;  // [px]
  PngPixels pixels = PngPixels::Rgb8;
  std::vector<std::array<unsigned char, 3>> palette;  // Palette4 only
  // Row filters pay for anti-aliased pictures; a palette picture of large
  // single-colour areas packs best unfiltered.
  bool filtered = true;
  int compressionLevel = 3;  // zlib 0..9: quick, and small enough
};

// The file's bytes of `layout.height` rows, each of the layout's width. Throws
// PictureError "cannot encode <what>: <libpng's reason>".
std::vector<unsigned char> encodePng(const PngLayout& layout,
                                     const std::vector<const unsigned char*>& rows,
                                     const std::string& what);

}  // namespace nav
