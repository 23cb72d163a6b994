// Drawings for the navigator, made with cairo (loaded only when a picture is
// drawn, so that a session without one never loads it): one drawing routine rendered
// as a PNG (anti-aliased pixels) or an SVG (lines and text for printing) of
// the same drawing. Also the few drawing helpers the pictures
// share: colours, lines, rings, dots and labels in DejaVu Sans. Nothing here
// computes a position; the pictures hand in pixel coordinates.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "label_placement.h"

// Cairo's context, which the drawing code alone uses (loaded when the first
// picture is drawn); the pictures draw through the helpers below.
typedef struct _cairo cairo_t;

namespace nav {

class Canvas;

// A drawing ready to render: its size in pixels and the routine that draws
// the whole of it on a canvas, each time the same. (Drawn anew on each
// target, not recorded once and replayed: cairo 1.16 keeps a recording
// replayed into an SVG alive for good.)
struct Drawing {
  int width = 0;   // [px]
  int height = 0;  // [px]
  std::function<void(Canvas&)> paint;
};

// Red, green, blue, each 0..1.
struct Colour {
  double red = 0, green = 0, blue = 0;
};

// A colour from its 8-bit red, green and blue, as the PNG's pixels show it.
constexpr Colour colour8(int red, int green, int blue) {
  return Colour{red / 255.0, green / 255.0, blue / 255.0};
}

// Where a label stands against its point.
enum class Anchor { Left, Centre, Right };

// How a drawing looks: as on a screen (the PNG), or for printing (the SVG
// and the PDF): white paper and dark ink, the same geometry.
enum class DrawingStyle { Screen, Print };

// What a drawing draws on: a cairo context on the target surface (pixels,
// SVG or PDF) in a style, lines with round ends.
class Canvas {
 public:
  explicit Canvas(cairo_t* cr, DrawingStyle style = DrawingStyle::Screen);
  cairo_t* cr() const { return cr_; }
  DrawingStyle style() const { return style_; }
  // The screen's colour, or the print colour when printing.
  Colour pick(Colour screen, Colour print) const {
    return style_ == DrawingStyle::Print ? print : screen;
  }

 private:
  cairo_t* cr_;
  DrawingStyle style_;
};

// The whole canvas in one colour.
void fillCanvas(Canvas& canvas, Colour colour);

// Straight line [px], `width` pixels wide; dashed with dashes and gaps of
// `dash` pixels when dash > 0.
void drawLine(Canvas& canvas, double x1, double y1, double x2, double y2, Colour colour,
              double width, double dash = 0);
// Circle of radius r [px] stroked `width` pixels wide.
void drawRing(Canvas& canvas, double x, double y, double r, Colour colour, double width,
              double dash = 0);
// Filled disc of radius r [px].
void drawDisc(Canvas& canvas, double x, double y, double r, Colour colour);
// Text in DejaVu Sans of `size` pixels: its baseline at y, its left end, middle
// or right end at x. Bold when asked. UTF-8.
void drawText(Canvas& canvas, double x, double y, const std::string& text, double size,
              Colour colour, Anchor anchor = Anchor::Left, bool bold = false);
// Drawing from now on stays inside the rectangle [px] until unclip.
void clipTo(Canvas& canvas, double x, double y, double width, double height);
void unclip(Canvas& canvas);
// Filled polygon through the points [px], x and y in turn.
void drawPolygon(Canvas& canvas, const std::vector<double>& xy, Colour colour);
// The width of that text [px].
double textWidth(Canvas& canvas, const std::string& text, double size, bool bold = false);
// That text measured for placing as a label: its width and the reach of
// capitals and of descenders above and below the baseline.
LabelText measureLabel(Canvas& canvas, const std::string& text, double size, bool bold = false);

// The drawing as a PNG file's bytes (24-bit colour, width x height).
// Throws PictureError, also when cairo cannot be loaded.
std::vector<unsigned char> pngBytes(const Drawing& drawing,
                                    DrawingStyle style = DrawingStyle::Screen);
// The drawing as an SVG file's bytes, in the print style unless asked.
// Throws PictureError.
std::vector<unsigned char> svgBytes(const Drawing& drawing,
                                    DrawingStyle style = DrawingStyle::Print);
// True when the cairo loaded can write PDF.
bool canWritePdf();
// The drawing as a PDF file's bytes (one page of the drawing's size, in the
// print style). Throws PictureError, also when cairo has no PDF.
std::vector<unsigned char> pdfBytes(const Drawing& drawing);

// Pixels of a picture, red, green, blue, 3 bytes a pixel, rows from the top.
struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};
// The pixels of PNG bytes (for tests and viewers of the files). Throws
// PictureError when the bytes are no PNG.
Pixels decodePng(const std::vector<unsigned char>& png);

// Writes the drawing as `pngPath` (the screen style) and `svgPath` (the print
// style), and as `pdfPath` too when one is named and cairo can write PDF,
// each replaced in one step (picture_file.h). Throws PictureError naming the
// file that failed, after removing those of the files that were not written
// anew, so that no viewer goes on showing an earlier drawing.
void writeDrawingFiles(const Drawing& drawing, const std::string& pngPath,
                       const std::string& svgPath, const std::string& pdfPath = "");

}  // namespace nav
