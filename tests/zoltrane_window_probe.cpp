// Looks at the chart window from outside, as another client of the X server:
//   zoltrane_window_probe match NAME PICTURE SECONDS SHOT
//     waits until the window named NAME shows exactly the pixels of the PNG
//     file PICTURE (read anew at each look), at most SECONDS; writes what the
//     window showed last as the PNG file SHOT and says how many pixels differ.
//     A window a whole multiple of the picture's size must show each pixel
//     of the picture as a square of that many pixels a side.
//   zoltrane_window_probe close NAME
//     asks the window to close, as a window manager's close button does.
//   zoltrane_window_probe absent NAME
//     succeeds when no window of that name exists.
// Exit status 0 on success, 1 on a failed check, 2 on a usage or X error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows from the top
};

bool readPng(const std::string& path, Picture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

bool writePng(const std::string& path, const Picture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(p.width);
  image.height = static_cast<png_uint_32>(p.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, p.rgb.data(), 0, nullptr) != 0;
}

bool hasName(Display* dpy, Window w, const std::string& name) {
  XTextProperty text{};
  if (!XGetWMName(dpy, w, &text)) return false;
  const bool same = text.value && text.format == 8 && text.nitems == name.size() &&
                    std::memcmp(text.value, name.data(), name.size()) == 0;
  if (text.value) XFree(text.value);
  return same;
}

// The first window of that name under `top`, depth first; 0 if none.
Window findWindow(Display* dpy, Window top, const std::string& name) {
  if (hasName(dpy, top, name)) return top;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(dpy, top, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = findWindow(dpy, children[i], name);
  if (children) XFree(children);
  return found;
}

int shiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// The window's pixels as the screen shows them (through its colour map for a
// visual with one).
bool grab(Display* dpy, Window w, Picture& p) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return false;
  XImage* image = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!image) return false;
  const Visual* v = a.visual;
  const unsigned long masks[3] = {v->red_mask, v->green_mask, v->blue_mask};
  // Each channel's value [0, 65535] for each channel index.
  std::array<std::vector<unsigned>, 3> level;
  for (int c = 0; c < 3; ++c) {
    const unsigned long top = masks[c] >> shiftOf(masks[c]);
    level[static_cast<std::size_t>(c)].resize(top + 1);
    for (unsigned long i = 0; i <= top; ++i)
      level[static_cast<std::size_t>(c)][i] = static_cast<unsigned>(i * 65535 / (top ? top : 1));
  }
  if (v->c_class == DirectColor) {
    const unsigned long top = masks[0] >> shiftOf(masks[0]);
    std::vector<XColor> colours(top + 1);
    for (unsigned long i = 0; i <= top; ++i) {
      colours[i].pixel = 0;
      for (unsigned long m : masks) colours[i].pixel |= (i << shiftOf(m)) & m;
    }
    XQueryColors(dpy, a.colormap, colours.data(), static_cast<int>(colours.size()));
    for (unsigned long i = 0; i <= top; ++i) {
      level[0][i] = colours[i].red;
      level[1][i] = colours[i].green;
      level[2][i] = colours[i].blue;
    }
  }
  p.width = a.width;
  p.height = a.height;
  p.rgb.assign(static_cast<std::size_t>(a.width) * a.height * 3, 0);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      for (int c = 0; c < 3; ++c) {
        const unsigned long i = (pixel & masks[c]) >> shiftOf(masks[c]);
        const auto& table = level[static_cast<std::size_t>(c)];
        p.rgb[(static_cast<std::size_t>(y) * a.width + x) * 3 + c] =
            static_cast<unsigned char>((i < table.size() ? table[i] : 0) >> 8);
      }
    }
  XDestroyImage(image);
  return true;
}

// The number of the window's pixels `a` that differ from the picture `b`
// scaled by the whole factor of the two sizes (all of them when there is
// none), the first one in `where`.
long differing(const Picture& a, const Picture& b, std::string& where) {
  const int scale = b.width > 0 ? a.width / b.width : 0;
  if (scale < 1 || a.width != b.width * scale || a.height != b.height * scale) {
    where = std::to_string(a.width) + "x" + std::to_string(a.height) + " against " +
            std::to_string(b.width) + "x" + std::to_string(b.height);
    return static_cast<long>(a.width) * a.height + 1;
  }
  long n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3;
      const std::size_t j = (static_cast<std::size_t>(y / scale) * b.width + x / scale) * 3;
      if (a.rgb[i] == b.rgb[j] && a.rgb[i + 1] == b.rgb[j + 1] && a.rgb[i + 2] == b.rgb[j + 2])
        continue;
      if (n++ == 0) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "first at (%d, %d) of the window at scale %d: window %d,%d,%d, picture %d,%d,%d",
                      x, y, scale, a.rgb[i], a.rgb[i + 1], a.rgb[i + 2], b.rgb[j], b.rgb[j + 1],
                      b.rgb[j + 2]);
        where = text;
      }
    }
  return n;
}

int match(Display* dpy, const std::string& name, const std::string& picturePath, double seconds,
          const std::string& shotPath) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Picture shot, picture;
  long wrong = -1;
  std::string where = "no window named " + name + " was seen";
  for (;;) {
    const Window w = findWindow(dpy, DefaultRootWindow(dpy), name);
    if (w && grab(dpy, w, shot)) {
      if (!readPng(picturePath, picture)) {
        where = "cannot read " + picturePath;
      } else {
        wrong = differing(shot, picture, where);
        if (wrong == 0) break;
      }
    }
    if (std::chrono::steady_clock::now() > end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!shot.rgb.empty() && !writePng(shotPath, shot))
    std::fprintf(stderr, "cannot write %s\n", shotPath.c_str());
  if (wrong == 0) {
    std::printf("the window shows %s pixel for pixel, %dx%d\n", picturePath.c_str(), shot.width,
                shot.height);
    return 0;
  }
  if (wrong > 0)
    std::printf("the window differs from %s in %ld pixels, %s\n", picturePath.c_str(), wrong,
                where.c_str());
  else
    std::printf("%s\n", where.c_str());
  return 1;
}

int closeWindow(Display* dpy, const std::string& name) {
  const Window w = findWindow(dpy, DefaultRootWindow(dpy), name);
  if (!w) {
    std::printf("no window named %s to close\n", name.c_str());
    return 1;
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy, w, False, NoEventMask, &e);
  XSync(dpy, False);
  return 0;
}

// A window that goes away while it is looked at is no error of the probe.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  const bool usage = !((command == "match" && argc == 6) ||
                       ((command == "close" || command == "absent") && argc == 3));
  if (usage) {
    std::fprintf(stderr,
                 "usage: %s match NAME PICTURE SECONDS SHOT | close NAME | absent NAME\n",
                 argv[0]);
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  int status = 0;
  if (command == "match") {
    status = match(dpy, argv[2], argv[3], std::atof(argv[4]), argv[5]);
  } else if (command == "close") {
    status = closeWindow(dpy, argv[2]);
  } else {
    status = findWindow(dpy, DefaultRootWindow(dpy), argv[2]) ? 1 : 0;
    if (status) std::printf("a window named %s is open\n", argv[2]);
  }
  XCloseDisplay(dpy);
  return status;
}
