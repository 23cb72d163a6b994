// Reading a picture's pixels in tests: pixels of one colour in a box, and the
// centre of the mark of one colour nearest a point.
#pragma once
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing.h"

namespace nav {

struct Rgb {
  int red, green, blue;
};

// The 8-bit colour a drawing colour comes out as in the PNG.
inline Rgb rgbOf(Colour c) {
  return {static_cast<int>(std::lround(c.red * 255)), static_cast<int>(std::lround(c.green * 255)),
          static_cast<int>(std::lround(c.blue * 255))};
}

inline std::vector<unsigned char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool isColour(const Pixels& p, int x, int y, Rgb c, int tolerance) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
  const std::size_t k = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                         static_cast<std::size_t>(x)) * 3;
  return std::abs(p.rgb[k] - c.red) <= tolerance && std::abs(p.rgb[k + 1] - c.green) <= tolerance &&
         std::abs(p.rgb[k + 2] - c.blue) <= tolerance;
}

// Pixels of the colour in the box x0..x1, y0..y1 (inclusive).
inline int countColour(const Pixels& p, int x0, int y0, int x1, int y1, Rgb c, int tolerance) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += isColour(p, x, y, c, tolerance);
  return n;
}

// The centre of the pixels of the colour within `radius` px of (x, y);
// false when there are none.
inline bool markCentre(const Pixels& p, double x, double y, double radius, Rgb c, int tolerance,
                       double& cx, double& cy) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int j = static_cast<int>(y - radius) - 1; j <= static_cast<int>(y + radius) + 1; ++j)
    for (int i = static_cast<int>(x - radius) - 1; i <= static_cast<int>(x + radius) + 1; ++i) {
      // A pixel's centre lies half a pixel in from its corner.
      if (std::hypot(i + 0.5 - x, j + 0.5 - y) > radius || !isColour(p, i, j, c, tolerance)) continue;
      sx += i + 0.5;
      sy += j + 0.5;
      ++n;
    }
  if (n == 0) return false;
  cx = sx / n;
  cy = sy / n;
  return true;
}

}  // namespace nav
