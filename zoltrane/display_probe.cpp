/*
 * Finds out whether an X display replies before a deadline, without reading the reply. The display
 * name is split into protocol, host and number, which decide between a local socket and a network
 * one; either way an address goes through the same connect, send and wait. One absolute deadline
 * is set at the start and shared by the waits, so a second address gets what the first left over.
 */
#include "display_probe.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace nav {

long monotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

namespace {

// Waits for the event until the deadline; true when it came.
bool awaited(int fd, short event, long deadlineMs) {
  for (;;) {
    const long left = deadlineMs - monotonicMs();  // [ms]
    // Also keeps a negative timeout from poll, which would wait without end. The time left is
    // worked out anew on each turn, so a signal does not restart the patience.
    if (left <= 0) return false;
    pollfd p{fd, event, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    // Errors and hang-ups count as ready too, so true does not mean success.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// Owns the descriptor and closes it on each way out of the probe; a copy would close it twice.
struct Socket {
  int fd;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

DisplayAnswer probeAddress(int family, const sockaddr* address, socklen_t length,
                           long deadlineMs) {
  const Socket s{::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
  if (s.fd < 0) return DisplayAnswer::Unreachable;
  if (::connect(s.fd, address, length) != 0) {
    // A local listener whose queue is full takes no more: it does not answer.
    if (errno == EAGAIN) return DisplayAnswer::Silent;
    if (errno != EINPROGRESS && errno != EINTR) return DisplayAnswer::Unreachable;
    if (!awaited(s.fd, POLLOUT, deadlineMs)) return DisplayAnswer::Silent;
    // A socket turns writable when the connection fails as well; SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
      return DisplayAnswer::Unreachable;
  }
  // The connection setup: little-endian, protocol 11.0, no authorisation
  // (a server that wants one says so, which is an answer too).
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // MSG_NOSIGNAL keeps a closed peer from ending the process with SIGPIPE.
  if (::send(s.fd, setup, sizeof setup, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof setup))
    return DisplayAnswer::Answered;  // closed at once: the open will say why
  return awaited(s.fd, POLLIN, deadlineMs) ? DisplayAnswer::Answered : DisplayAnswer::Silent;
}

DisplayAnswer probeLocal(const std::string& number, long deadlineMs) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  for (const bool abstract : {false, true}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;  // the abstract name starts with a zero byte
    if (path.size() + offset >= sizeof address.sun_path) return DisplayAnswer::Unreachable;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // A path is counted with its terminating zero, an abstract name without one, since each
    // counted byte is part of such a name. For display 0 both come to 18 bytes after the offset of
    // sun_path.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const DisplayAnswer answer =
        probeAddress(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadlineMs);
    if (answer != DisplayAnswer::Unreachable) return answer;
  }
  return DisplayAnswer::Unreachable;
}

DisplayAnswer probeRemote(const std::string& host, int port, long deadlineMs) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
    return DisplayAnswer::Unreachable;
  DisplayAnswer answer = DisplayAnswer::Unreachable;
  // Moves on only from an unreachable address; a silent one ends the search.
  for (const addrinfo* a = found; a && answer == DisplayAnswer::Unreachable; a = a->ai_next)
    answer = probeAddress(a->ai_family, a->ai_addr, a->ai_addrlen, deadlineMs);
  ::freeaddrinfo(found);
  return answer;
}

}  // namespace

DisplayAnswer probeXDisplay(const std::string& display, int patienceMs) {
  const long deadlineMs = monotonicMs() + patienceMs;
  // The last colon is the divider, as the host may hold colons itself. tcp/myhost:1.0 gives
  // protocol tcp, host myhost, number 1 and port 6001.
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos || display.empty() || display[0] == '/')
    return DisplayAnswer::Unreachable;
  std::string host = display.substr(0, colon), protocol;
  if (const std::size_t slash = host.find('/'); slash != std::string::npos) {
    protocol = host.substr(0, slash);
    host.erase(0, slash + 1);
  }
  std::string number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  // At most five digits, so stoi cannot overflow.
  if (number.empty() || number.size() > 5 ||
      number.find_first_not_of("0123456789") != std::string::npos)
    return DisplayAnswer::Unreachable;
  if ((host.empty() || host == "unix") && protocol != "tcp" && protocol != "inet" &&
      protocol != "inet6")
    return probeLocal(number, deadlineMs);
  if (host.empty() || host.back() == ':') return DisplayAnswer::Unreachable;  // DECnet
  return probeRemote(host, 6000 + std::stoi(number), deadlineMs);
}

}  // namespace nav
