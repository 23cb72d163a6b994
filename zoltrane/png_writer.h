// The picture of a chart-screen page as a PNG file: 640 x 480 pixels in the
// standard 16-colour palette, output row Y showing page row floor(Y * 350 / 480)
// so that the page keeps the proportions of the 4:3 display it was meant for.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "chart_screen.h"
#include "picture_file.h"

namespace nav {

inline constexpr int kPictureWidth = 640;   // [pixels]
inline constexpr int kPictureHeight = 480;  // [pixels]

// Red, green, blue of colour numbers 0..15.
extern const std::array<std::array<unsigned char, 3>, 16> kPalette;

// The page row shown on picture row y (0..479).
int pageRowOfPictureRow(int y);

// The picture of a page as colour numbers, 640 x 480, row by row from the top:
// picture row y is page row pageRowOfPictureRow(y). The picture file and the
// chart window both show this.
std::vector<unsigned char> pictureColours(const ChartPage& page);

// The same picture in red, green, blue (3 bytes a pixel, rows from the top),
// each colour number through kPalette: what the chart window puts on screen.
std::vector<unsigned char> renderPicture(const ChartPage& page);

// One compression stream kept for every picture of a run (made once, reset
// for each band of rows), with the last pictures' bands: the picture is
// compressed in bands of rows, each on its own, so that a picture that
// differs from one of the last few in a few rows (a prompt, a reply)
// compresses only those bands again. Not copyable: it belongs to the display that writes.
// A page as encoded: its pixels, its bands compressed, their Adler-32 sums.
struct EncodedPage {
  std::vector<unsigned char> pixels;
  std::vector<std::vector<unsigned char>> bands;
  std::vector<unsigned long> checksums;
};

struct PictureStream {
  void* stream = nullptr;  // the zlib stream (raw deflate); null when zlib could not set one up
  // The last pages encoded, the latest first, each different from the others:
  // the chart and the list page shown in turn, each with its prompts, find
  // their bands among them.
  static constexpr std::size_t kRecentPages = 4;
  std::vector<EncodedPage> recent;
  PictureStream();
  ~PictureStream();
  PictureStream(const PictureStream&) = delete;
  PictureStream& operator=(const PictureStream&) = delete;
};

// The PNG file's bytes for a page (4-bit palette image, rows unfiltered),
// compressed through the given stream, or through a stream of its own.
// Throws PictureError (picture_file.h, which also writes the bytes as the
// picture file).
std::vector<unsigned char> encodePicture(const ChartPage& page, PictureStream& compression);
std::vector<unsigned char> encodePicture(const ChartPage& page);

}  // namespace nav
