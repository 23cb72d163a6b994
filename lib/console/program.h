// The frame of each program's main: the command line (-h/--help, --version,
// the program's own flags, or nothing), the real terminal wired to a Console,
// the session run, and the ways a run can end abnormally reported on
// standard error (input ended while a question waited: status 1; the star file
// failed: status 2; memory ran out: status 3).
//
// The command line follows one convention in the four programs:
// - -h or --help and --version print to standard output and end with status 0,
//   in any order with the program's own flags (the first of them given is
//   done); when standard output cannot be written, a message on standard error
//   and status 1;
// - anything else is refused on standard error, with "Try 'COMMAND --help' for
//   more information.", status 2 and no dialogue;
// - every message on standard error begins with the command's name as it was
//   invoked (the last part of argv[0]).
#pragma once
#include <string>
#include <vector>

namespace nav {

class Console;

// A flag that changes how a program's session runs, not what it asks
// ("--no-window").
struct ProgramFlag {
  std::string flag;
  std::string help;  // its line in --help, under 60 characters
  std::string value = {};  // the name of the value it takes ("FILE"), the next
                           // argument; empty for a flag that takes none
};

// What a program says of itself on its command line.
struct ProgramInfo {
  std::string name;     // as the dialogue shows it: "TALVORIN"
  std::string command;  // the installed command, named by --version and by
                        // --help for its manual page: "talvorin"
  std::string summary;  // what the program does, one paragraph of lines under
                        // 80 characters, each ended by a newline
  std::vector<ProgramFlag> flags = {};  // most programs take none
};

enum class CommandLineRequest { Session, Help, Version, Refused };

CommandLineRequest readCommandLine(const ProgramInfo& info, int argc, const char* const* argv);

// The name the program was started by: the last part of argv[0], with control
// characters shown as '?'; the installed command when argv[0] gives none.
std::string invokedName(const ProgramInfo& info, int argc, const char* const* argv);

// The texts, for the command `invoked`.
std::string helpText(const ProgramInfo& info, const std::string& invoked);
std::string versionText(const ProgramInfo& info);
// One line naming every option, ended by a newline.
std::string usageLine(const ProgramInfo& info, const std::string& invoked);

// What a session is told of its run: the command's name as invoked (for its
// own messages on standard error) and the flags given.
struct ProgramRun {
  std::string invoked;
  std::vector<std::string> flags;
};

// The flag of the precise (almanac-grade) ephemeris, and the line that
// follows a program's banner when it is in use.
inline const ProgramFlag kPreciseFlag{"--precise", "almanac-grade ephemeris (also NAV_PRECISE=1)"};
inline constexpr const char* kPreciseBannerLine =
    "PRECISE EPHEMERIS IN USE: ALMANAC-GRADE PLACES TO 0.1'";

// Whether the run asks for the precise ephemeris: --precise given, or the
// environment's NAV_PRECISE (its value, or null when unset) is "1".
bool preciseWanted(const ProgramRun& run, const char* navPrecise);

// Among a run's arguments: whether a flag is given, and the value given
// after an option that takes one ("" when none). The value of such an option
// (--log, --reduce, --gpx, --sheet) is never taken for a flag.
bool flagGiven(const std::vector<std::string>& arguments, std::string_view flag);
std::string flagValue(const std::vector<std::string>& arguments, std::string_view option);

// The whole of main: the command line, then the session on the terminal.
int runProgram(const ProgramInfo& info, int argc, char** argv, int (*session)(Console&));
// The same for a program that wants to know its run (flags, invoked name).
int runProgram(const ProgramInfo& info, int argc, char** argv,
               int (*session)(Console&, const ProgramRun& run));

}  // namespace nav
