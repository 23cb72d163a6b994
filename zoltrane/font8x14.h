// The bitmap font of the chart screen's text layer: 8 x 14 pixels for each
// printable ASCII character (codes 32 to 126).
#pragma once

namespace nav {

inline constexpr int kFontFirst = 32;
inline constexpr int kFontLast = 126;
inline constexpr int kFontGlyphs = kFontLast - kFontFirst + 1;
inline constexpr int kGlyphRows = 14;

// Row r (0 = top) of the glyph of character code c is kFont8x14[c - 32][r];
// bit 7 is the leftmost of the 8 pixels.
extern const unsigned char kFont8x14[kFontGlyphs][kGlyphRows];

}  // namespace nav
