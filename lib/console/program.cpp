#include "program.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console.h"

#ifndef NAV_VERSION
#error "NAV_VERSION (the suite's version) is defined by cmake/install.cmake"
#endif

namespace nav {

namespace {

constexpr std::string_view kPackageName = "celestial-navigation";

bool isProgramFlag(const ProgramInfo& info, std::string_view argument) {
  for (const ProgramFlag& f : info.flags)
    if (argument == f.flag) return true;
  return false;
}

// Why the command line was refused, on one line whatever the argument holds:
// the first argument that is no option of the program, else too many options.
std::string refusal(const ProgramInfo& info, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "--version" || isProgramFlag(info, argument)) continue;
    std::string shown(argument);
    for (char& ch : shown) {
      if (std::iscntrl(static_cast<unsigned char>(ch))) ch = '?';
    }
    return "unknown argument '" + shown + "'";
  }
  return "too many arguments";
}

}  // namespace

CommandLineRequest readCommandLine(int argc, const char* const* argv) {
  return readCommandLine(ProgramInfo{}, argc, argv);
}

CommandLineRequest readCommandLine(const ProgramInfo& info, int argc, const char* const* argv) {
  if (argc == 2) {
    const std::string_view argument = argv[1];
    if (argument == "--help") return CommandLineRequest::Help;
    if (argument == "--version") return CommandLineRequest::Version;
  }
  for (int i = 1; i < argc; ++i)
    if (!isProgramFlag(info, argv[i])) return CommandLineRequest::Refused;
  return CommandLineRequest::Session;
}

std::string commandName(const ProgramInfo& info) {
  std::string command = info.name;
  for (char& ch : command) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return command;
}

std::string usageLine(const ProgramInfo& info) {
  return "usage: " + commandName(info) + " [--help | --version]\n";
}

std::string helpText(const ProgramInfo& info) {
  const std::string command = commandName(info);
  // One line per option, the texts in one column.
  std::size_t width = std::string_view("--version").size();
  for (const ProgramFlag& f : info.flags) width = std::max(width, f.flag.size());
  auto option = [width](const std::string& name, const std::string& text) {
    return "  " + name + std::string(width + 2 - name.size(), ' ') + text + "\n";
  };
  std::string options;
  for (const ProgramFlag& f : info.flags) options += option(f.flag, f.help);
  return usageLine(info) + "\n" + info.summary + "\n" +
         "Started without arguments, " + info.name +
         " asks its questions one at a time and\n"
         "repeats each until it gets an acceptable answer. Answers may be piped in\n"
         "from a file, one per line. The scratch file STAR2000 is kept in the current\n"
         "directory.\n"
         "\n" +
         options + option("--help", "show this text and end") +
         option("--version", "show the version and end") +
         "\n"
         "Exit status: 0 after the confirmed end of the session; 1 when the input\n"
         "ends while a question waits; 2 when STAR2000 fails or for a bad argument.\n"
         "More in the manual page: man " +
         command + "\n";
}

std::string versionText(const ProgramInfo& info) {
  return commandName(info) + " (" + std::string(kPackageName) + ") " + NAV_VERSION + "\n";
}

namespace {

// The command line read, and what it asks for done; a session runs through
// `start`, given the flags.
template <typename Start>
int runCommandLine(const ProgramInfo& info, int argc, char** argv, Start start) {
  switch (readCommandLine(info, argc, argv)) {
    case CommandLineRequest::Session:
      return start(std::vector<std::string>(argv + 1, argv + std::max(argc, 1)));
    case CommandLineRequest::Help:
      std::cout << helpText(info) << std::flush;
      return 0;
    case CommandLineRequest::Version:
      std::cout << versionText(info) << std::flush;
      return 0;
    case CommandLineRequest::Refused:
      break;
  }
  std::cerr << commandName(info) << ": " << refusal(info, argc, argv) << "; " << usageLine(info)
            << std::flush;
  return 2;
}

// A standard descriptor that is closed at start would be taken by the next
// file the program opens: STAR2000 would then receive the screen, or be read
// as the replies. Input and error are pointed at /dev/null instead (the input
// then ends at the first question); a closed output is reported, since nothing
// the program computes could be seen.
bool standardDescriptorsOpen(const std::string& programName) {
  for (int fd : {STDIN_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
      if (opened != -1 && opened != fd) {
        dup2(opened, fd);
        close(opened);
      }
    }
  }
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
    std::cerr << programName << ": cannot write to standard output: " << std::strerror(EBADF)
              << "\n";
    return false;
  }
  return true;
}

// The status of a run whose screen was written: a failed write to standard
// output (a full disk, a closed descriptor) is no success, whatever the
// session returned.
int checkedStatus(const std::string& programName, int status) {
  errno = 0;
  std::cout.flush();
  if (std::cout.good()) return status;
  const int reason = errno;
  std::cerr << programName << ": cannot write to standard output"
            << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
  return status == 0 ? 2 : status;
}

// A message on standard error starts on a line of its own on the screen: the
// line the program was writing (a question waiting for its reply) is ended
// first.
void endScreenLine(Console& console) {
  if (console.column() > 0) console.endLine();
  std::cout.flush();
}

// The session on the terminal, with the program's reports of an abnormal end.
template <typename Session>
int runOnTerminal(const std::string& programName, Session session) {
  if (!standardDescriptorsOpen(programName)) return 2;
  const bool terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  Console console(std::cin, std::cout, terminal);
  try {
    const int status = session(console);
    return checkedStatus(programName, status);
  } catch (const InputEnded&) {
    endScreenLine(console);
    std::cerr << programName << ": input ended while a reply was awaited; session ended\n";
    return checkedStatus(programName, 1);
  } catch (const std::bad_alloc&) {
    // Replies are bounded, so only a machine short of memory gets here.
    endScreenLine(console);
    std::cerr << programName << ": out of memory; session ended\n";
    return checkedStatus(programName, 3);
  } catch (const std::exception& e) {
    endScreenLine(console);
    std::cerr << programName << ": " << e.what() << "; session ended\n";
    return checkedStatus(programName, 2);
  }
}

}  // namespace

int runProgram(const ProgramInfo& info, int argc, char** argv, int (*session)(Console&)) {
  return runCommandLine(info, argc, argv, [&](const std::vector<std::string>&) {
    return runOnTerminal(info.name, session);
  });
}

int runProgram(const ProgramInfo& info, int argc, char** argv,
               int (*session)(Console&, const std::vector<std::string>& flags)) {
  return runCommandLine(info, argc, argv, [&](const std::vector<std::string>& flags) {
    return runOnTerminal(info.name, [&](Console& console) { return session(console, flags); });
  });
}

}  // namespace nav
