// Whether the X display a window would open on answers at all. Xlib waits
// without end for a server that takes the connection and never replies (a
// stopped server, a stalled remote link, a socket that only accepts); the
// chart window asks first, with a bounded wait, and goes without the window
// when no answer comes.
#pragma once
#include <string>

namespace nav {

enum class DisplayAnswer {
  Answered,     // the server replied to the connection setup (whatever it said)
  Silent,       // connected, or connecting, but no reply within the time
  Unreachable,  // nothing to connect to, or a name not understood: the
                // toolkit's own open reports it at once
};

// Connects to the X display named as DISPLAY names it (":7", ":7.0",
// "unix:7", "host:7", "tcp/host:7") and sends the setup that opens every X
// connection; waits at most `patienceMs` in all for the server's first reply
// byte. A local display is tried at its socket in /tmp/.X11-unix, then at the
// same name in the abstract namespace.
DisplayAnswer probeXDisplay(const std::string& display, int patienceMs);

// [ms] of the monotonic clock, for the display's waits and the window's watch.
long monotonicMs();

}  // namespace nav
