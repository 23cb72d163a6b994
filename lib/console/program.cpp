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
#include <csignal>
#include <cstring>

#include "console.h"
#include "star_file.h"

#ifndef NAV_VERSION
#error "NAV_VERSION (the suite's version) is defined by cmake/install.cmake"
#endif

namespace nav {

namespace {

constexpr std::string_view kPackageName = "celestial-navigation";

const ProgramFlag* programFlag(const ProgramInfo& info, std::string_view argument) {
  for (const ProgramFlag& f : info.flags)
    if (argument == f.flag) return &f;
  return nullptr;
}

bool isProgramFlag(const ProgramInfo& info, std::string_view argument) {
  return programFlag(info, argument) != nullptr;
}

// An option that takes a value and is the last argument: it has none.
bool lacksValue(const ProgramInfo& info, int i, int argc, const char* const* argv) {
  const ProgramFlag* f = programFlag(info, argv[i]);
  return f != nullptr && !f->value.empty() && i + 1 >= argc;
}

// The arguments from i on that an option's value takes (0 or 1).
int valueArguments(const ProgramInfo& info, const char* argument) {
  const ProgramFlag* f = programFlag(info, argument);
  return f != nullptr && !f->value.empty() ? 1 : 0;
}

bool isHelp(std::string_view argument) { return argument == "-h" || argument == "--help"; }

// An argument as a message shows it, on one line whatever it holds.
std::string shown(std::string_view argument) {
  std::string text(argument);
  for (char& ch : text)
    if (std::iscntrl(static_cast<unsigned char>(ch))) ch = '?';
  return text;
}

// Why the command line was refused: its first argument that is neither an
// option of the program nor -h, --help or --version.
std::string refusal(const ProgramInfo& info, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (lacksValue(info, i, argc, argv))
      return "option '" + shown(argument) + "' needs a value";
    if (isProgramFlag(info, argument)) {
      i += valueArguments(info, argv[i]);
      continue;
    }
    if (isHelp(argument) || argument == "--version") continue;
    if (argument.size() > 1 && argument[0] == '-')
      return "unknown option '" + shown(argument) + "'";
    return "unexpected argument '" + shown(argument) + "'";
  }
  return "unexpected arguments";
}

}  // namespace

CommandLineRequest readCommandLine(const ProgramInfo& info, int argc, const char* const* argv) {
  CommandLineRequest request = CommandLineRequest::Session;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (isHelp(argument)) {
      if (request == CommandLineRequest::Session) request = CommandLineRequest::Help;
    } else if (argument == "--version") {
      if (request == CommandLineRequest::Session) request = CommandLineRequest::Version;
    } else if (!isProgramFlag(info, argument) || lacksValue(info, i, argc, argv)) {
      return CommandLineRequest::Refused;
    } else {
      i += valueArguments(info, argv[i]);
    }
  }
  return request;
}

std::string invokedName(const ProgramInfo& info, int argc, const char* const* argv) {
  if (argc < 1 || argv[0] == nullptr) return info.command;
  std::string_view path = argv[0];
  const std::size_t slash = path.find_last_of('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path.empty() ? info.command : shown(path);
}

std::string usageLine(const ProgramInfo& info, const std::string& invoked) {
  // Options that would run past 79 columns go on to lines of their own,
  // indented under the first.
  std::string text = "usage: " + invoked, line = text;
  const std::string indent(line.size() < 40 ? line.size() : 7, ' ');
  auto add = [&](const std::string& option) {
    if (line.size() + 1 + option.size() > 79) {
      text += "\n" + indent;
      line = indent;
    }
    text += " " + option;
    line += " " + option;
  };
  for (const ProgramFlag& f : info.flags) add("[" + f.flag + (f.value.empty() ? "" : " " + f.value) + "]");
  add("[-h | --help]");
  add("[--version]");
  return text + "\n";
}

std::string helpText(const ProgramInfo& info, const std::string& invoked) {
  // One line per option, the texts in one column.
  std::size_t width = std::string_view("-h, --help").size();
  auto named = [](const ProgramFlag& f) { return f.value.empty() ? f.flag : f.flag + " " + f.value; };
  for (const ProgramFlag& f : info.flags) width = std::max(width, named(f).size());
  auto option = [width](const std::string& name, const std::string& text) {
    return "  " + name + std::string(width + 2 - name.size(), ' ') + text + "\n";
  };
  std::string options;
  for (const ProgramFlag& f : info.flags) options += option(named(f), f.help);
  return usageLine(info, invoked) + "\n" + info.summary + "\n" +
         "Started without arguments, " + info.name +
         " asks its questions one at a time and\n"
         "repeats each until it gets an acceptable answer. Answers may be piped in\n"
         "from a file, one per line. The scratch file STAR2000 is kept in the current\n"
         "directory.\n"
         "\n" +
         options + option("-h, --help", "show this text and end") +
         option("--version", "show the version and the licence and end") +
         "\n"
         "Exit status: 0 after the confirmed end of the session; 1 when the input\n"
         "ends while a question waits; 2 when STAR2000 fails or for a bad argument;\n"
         "3 when memory runs out.\n"
         "More in the manual page: man " +
         info.command + "\n";
}

std::string versionText(const ProgramInfo& info) {
  return info.command + " (" + std::string(kPackageName) + ") " + NAV_VERSION +
         "\n"
         "Copyright (c) 2026 The celestial-navigation authors.\n"
         "MIT licence: free to use, copy, change and pass on, with no warranty.\n";
}

namespace {

// A text for standard output (help or version): status 0, or 1 with the reason
// on standard error when it could not be written.
int printed(const std::string& invoked, const std::string& text) {
  errno = 0;
  std::cout << text << std::flush;
  if (std::cout.good()) return 0;
  const int reason = errno;
  std::cerr << invoked << ": cannot write to standard output"
            << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
  return 1;
}

// The command line read, and what it asks for done; a session runs through
// `start`, given the run.
template <typename Start>
int runCommandLine(const ProgramInfo& info, int argc, char** argv, Start start) {
  // A write past the file-size limit fails with EFBIG and is reported as a
  // full disk is, instead of ending the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string invoked = invokedName(info, argc, argv);
  switch (readCommandLine(info, argc, argv)) {
    case CommandLineRequest::Session:
      return start(ProgramRun{invoked, std::vector<std::string>(argv + std::min(argc, 1), argv + argc)});
    case CommandLineRequest::Help:
      return printed(invoked, helpText(info, invoked));
    case CommandLineRequest::Version:
      return printed(invoked, versionText(info));
    case CommandLineRequest::Refused:
      break;
  }
  std::cerr << invoked << ": " << refusal(info, argc, argv) << "\n"
            << "Try '" << invoked << " --help' for more information.\n"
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

// Standard output's stream with the reason of its first failed write kept:
// the stream itself only says that it failed, and by the session's end the
// system's reason is long gone.
class ReasonKeepingOutput final : public std::streambuf {
 public:
  explicit ReasonKeepingOutput(std::ostream& stream) : stream_(stream), to_(stream.rdbuf()) {
    stream_.rdbuf(this);
  }
  ~ReasonKeepingOutput() override { stream_.rdbuf(to_); }
  ReasonKeepingOutput(const ReasonKeepingOutput&) = delete;
  ReasonKeepingOutput& operator=(const ReasonKeepingOutput&) = delete;
  int reason() const { return reason_; }

 protected:
  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    errno = 0;
    const int_type put = to_->sputc(traits_type::to_char_type(ch));
    if (traits_type::eq_int_type(put, traits_type::eof())) keep();
    return put;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    errno = 0;
    const std::streamsize put = to_->sputn(text, count);
    if (put < count) keep();
    return put;
  }
  int sync() override {
    errno = 0;
    const int synced = to_->pubsync();
    if (synced != 0) keep();
    return synced;
  }

 private:
  void keep() {
    if (reason_ == 0) reason_ = errno;
  }
  std::ostream& stream_;
  std::streambuf* to_;
  int reason_ = 0;
};

ReasonKeepingOutput* screenOutput = nullptr;

// The status of a run whose screen was written: a failed write to standard
// output (a full disk, a closed descriptor) is no success, whatever the
// session returned.
int checkedStatus(const std::string& programName, int status) {
  errno = 0;
  std::cout.flush();
  if (std::cout.good()) return status;
  int reason = errno;
  if (screenOutput && screenOutput->reason() != 0) reason = screenOutput->reason();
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

// The command's name for the messages given outside the session's calls.
std::string commandOfRun;

// Said once when STAR2000's lock is kept by another program past the run's
// patience: the stars then come from the program's own catalogue.
void sayStarFileBusy(const std::string& path) {
  std::cout.flush();
  std::cerr << commandOfRun << ": " << path
            << " is locked by another program; the stars are taken from the built-in catalogue\n";
}

// The session on the terminal, with the program's reports of an abnormal end.
template <typename Session>
int runOnTerminal(const std::string& programName, Session session) {
  if (!standardDescriptorsOpen(programName)) return 2;
  commandOfRun = programName;
  setStarFileBusyNotice(sayStarFileBusy);
  ReasonKeepingOutput output(std::cout);
  screenOutput = &output;
  struct Forget {
    ~Forget() { screenOutput = nullptr; }
  } forget;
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

namespace {

// The options of the programs that take a value after them.
bool takesValue(std::string_view argument) {
  return argument == "--log" || argument == "--reduce" || argument == "--gpx" ||
         argument == "--sheet";
}

}  // namespace

bool flagGiven(const std::vector<std::string>& arguments, std::string_view flag) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == flag) return true;
    if (takesValue(arguments[i])) ++i;
  }
  return false;
}

std::string flagValue(const std::vector<std::string>& arguments, std::string_view option) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == option) return arguments[i + 1];
    if (takesValue(arguments[i])) ++i;
  }
  return "";
}

bool preciseWanted(const ProgramRun& run, const char* navPrecise) {
  if (navPrecise != nullptr && std::string_view(navPrecise) == "1") return true;
  return flagGiven(run.flags, kPreciseFlag.flag);
}

int runProgram(const ProgramInfo& info, int argc, char** argv, int (*session)(Console&)) {
  return runCommandLine(info, argc, argv, [&](const ProgramRun& run) {
    return runOnTerminal(run.invoked, session);
  });
}

int runProgram(const ProgramInfo& info, int argc, char** argv,
               int (*session)(Console&, const ProgramRun& run)) {
  return runCommandLine(info, argc, argv, [&](const ProgramRun& run) {
    return runOnTerminal(run.invoked, [&](Console& console) { return session(console, run); });
  });
}

}  // namespace nav
