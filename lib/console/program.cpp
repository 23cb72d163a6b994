#include "program.h"

#include <cctype>
#include <iostream>
#include <stdexcept>
#include <string_view>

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

// Why the command line was refused, on one line whatever the argument holds.
std::string refusal(int argc, const char* const* argv) {
  if (argc > 2) return "too many arguments";
  std::string argument = argv[1];
  for (char& ch : argument) {
    if (std::iscntrl(static_cast<unsigned char>(ch))) ch = '?';
  }
  return "unknown argument '" + argument + "'";
}

}  // namespace

CommandLineRequest readCommandLine(int argc, const char* const* argv) {
  if (argc <= 1) return CommandLineRequest::Session;
  if (argc > 2) return CommandLineRequest::Refused;
  const std::string_view argument = argv[1];
  if (argument == "--help") return CommandLineRequest::Help;
  if (argument == "--version") return CommandLineRequest::Version;
  return CommandLineRequest::Refused;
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
  return usageLine(info) + "\n" + info.summary + "\n" +
         "Started without arguments, " + info.name +
         " asks its questions one at a time and\n"
         "repeats each until it gets an acceptable answer. Answers may be piped in\n"
         "from a file, one per line. The scratch file STAR2000 is kept in the current\n"
         "directory.\n"
         "\n"
         "  --help     show this text and end\n"
         "  --version  show the version and end\n"
         "\n"
         "Exit status: 0 after the confirmed end of the session; 1 when the input\n"
         "ends while a question waits; 2 when STAR2000 fails or for a bad argument.\n"
         "More in the manual page: man " +
         command + "\n";
}

std::string versionText(const ProgramInfo& info) {
  return commandName(info) + " (" + std::string(kPackageName) + ") " + NAV_VERSION + "\n";
}

int runProgram(const ProgramInfo& info, int argc, char** argv, int (*session)(Console&)) {
  switch (readCommandLine(argc, argv)) {
    case CommandLineRequest::Session:
      return runProgram(info.name, session);
    case CommandLineRequest::Help:
      std::cout << helpText(info) << std::flush;
      return 0;
    case CommandLineRequest::Version:
      std::cout << versionText(info) << std::flush;
      return 0;
    case CommandLineRequest::Refused:
      break;
  }
  std::cerr << commandName(info) << ": " << refusal(argc, argv) << "; " << usageLine(info)
            << std::flush;
  return 2;
}

namespace {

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

}  // namespace

int runProgram(const std::string& programName, int (*session)(Console&)) {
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
  } catch (const std::exception& e) {
    endScreenLine(console);
    std::cerr << programName << ": " << e.what() << "; session ended\n";
    return checkedStatus(programName, 2);
  }
}

}  // namespace nav
