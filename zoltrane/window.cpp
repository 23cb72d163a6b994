#include "window.h"

#include <SDL.h>
#include <SDL_syswm.h>  // with Xlib's types, whose macro None is no name here
#undef None

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string_view>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "chart_display.h"
#include "chart_screen.h"
#include "console.h"
#include "display_probe.h"
#include "loaded_library.h"
#include "png_writer.h"
#include "zoltrane_session.h"

namespace nav {

namespace {

// How often the window (and standard input) is looked at while input is awaited.
constexpr int kPollMs = 40;        // [ms] with the answers from standard input
constexpr Uint32 kKeyPollMs = 20;  // [ms] with the answers typed into the window
// Keys beyond this length of a reply [bytes] are not taken.
constexpr std::size_t kLongestReply = 1024;
// How long the display may take to answer: the connection at the start, and
// each of the window's calls to it.
constexpr int kDisplayPatienceMs = 3000;  // [ms]

// SDL's functions that the window uses, from the library loaded when the
// window opens (SDL's headers give their types; the program links none of it).
#define NAV_SDL_FUNCTIONS(X)                                                                  \
  X(SetHint) X(Init) X(Quit) X(GetError) X(GetDisplayUsableBounds) X(CreateWindow)           \
  X(SetWindowMinimumSize) X(CreateRenderer) X(RenderSetLogicalSize) X(RenderSetIntegerScale) \
  X(CreateTexture) X(StartTextInput) X(StopTextInput) X(DestroyTexture) X(DestroyRenderer)   \
  X(DestroyWindow) X(SetRenderDrawColor) X(RenderClear) X(RenderCopy) X(RenderPresent)       \
  X(UpdateTexture) X(PeepEvents) X(PollEvent) X(Delay) X(GetWindowWMInfo)

struct Sdl {
#define NAV_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  NAV_SDL_FUNCTIONS(NAV_SDL_MEMBER)
#undef NAV_SDL_MEMBER
};

// The library's soname, as Debian's libsdl2-2.0-0 installs it.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// Loads SDL and finds its functions; false, with the reason in `why`, when it
// cannot.
bool loadSdl(Sdl& sdl, std::string& why) {
  void* library = openLoadedLibrary(kSdlLibrary, why);
  if (!library) return false;
#define NAV_SDL_FIND(name) \
  if (!findLoadedFunction(library, kSdlLibrary, "SDL_" #name, sdl.name, why)) return false;
  NAV_SDL_FUNCTIONS(NAV_SDL_FIND)
#undef NAV_SDL_FIND
  return true;
}

// The console's text before the first chart, kept on a page of its own so that
// the window can show the questions it asks; the chart display takes the
// console over at the first chart.
struct ConsoleText final : ScreenObserver {
  ChartScreen screen;
  void charPlaced(int row, int column, char ch) override { printCell(screen, row, column, ch); }
  void rowEnded(bool scrolled) override {
    if (scrolled) scrollPage(screen);
  }
  void screenCleared() override { wipePage(screen); }
  void inputAwaited() override {}
};

// The console's input through the window: each underflow is a wait of the
// console for a reply or a key.
class WindowInput final : public std::streambuf {
 public:
  explicit WindowInput(ChartWindow& window) : window_(window) {}

 protected:
  int_type underflow() override;

 private:
  ChartWindow& window_;
  std::string handed_;  // the bytes handed to the console, one line at a time
};

}  // namespace

struct ChartWindow {
  ChartWindow(const Sdl& s, WindowReplies r) : sdl(s), replies(r), buffer(*this), input(&buffer) {}
  ChartWindow(const ChartWindow&) = delete;
  ChartWindow& operator=(const ChartWindow&) = delete;

  Sdl sdl;
  WindowReplies replies;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // What the window shows, set for the session.
  const ChartDisplay* display = nullptr;
  const ConsoleText* consoleText = nullptr;
  const Console* console = nullptr;
  std::string typed;    // the reply being typed into the window
  std::string pending;  // read from standard input, not yet handed out
  bool ended = false;   // the input has ended (window closed, end of file)
  bool closed = false;  // by the window's close button, or destroyed
  WindowInput buffer;
  std::istream input;
  // The watch on the display: when one of the window's calls to it has not
  // returned within the patience, the connection is shut, so that the call
  // ends (in Xlib's report of a lost display) instead of waiting for ever.
  std::atomic<long> callSinceMs{0};  // [ms] the call under way began, 0 when none
  std::atomic<bool> watchEnds{false};
  int connection = -1;  // the display connection's socket
  std::thread watch;
  // X's display and its XSync, to take in the errors of the window's last
  // requests while the program's own report of them is in place.
  Display* xDisplay = nullptr;
  int (*xSync)(Display*, int) = nullptr;
};

namespace {

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// The display stopped answering one of the window's calls (set by the watch).
std::atomic<bool> displayStalled{false};
// The window was destroyed by someone else (told by the display's errors).
bool windowDestroyed = false;

// A call (or a run of calls) to the display, timed by the watch.
struct DisplayCall {
  ChartWindow& w;
  bool outermost;
  explicit DisplayCall(ChartWindow& window)
      : w(window), outermost(window.callSinceMs.load() == 0) {
    if (outermost) w.callSinceMs = monotonicMs();
  }
  ~DisplayCall() {
    if (outermost) w.callSinceMs = 0;
  }
  DisplayCall(const DisplayCall&) = delete;
  DisplayCall& operator=(const DisplayCall&) = delete;
};

void watchDisplay(ChartWindow* w) {
  while (!w->watchEnds) {
    const timespec pause{0, 100'000'000};
    ::nanosleep(&pause, nullptr);
    const long since = w->callSinceMs;
    if (since != 0 && monotonicMs() - since > kDisplayPatienceMs) {
      displayStalled = true;
      ::shutdown(w->connection, SHUT_RDWR);
      return;
    }
  }
}

void stopWatching(ChartWindow& w) {
  w.watchEnds = true;
  if (w.watch.joinable()) w.watch.join();
}

// The page the console's text stands on now.
const ChartPage& shownPage(const ChartWindow& w) {
  if (w.display && w.display->screen.on)
    return w.display->screen.pages[static_cast<std::size_t>(w.display->screen.shown)];
  return w.consoleText->screen.pages[0];
}

// Whether the console waits for a key or for a reply, told by where its
// cursor stands: ZOLTRANE asks every question with "? " before the reply and
// ends every key prompt ("STRIKE ANY KEY WHEN READY") with its line end, so a
// wait at the start of a line is a key wait.
bool keyAwaited(const ChartWindow& w) { return w.console->column() == 0; }

// The page with the reply being typed where the question stands, and the
// cursor under the cell the next key goes to, as a terminal echoes.
ChartPage withTypedReply(const ChartWindow& w) {
  ChartScreen echo;
  echo.pages[0] = shownPage(w);
  int row = w.console->cursorRow(), column = w.console->column();
  for (char ch : w.typed) {
    if (column >= kTextColumns) {
      ++row;
      column = 0;
    }
    printCell(echo, row, ++column, ch);
  }
  if (column >= kTextColumns) {
    ++row;
    column = 0;
  }
  if (row <= kTextRows) {
    ChartPage& page = echo.pages[0];
    for (int y = row * kCellHeight - 2; y < row * kCellHeight; ++y)
      for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x)
        page.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = kDefaultColour;
  }
  return std::move(echo.pages[0]);
}

// The texture shown again (after an expose or a resize).
void redraw(ChartWindow& w) {
  w.sdl.SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  w.sdl.RenderClear(w.renderer);
  w.sdl.RenderCopy(w.renderer, w.texture, nullptr, nullptr);
  w.sdl.RenderPresent(w.renderer);
}

// The page as it stands drawn into the window.
void present(ChartWindow& w, bool echo) {
  const std::vector<unsigned char> rgb =
      echo ? renderPicture(withTypedReply(w)) : renderPicture(shownPage(w));
  w.sdl.UpdateTexture(w.texture, nullptr, rgb.data(), kPictureWidth * 3);
  redraw(w);
}

bool isModifier(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI:
    case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: case SDLK_SCROLLLOCK: case SDLK_MODE:
      return true;
    default:
      return false;
  }
}

// The last character of a reply taken back (all bytes of a UTF-8 character).
void eraseLast(std::string& typed) {
  while (!typed.empty()) {
    const unsigned char last = static_cast<unsigned char>(typed.back());
    typed.pop_back();
    if ((last & 0xC0) != 0x80) break;
  }
}

enum class KeyResult { None, Changed, Line, Ended };

// One key of the window's keyboard, as a terminal takes it: at a key wait any
// key goes on; in a reply, Enter ends the line, Backspace and Ctrl-U edit it,
// Ctrl-D on an empty line ends the input; Ctrl-C interrupts at either.
KeyResult takeKey(ChartWindow& w, const SDL_KeyboardEvent& key, bool keyWait, std::string& line) {
  const SDL_Keycode code = key.keysym.sym;
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  if (isModifier(code)) return KeyResult::None;
  if (ctrl && code == SDLK_c) {
    std::raise(SIGINT);
    return KeyResult::None;
  }
  if (keyWait) {
    line = "\n";
    return KeyResult::Line;
  }
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_RETURN2) {
    line = w.typed + "\n";
    w.typed.clear();
    return KeyResult::Line;
  }
  if (code == SDLK_BACKSPACE) {
    if (w.typed.empty()) return KeyResult::None;
    eraseLast(w.typed);
    return KeyResult::Changed;
  }
  if (ctrl && code == SDLK_u) {
    w.typed.clear();
    return KeyResult::Changed;
  }
  if (ctrl && code == SDLK_d && w.typed.empty()) return KeyResult::Ended;
  return KeyResult::None;
}

// Takes out of the queue the text event that a key put right after itself,
// if there is one: a key struck at a key wait is that key alone.
void dropTextOfKey(ChartWindow& w) {
  SDL_Event next;
  if (w.sdl.PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
      next.type == SDL_TEXTINPUT)
    w.sdl.PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
}

// Handles the window's events until none is left. True when they produced a
// line for the console (in `line`) or ended the input.
bool handleEvents(ChartWindow& w, bool keyWait, std::string& line) {
  const bool keyboard = w.replies == WindowReplies::Keyboard;
  SDL_Event e;
  bool changed = false;
  while (w.sdl.PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        w.ended = w.closed = true;
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          w.ended = w.closed = true;
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          redraw(w);
        break;
      case SDL_TEXTINPUT:
        if (!keyboard) break;
        if (keyWait) {  // text that came without its key (an input method's)
          line = "\n";
          return true;
        }
        if (w.typed.size() + std::strlen(e.text.text) <= kLongestReply) {
          w.typed += e.text.text;
          changed = true;
        }
        break;
      case SDL_KEYDOWN:
        if (keyboard) {
          switch (takeKey(w, e.key, keyWait, line)) {
            case KeyResult::None: break;
            case KeyResult::Changed: changed = true; break;
            case KeyResult::Line:
              // The key's own text, which follows it, went with the key wait.
              if (keyWait) dropTextOfKey(w);
              return true;
            case KeyResult::Ended: w.ended = true; return true;
          }
        }
        break;
      default:
        break;
    }
  }
  if (changed) present(w, true);
  return false;
}

// A whole line of the bytes read from standard input, when one is there.
bool takePendingLine(ChartWindow& w, std::string& line) {
  const std::size_t end = w.pending.find('\n');
  if (end == std::string::npos) return false;
  line.assign(w.pending, 0, end + 1);
  w.pending.erase(0, end + 1);
  return true;
}

// Waits a moment for standard input; true when it gave a line (at its end,
// the last bytes without a line end) or ended.
bool readStandardInput(ChartWindow& w, std::string& line) {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (::poll(&in, 1, kPollMs) <= 0) return false;  // nothing yet, or a signal
  char bytes[4096];
  ssize_t n;
  do {
    n = ::read(STDIN_FILENO, bytes, sizeof bytes);
  } while (n < 0 && errno == EINTR);
  if (n > 0) {
    w.pending.append(bytes, static_cast<std::size_t>(n));
    return takePendingLine(w, line);
  }
  // The end of the input (or an error reading it): what is left is its last line.
  w.ended = true;
  line.swap(w.pending);
  w.pending.clear();
  return true;
}

// The next input for the console, after showing the page it waits on. False
// (nothing in `line`) at the end of the input.
bool nextInput(ChartWindow& w, std::string& line) {
  if (w.ended) return false;
  const bool keyboard = w.replies == WindowReplies::Keyboard;
  const bool keyWait = keyAwaited(w);
  {
    const DisplayCall call(w);
    present(w, keyboard && !keyWait);
  }
  for (;;) {
    bool handled = false;
    {
      const DisplayCall call(w);
      handled = handleEvents(w, keyWait, line);
    }
    // A window destroyed from outside ends the session as a closed one.
    if (windowDestroyed) {
      w.ended = w.closed = true;
      return false;
    }
    if (handled) return !line.empty();
    if (keyboard) {
      // A pause between looks rather than SDL's own wait, whose wake-up
      // message can outlive the window it is sent to.
      w.sdl.Delay(kKeyPollMs);
    } else if (takePendingLine(w, line) || readStandardInput(w, line)) {
      return !line.empty();
    }
  }
}

WindowInput::int_type WindowInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  handed_.clear();
  if (!nextInput(window_, handed_)) return traits_type::eof();
  setg(handed_.data(), handed_.data(), handed_.data() + handed_.size());
  return traits_type::to_int_type(*gptr());
}

}  // namespace

bool chartWindowWanted(const std::vector<std::string>& flags, const char* noWindow,
                       const char* display, const char* waylandDisplay) {
  for (const std::string& f : flags)
    if (f == "--no-window") return false;
  if (isSet(noWindow) && std::string_view(noWindow) != "0") return false;
  return isSet(display) || isSet(waylandDisplay);
}

void ChartWindowClose::operator()(ChartWindow* w) const {
  if (!w) return;
  const Sdl sdl = w->sdl;
  {
    const DisplayCall call(*w);
    if (w->texture) sdl.DestroyTexture(w->texture);
    if (w->renderer) sdl.DestroyRenderer(w->renderer);
    if (w->window) sdl.DestroyWindow(w->window);
    // SDL puts Xlib's own report back as it quits: the errors of a window
    // destroyed by someone else are taken in before.
    if (w->xSync && w->xDisplay) w->xSync(w->xDisplay, 0);
    sdl.Quit();
  }
  stopWatching(*w);
  delete w;
}

namespace {

// What must be reached from outside the dialogue's own calls: from a signal
// handler, the terminal's settings to put back; from Xlib's report of a lost
// display, the window whose page is kept and the command's name.
struct HeldTerminal {
  bool held = false;
  termios saved{};
};
HeldTerminal heldTerminal;
ChartWindow* windowOfSession = nullptr;
std::string sessionCommand;

void releaseTerminal() {
  if (!heldTerminal.held) return;
  // Keys typed into the terminal meanwhile go with the settings' return
  // (TCSAFLUSH), so that none reaches the shell.
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &heldTerminal.saved);
  heldTerminal.held = false;
}

constexpr int kReleasingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The terminal put back, then the signal's own effect.
extern "C" void releaseAndRaise(int signal) {
  if (heldTerminal.held) tcsetattr(STDIN_FILENO, TCSAFLUSH, &heldTerminal.saved);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// While the answers are typed into the window, the terminal echoes nothing and
// keeps what is typed into it from the shell; told so once.
void holdTerminal() {
  termios settings{};
  if (tcgetattr(STDIN_FILENO, &settings) != 0) return;
  heldTerminal.saved = settings;
  heldTerminal.held = true;
  for (int signal : kReleasingSignals) std::signal(signal, releaseAndRaise);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  std::cerr << sessionCommand
            << ": the answers go to the chart window; keys typed here are not taken\n";
}

// Xlib's report of a lost display connection, after which no call to the
// display may be made and the program must end: the page shown last is kept
// as the picture file, the screen's open line ended, the terminal put back.
using XIOErrorHandler = int (*)(void*);
extern "C" int displayLost(void*) {
  releaseTerminal();
  ChartWindow* w = windowOfSession;
  std::string kept;
  if (w && w->consoleText && w->console) {
    const std::string path = w->display ? w->display->picturePath : "ZOLTRANE.PNG";
    try {
      writePictureFile(path, encodePicture(shownPage(*w)));
      kept = "; the last page is in " + path;
    } catch (const PictureError& e) {
      kept = std::string("; ") + e.what();
    }
    if (w->console->column() > 0) std::cout << '\n';
  }
  std::cout.flush();
  std::cerr << sessionCommand
            << (displayStalled ? ": the display does not answer" : ": the connection to the display was lost")
            << kept << "; session ended" << std::endl;
  _exit(1);
}

// Xlib's report of an error of a request, in the place of its own (which
// prints the raw error and ends the program): the window destroyed by someone
// else (its requests then fail) ends the session as a closed window does;
// other errors of the display change nothing the program relies on.
extern "C" int displayError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) windowDestroyed = true;
  return 0;
}

// The report above put in the place of Xlib's own (which prints its message
// and ends the program without the page), where the display is X's.
// The same for the errors of requests; and the watch on the display's
// connection started.
void reportLostDisplay(ChartWindow& w) {
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(displayLost);
  using ErrorHandler = int (*)(Display*, XErrorEvent*);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) set(displayError);
  using ConnectionNumber = int (*)(Display*);
  auto connectionOf = reinterpret_cast<ConnectionNumber>(dlsym(xlib, "XConnectionNumber"));
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (connectionOf && w.sdl.GetWindowWMInfo(w.window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11) {
    w.xDisplay = info.info.x11.display;
    w.xSync = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XSync"));
    w.connection = connectionOf(info.info.x11.display);
    if (w.connection >= 0) w.watch = std::thread(watchDisplay, &w);
  }
  dlclose(xlib);
}

}  // namespace

ChartWindowHandle openChartWindow(WindowReplies replies, std::string& why) {
  // Only the displays named in the environment: never a stand-in without a
  // screen, nor the console's own graphics.
  std::string drivers;
  if (isSet(std::getenv("DISPLAY"))) drivers = "x11";
  if (isSet(std::getenv("WAYLAND_DISPLAY"))) drivers += drivers.empty() ? "wayland" : ",wayland";
  if (drivers.empty()) {
    why = "no display is named";
    return nullptr;
  }
  // An X server that takes the connection and never answers would hold the
  // open for ever: it is asked first, for a few seconds.
  if (isSet(std::getenv("DISPLAY")) &&
      probeXDisplay(std::getenv("DISPLAY"), kDisplayPatienceMs) == DisplayAnswer::Silent) {
    if (!isSet(std::getenv("WAYLAND_DISPLAY"))) {
      why = "the display " + std::string(std::getenv("DISPLAY")) + " does not answer";
      return nullptr;
    }
    drivers = "wayland";
  }
  Sdl sdl;
  if (!loadSdl(sdl, why)) return nullptr;
  // Ctrl-C and the other signals keep their usual effect; the chart does not
  // keep the screen saver away; the picture is scaled pixel by pixel and put
  // on the window by the display's own means (a still page needs no OpenGL,
  // and so none is loaded).
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl.SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdl.SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (sdl.Init(SDL_INIT_VIDEO) != 0) {
    why = sdl.GetError();
    sdl.Quit();
    return nullptr;
  }
  ChartWindowHandle w(new ChartWindow(sdl, replies));
  const DisplayCall call(*w);
  // The largest whole multiple of the picture that fits comfortably on the
  // display the window opens on.
  SDL_Rect usable{0, 0, kPictureWidth, kPictureHeight};
  if (sdl.GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kPictureWidth, kPictureHeight};
  const int scale = chartWindowScale(usable.w, usable.h);
  w->window = sdl.CreateWindow("ZOLTRANE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kPictureWidth * scale, kPictureHeight * scale,
                               SDL_WINDOW_RESIZABLE);
  if (w->window) {
    sdl.SetWindowMinimumSize(w->window, kPictureWidth, kPictureHeight);
    w->renderer = sdl.CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (w->renderer) {
    // Resized, the window shows the picture at the largest whole multiple
    // that fits, centred on black.
    sdl.RenderSetLogicalSize(w->renderer, kPictureWidth, kPictureHeight);
    sdl.RenderSetIntegerScale(w->renderer, SDL_TRUE);
    w->texture = sdl.CreateTexture(w->renderer, SDL_PIXELFORMAT_RGB24,
                                   SDL_TEXTUREACCESS_STREAMING, kPictureWidth, kPictureHeight);
  }
  if (!w->texture) {
    why = sdl.GetError();
    return nullptr;
  }
  if (drivers != "wayland" && isSet(std::getenv("DISPLAY"))) reportLostDisplay(*w);
  if (replies == WindowReplies::Keyboard)
    sdl.StartTextInput();
  else
    sdl.StopTextInput();
  return w;
}

int zoltraneWindowSession(ChartWindow& window, Console& frame, const std::string& invoked,
                          Ephemeris ephemeris) {
  Console console(window.input, frame.out(), false);
  ConsoleText text;
  console.setObserver(&text);
  ChartDisplay display(console);
  display.warnings = &std::cerr;
  window.display = &display;
  window.consoleText = &text;
  window.console = &console;
  windowOfSession = &window;
  sessionCommand = invoked;
  if (window.replies == WindowReplies::Keyboard) holdTerminal();
  // The window shows nothing of this session once it is over, and the
  // terminal is the shell's again.
  struct Forget {
    ChartWindow& w;
    ~Forget() {
      releaseTerminal();
      windowOfSession = nullptr;
      w.display = nullptr;
      w.consoleText = nullptr;
      w.console = nullptr;
    }
  } forget{window};
  try {
    return runZoltraneSession(display, ephemeris);
  } catch (const InputEnded&) {
    if (console.column() > 0) console.endLine();
    if (!window.closed) {
      console.out().flush();
      throw;
    }
    // Closing the window is the navigator's way to end the session.
    console.out() << "WINDOW CLOSED\n";
    console.out().flush();
    return 0;
  } catch (...) {
    if (console.column() > 0) console.endLine();
    console.out().flush();
    throw;
  }
}

}  // namespace nav
