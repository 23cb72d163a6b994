#include "png_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <zlib.h>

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
constexpr std::size_t kFilteredRowBytes = kRowBytes + 1;  // each row after its filter byte

void putUint32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>((value >> shift) & 0xFFu));
}

// One chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data,
              std::size_t length) {
  putUint32(out, static_cast<std::uint32_t>(length));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  if (length > 0) out.insert(out.end(), data, data + length);
  const uLong crc = ::crc32(0L, out.data() + typeAt, static_cast<uInt>(length + 4));
  putUint32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// The picture is mostly black with thin lines and text: runs of one byte,
// which run-length matching packs nearly as tightly as a full search, at the
// fastest level. Run-length matching looks one byte back and keeps no hash
// table, so the smallest window and table do (a reset then clears almost
// nothing). A raw stream: the bands are joined under one zlib header.
PictureStream::PictureStream() {
  z_stream* z = new z_stream{};
  if (::deflateInit2(z, 1, Z_DEFLATED, -9, 1, Z_RLE) != Z_OK) {
    delete z;
    return;
  }
  stream = z;
}

PictureStream::~PictureStream() {
  if (!stream) return;
  ::deflateEnd(static_cast<z_stream*>(stream));
  delete static_cast<z_stream*>(stream);
}

namespace {

constexpr int kBandRows = 16;  // picture rows a band
constexpr int kBands = kPictureHeight / kBandRows;
static_assert(kPictureHeight % kBandRows == 0);

// Picture rows y0..y0 + kBandRows - 1, each after filter byte 0 (none), the
// colour numbers packed two pixels a byte, the high nibble first.
void packBand(const ChartPage& page, int y0, std::vector<unsigned char>& rows) {
  rows.resize(kFilteredRowBytes * kBandRows);
  for (int k = 0; k < kBandRows; ++k) {
    const unsigned char* from =
        page.pixels.data() + static_cast<std::size_t>(pageRowOfPictureRow(y0 + k)) * kScreenWidth;
    unsigned char* to = rows.data() + static_cast<std::size_t>(k) * kFilteredRowBytes;
    to[0] = 0;
    for (std::size_t i = 0; i < kRowBytes; ++i)
      to[1 + i] =
          static_cast<unsigned char>(((from[2 * i] & 0x0F) << 4) | (from[2 * i + 1] & 0x0F));
  }
}

// One band compressed on its own and ended on a byte boundary by a full
// flush, so that the bands of a picture, joined, are one deflate stream.
std::vector<unsigned char> compressBand(z_stream& z, std::vector<unsigned char>& rows,
                                       std::vector<unsigned char>& scratch) {
  const std::size_t room = ::deflateBound(&z, static_cast<uLong>(rows.size())) + 16;
  if (scratch.size() < room) scratch.resize(room);
  if (::deflateReset(&z) != Z_OK) throw PictureError("cannot encode the chart picture: zlib reset");
  z.next_in = rows.data();
  z.avail_in = static_cast<uInt>(rows.size());
  z.next_out = scratch.data();
  z.avail_out = static_cast<uInt>(scratch.size());
  const int result = ::deflate(&z, Z_FULL_FLUSH);
  if (result != Z_OK || z.avail_in != 0 || z.avail_out == 0)
    throw PictureError(std::string("cannot encode the chart picture: ") +
                       (z.msg ? z.msg : "zlib failed"));
  return {scratch.begin(), scratch.end() - z.avail_out};
}

// The page rows of a band are as they were in an encoded page.
bool bandUnchanged(const EncodedPage& last, const ChartPage& page, int y0) {
  if (last.pixels.size() != page.pixels.size() ||
      last.bands.size() != static_cast<std::size_t>(kBands))
    return false;
  const std::size_t first = static_cast<std::size_t>(pageRowOfPictureRow(y0)) * kScreenWidth;
  const std::size_t end =
      static_cast<std::size_t>(pageRowOfPictureRow(y0 + kBandRows - 1) + 1) * kScreenWidth;
  return std::memcmp(last.pixels.data() + first, page.pixels.data() + first, end - first) == 0;
}

}  // namespace

std::vector<unsigned char> encodePicture(const ChartPage& page, PictureStream& compression) {
  if (!compression.stream) throw PictureError("cannot encode the chart picture: no zlib stream");
  z_stream& z = *static_cast<z_stream*>(compression.stream);

  std::vector<EncodedPage>& recent = compression.recent;
  const auto earlier = std::find_if(recent.begin(), recent.end(),
                                    [&](const EncodedPage& e) { return e.pixels == page.pixels; });
  if (earlier != recent.end()) {
    // A page shown before, as it was: its bands as they were, put first.
    std::rotate(recent.begin(), earlier, earlier + 1);
  } else {
    // Bands found in none of the recent pages are compressed anew.
    std::vector<std::vector<unsigned char>> bands(static_cast<std::size_t>(kBands));
    std::vector<unsigned long> checksums(static_cast<std::size_t>(kBands));
    std::vector<unsigned char> rows, scratch;
    for (int b = 0; b < kBands; ++b) {
      const std::size_t i = static_cast<std::size_t>(b);
      const EncodedPage* same = nullptr;
      for (const EncodedPage& e : recent) {
        if (!same && bandUnchanged(e, page, b * kBandRows)) same = &e;
      }
      if (same) {
        bands[i] = same->bands[i];  // a few hundred bytes
        checksums[i] = same->checksums[i];
        continue;
      }
      packBand(page, b * kBandRows, rows);
      checksums[i] = ::adler32(::adler32(0L, Z_NULL, 0), rows.data(), static_cast<uInt>(rows.size()));
      bands[i] = compressBand(z, rows, scratch);
    }
    // The page goes first, in the place (and the pixel buffer) of the oldest
    // when there are as many as are kept.
    EncodedPage now;
    if (recent.size() == PictureStream::kRecentPages) {
      now = std::move(recent.back());
      recent.pop_back();
    }
    now.pixels.assign(page.pixels.begin(), page.pixels.end());
    now.bands = std::move(bands);
    now.checksums = std::move(checksums);
    recent.insert(recent.begin(), std::move(now));
  }
  const EncodedPage& encoded = recent.front();

  // The zlib stream: its header (deflate, 32 KB window), the bands, an empty
  // last block, and the Adler-32 sum of all the rows.
  std::vector<unsigned char> packed = {0x78, 0x01};
  uLong sum = ::adler32(0L, Z_NULL, 0);
  const uLong bandLength = static_cast<uLong>(kFilteredRowBytes * kBandRows);
  for (std::size_t i = 0; i < encoded.bands.size(); ++i) {
    packed.insert(packed.end(), encoded.bands[i].begin(), encoded.bands[i].end());
    sum = ::adler32_combine(sum, encoded.checksums[i], static_cast<z_off_t>(bandLength));
  }
  packed.insert(packed.end(), {0x03, 0x00});
  putUint32(packed, static_cast<std::uint32_t>(sum));

  std::vector<unsigned char> png;
  png.reserve(packed.size() + 128);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.insert(png.end(), signature, signature + 8);
  // Width, height, 4 bits a pixel, palette colour, deflate, adaptive filters, no interlace.
  std::vector<unsigned char> header;
  putUint32(header, kPictureWidth);
  putUint32(header, kPictureHeight);
  header.insert(header.end(), {4, 3, 0, 0, 0});
  putChunk(png, "IHDR", header.data(), header.size());
  unsigned char palette[16 * 3];
  for (std::size_t i = 0; i < 16; ++i)
    for (std::size_t c = 0; c < 3; ++c) palette[3 * i + c] = kPalette[i][c];
  putChunk(png, "PLTE", palette, sizeof palette);
  putChunk(png, "IDAT", packed.data(), packed.size());
  putChunk(png, "IEND", nullptr, 0);
  return png;
}

std::vector<unsigned char> encodePicture(const ChartPage& page) {
  PictureStream compression;
  return encodePicture(page, compression);
}

}  // namespace nav
