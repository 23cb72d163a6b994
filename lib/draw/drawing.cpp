#include "drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "loaded_library.h"
#include "picture_file.h"
#include "png_encoder.h"

namespace nav {

namespace {

// Cairo's functions that the drawings use, from the library loaded when the
// first picture is drawn (cairo's headers give their types; the programs link
// none of it), so that a session that draws nothing never loads cairo, pixman,
// fontconfig and freetype.
#define NAV_CAIRO_FUNCTIONS(X)                                                                  \
  X(arc) X(clip) X(close_path) X(create) X(destroy) X(fill) X(image_surface_create)              \
  X(image_surface_create_from_png_stream) X(image_surface_get_data) X(image_surface_get_height) \
  X(image_surface_get_stride) X(image_surface_get_width) X(line_to) X(move_to) X(new_path)      \
  X(new_sub_path) X(paint) X(rectangle) X(reset_clip) X(select_font_face) X(set_dash)          \
  X(set_font_size) X(set_line_cap) X(set_line_width) X(set_source_rgb) X(show_text) X(status)  \
  X(status_to_string) X(stroke) X(surface_destroy) X(surface_finish) X(surface_flush)          \
  X(surface_status) X(svg_surface_create_for_stream) X(text_extents)                            \
  X(debug_reset_static_data) X(get_scaled_font) X(scaled_font_status)

struct Cairo {
#define NAV_CAIRO_MEMBER(name) decltype(&::cairo_##name) name = nullptr;
  NAV_CAIRO_FUNCTIONS(NAV_CAIRO_MEMBER)
#undef NAV_CAIRO_MEMBER
  void (*fontconfigFini)() = nullptr;  // FcFini, from the fontconfig cairo loads
  // Null when this cairo was built without PDF.
  decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream = nullptr;
  void* library = nullptr;             // for the fontconfig calls of a font that fails
};

using SurfaceDestroy = decltype(&::cairo_surface_destroy);

// The library's soname, as Debian's libcairo2 installs it.
constexpr const char* kCairoLibrary = "libcairo.so.2";

// Loads cairo and finds its functions; false, with the reason in `why`, when
// it cannot.
bool loadCairo(Cairo& cairo, std::string& why) {
  void* library = openLoadedLibrary(kCairoLibrary, why);
  if (!library) return false;
#define NAV_CAIRO_FIND(name) \
  if (!findLoadedFunction(library, kCairoLibrary, "cairo_" #name, cairo.name, why)) return false;
  NAV_CAIRO_FUNCTIONS(NAV_CAIRO_FIND)
#undef NAV_CAIRO_FIND
  // Found among the libraries cairo itself brought in; a cairo without
  // fontconfig has no caches of it to give back.
  cairo.fontconfigFini = reinterpret_cast<void (*)()>(loadedSymbol(library, "FcFini"));
  cairo.pdf_surface_create_for_stream = reinterpret_cast<decltype(cairo.pdf_surface_create_for_stream)>(
      loadedSymbol(library, "cairo_pdf_surface_create_for_stream"));
  cairo.library = library;
  return true;
}

// Cairo, loaded at the first call. Throws PictureError, each time it is asked
// for, when it cannot be loaded.
const Cairo& cairo() {
  static std::string why;
  static const Cairo loaded = [] {
    Cairo c;
    if (!loadCairo(c, why)) c = Cairo{};
    return c;
  }();
  if (!loaded.create) throw PictureError("cannot draw the picture without cairo: " + why);
  return loaded;
}

const char* const kFontFamily = "DejaVu Sans";

void setColour(cairo_t* cr, Colour c) { cairo().set_source_rgb(cr, c.red, c.green, c.blue); }

void setDash(cairo_t* cr, double dash) {
  if (dash > 0) {
    cairo().set_dash(cr, &dash, 1, 0);
  } else {
    cairo().set_dash(cr, nullptr, 0, 0);
  }
}

void circlePath(cairo_t* cr, double x, double y, double r) {
  cairo().new_sub_path(cr);
  cairo().arc(cr, x, y, r, 0, 2 * 3.14159265358979323846);
}

// The file fontconfig gives for the font, or "" when it cannot be asked.
std::string fontFile(bool bold) {
  void* library = cairo().library;
  using Parse = void* (*)(const unsigned char*);
  using Substitute = int (*)(void*, void*, int);
  using DefaultSubstitute = void (*)(void*);
  using Match = void* (*)(void*, void*, int*);
  using GetString = int (*)(const void*, const char*, int, unsigned char**);
  using Destroy = void (*)(void*);
  const auto parse = reinterpret_cast<Parse>(loadedSymbol(library, "FcNameParse"));
  const auto substitute = reinterpret_cast<Substitute>(loadedSymbol(library, "FcConfigSubstitute"));
  const auto defaults = reinterpret_cast<DefaultSubstitute>(loadedSymbol(library, "FcDefaultSubstitute"));
  const auto match = reinterpret_cast<Match>(loadedSymbol(library, "FcFontMatch"));
  const auto getString = reinterpret_cast<GetString>(loadedSymbol(library, "FcPatternGetString"));
  const auto destroy = reinterpret_cast<Destroy>(loadedSymbol(library, "FcPatternDestroy"));
  if (!parse || !substitute || !defaults || !match || !getString || !destroy) return "";
  const std::string name = std::string(kFontFamily) + (bold ? ":bold" : "");
  void* pattern = parse(reinterpret_cast<const unsigned char*>(name.c_str()));
  if (!pattern) return "";
  substitute(nullptr, pattern, 0);  // the pattern as asked for
  defaults(pattern);
  int result = 0;
  void* found = match(nullptr, pattern, &result);
  destroy(pattern);
  if (!found) return "";
  unsigned char* file = nullptr;
  std::string path;
  if (getString(found, "file", 0, &file) == 0 && file) path = reinterpret_cast<const char*>(file);
  destroy(found);
  return path;
}

void selectFont(cairo_t* cr, double size, bool bold) {
  cairo().select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo().set_font_size(cr, size);
  // A font file that fontconfig names but that cannot be read (empty, cut
  // short, broken) leaves cairo saying no more than "out of memory".
  if (cairo().status(cr) == CAIRO_STATUS_SUCCESS &&
      cairo().scaled_font_status(cairo().get_scaled_font(cr)) != CAIRO_STATUS_SUCCESS) {
    const std::string file = fontFile(bold);
    throw PictureError(std::string("cannot draw the picture: the font ") + kFontFamily +
                       (file.empty() ? std::string() : " (" + file + ")") +
                       " cannot be loaded");
  }
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
  try {
    bytes->insert(bytes->end(), data, data + length);
  } catch (...) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

struct Reader {
  const std::vector<unsigned char>* bytes;
  std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  if (r->bytes->size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(r->bytes->begin() + static_cast<std::ptrdiff_t>(r->at), length, data);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// A drawing cairo could not make for want of memory ends the session as any
// other shortage does; other failures are the picture's alone.
void check(cairo_status_t status, const char* what) {
  if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
  if (status != CAIRO_STATUS_SUCCESS)
    throw PictureError(std::string("cannot ") + what + ": " + cairo().status_to_string(status));
}

// Draws the drawing on a target surface.
void paintOn(const Drawing& d, cairo_surface_t* target, DrawingStyle style) {
  cairo_t* cr = cairo().create(target);
  Canvas canvas(cr, style);
  try {
    if (d.paint) d.paint(canvas);
  } catch (...) {
    cairo().destroy(cr);
    throw;
  }
  const cairo_status_t status = cairo().status(cr);
  cairo().destroy(cr);
  check(status, "draw the picture");
}

// Cairo and fontconfig keep fonts and caches for the whole run. They are given
// back when the program ends (nothing is drawn then), so that a leak checker
// sees only what was really lost.
void releaseFontsAtExit() {
  static const bool registered = [] {
    std::atexit([] {
      cairo().debug_reset_static_data();
      if (cairo().fontconfigFini) cairo().fontconfigFini();
    });
    return true;
  }();
  (void)registered;
}

}  // namespace

Canvas::Canvas(cairo_t* cr, DrawingStyle style) : cr_(cr), style_(style) {
  releaseFontsAtExit();
  cairo().set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void fillCanvas(Canvas& canvas, Colour colour) {
  setColour(canvas.cr(), colour);
  cairo().paint(canvas.cr());
}

void drawLine(Canvas& canvas, double x1, double y1, double x2, double y2, Colour colour,
              double width, double dash) {
  cairo_t* cr = canvas.cr();
  setColour(cr, colour);
  setDash(cr, dash);
  cairo().set_line_width(cr, width);
  cairo().move_to(cr, x1, y1);
  cairo().line_to(cr, x2, y2);
  cairo().stroke(cr);
}

void drawRing(Canvas& canvas, double x, double y, double r, Colour colour, double width,
              double dash) {
  cairo_t* cr = canvas.cr();
  setColour(cr, colour);
  setDash(cr, dash);
  cairo().set_line_width(cr, width);
  circlePath(cr, x, y, r);
  cairo().stroke(cr);
}

void drawDisc(Canvas& canvas, double x, double y, double r, Colour colour) {
  cairo_t* cr = canvas.cr();
  setColour(cr, colour);
  circlePath(cr, x, y, r);
  cairo().fill(cr);
}

void clipTo(Canvas& canvas, double x, double y, double width, double height) {
  cairo_t* cr = canvas.cr();
  cairo().reset_clip(cr);
  cairo().rectangle(cr, x, y, width, height);
  cairo().clip(cr);
}

void unclip(Canvas& canvas) { cairo().reset_clip(canvas.cr()); }

void drawPolygon(Canvas& canvas, const std::vector<double>& xy, Colour colour) {
  if (xy.size() < 6) return;
  cairo_t* cr = canvas.cr();
  setColour(cr, colour);
  cairo().move_to(cr, xy[0], xy[1]);
  for (std::size_t k = 2; k + 1 < xy.size(); k += 2) cairo().line_to(cr, xy[k], xy[k + 1]);
  cairo().close_path(cr);
  cairo().fill(cr);
}

double textWidth(Canvas& canvas, const std::string& text, double size, bool bold) {
  cairo_t* cr = canvas.cr();
  selectFont(cr, size, bold);
  cairo_text_extents_t extents;
  cairo().text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

LabelText measureLabel(Canvas& canvas, const std::string& text, double size, bool bold) {
  // DejaVu Sans: capitals and figures reach 0.73 of the size up, descenders
  // and the comma 0.24 down.
  return LabelText{text, textWidth(canvas, text, size, bold), 0.76 * size, 0.24 * size};
}

void drawText(Canvas& canvas, double x, double y, const std::string& text, double size,
              Colour colour, Anchor anchor, bool bold) {
  cairo_t* cr = canvas.cr();
  const double width = anchor == Anchor::Left ? 0 : textWidth(canvas, text, size, bold);
  selectFont(cr, size, bold);
  setColour(cr, colour);
  cairo().move_to(cr, anchor == Anchor::Left ? x : anchor == Anchor::Centre ? x - width / 2 : x - width, y);
  cairo().show_text(cr, text.c_str());
  cairo().new_path(cr);
}

std::vector<unsigned char> pngBytes(const Drawing& d, DrawingStyle style) {
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> image(
      cairo().image_surface_create(CAIRO_FORMAT_RGB24, d.width, d.height), cairo().surface_destroy);
  check(cairo().surface_status(image.get()), "make the picture");
  paintOn(d, image.get(), style);
  cairo().surface_flush(image.get());
  // Cairo's rows of native 32-bit words, encoded where they stand.
  const int stride = cairo().image_surface_get_stride(image.get());
  const unsigned char* data = cairo().image_surface_get_data(image.get());
  std::vector<const unsigned char*> rows;
  for (int y = 0; y < d.height; ++y) rows.push_back(data + static_cast<std::ptrdiff_t>(y) * stride);
  PngLayout layout;
  layout.width = d.width;
  layout.height = d.height;
  layout.pixels = PngPixels::Xrgb32;
  return encodePng(layout, rows, "the picture");
}

namespace {

// The drawing on a surface that writes its bytes as it goes (SVG, PDF).
std::vector<unsigned char> streamedBytes(const Drawing& d, DrawingStyle style,
                                         cairo_surface_t* (*create)(cairo_write_func_t, void*, double,
                                                                    double)) {
  std::vector<unsigned char> bytes;
  cairo_surface_t* surface = create(appendBytes, &bytes, d.width, d.height);
  check(cairo().surface_status(surface), "make the picture");
  try {
    paintOn(d, surface, style);
  } catch (...) {
    cairo().surface_destroy(surface);
    throw;
  }
  cairo().surface_finish(surface);
  const cairo_status_t status = cairo().surface_status(surface);
  cairo().surface_destroy(surface);
  check(status, "encode the picture");
  return bytes;
}

}  // namespace

std::vector<unsigned char> svgBytes(const Drawing& d, DrawingStyle style) {
  return streamedBytes(d, style, cairo().svg_surface_create_for_stream);
}

bool canWritePdf() { return cairo().pdf_surface_create_for_stream != nullptr; }

std::vector<unsigned char> pdfBytes(const Drawing& d) {
  if (!canWritePdf()) throw PictureError("cannot write a PDF: this cairo has no PDF");
  return streamedBytes(d, DrawingStyle::Print, cairo().pdf_surface_create_for_stream);
}

Pixels decodePng(const std::vector<unsigned char>& png) {
  Reader reader{&png};
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> image(
      cairo().image_surface_create_from_png_stream(readBytes, &reader), cairo().surface_destroy);
  check(cairo().surface_status(image.get()), "read the picture");
  cairo().surface_flush(image.get());
  Pixels p;
  p.width = cairo().image_surface_get_width(image.get());
  p.height = cairo().image_surface_get_height(image.get());
  const int stride = cairo().image_surface_get_stride(image.get());
  const unsigned char* data = cairo().image_surface_get_data(image.get());
  p.rgb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
  std::size_t k = 0;
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t v = row[x];  // native-endian 0xAARRGGBB
      p.rgb[k++] = static_cast<unsigned char>(v >> 16);
      p.rgb[k++] = static_cast<unsigned char>(v >> 8);
      p.rgb[k++] = static_cast<unsigned char>(v);
    }
  }
  return p;
}

void writeDrawingFiles(const Drawing& d, const std::string& pngPath, const std::string& svgPath,
                       const std::string& pdfPath) {
  // The files in turn; those not yet written anew when one fails are taken away.
  std::vector<std::string> stale{pngPath, svgPath};
  if (!pdfPath.empty()) stale.push_back(pdfPath);
  try {
    writePictureFile(pngPath, pngBytes(d));
    stale.erase(stale.begin());
    writePictureFile(svgPath, svgBytes(d));
    stale.erase(stale.begin());
    if (!pdfPath.empty() && canWritePdf()) {
      writePictureFile(pdfPath, pdfBytes(d));
      stale.clear();
    }
  } catch (const PictureError& e) {
    throw PictureError(removeStalePictures(e, stale));
  }
}

}  // namespace nav
