// The frame of each program's main: the command line (--help, --version, the
// program's own flags, or nothing), the real terminal wired to a Console, the
// session run, and the ways a run can end abnormally reported on standard
// error (input ended while a question waited: status 1; the star file failed:
// status 2; memory ran out: status 3).
#pragma once
#include <string>
#include <vector>

namespace nav {

class Console;

// A flag that changes how a program's session runs, not what it asks
// ("--no-window").
struct ProgramFlag {
  std::string flag;
  std::string help;  // its line in --help, under 66 characters
};

// What a program says of itself on its command line.
struct ProgramInfo {
  std::string name;     // as the dialogue shows it: "TALVORIN"
  std::string summary;  // what the program does, one paragraph of lines under
                        // 80 characters, each ended by a newline
  std::vector<ProgramFlag> flags = {};  // most programs take none
};

// What the command line asks for. Started without arguments, or with nothing
// but the program's own flags, a program runs its session; --help and
// --version, alone, print to standard output and end with status 0; anything
// else is refused with a one-line usage message and status 2.
enum class CommandLineRequest { Session, Help, Version, Refused };

CommandLineRequest readCommandLine(int argc, const char* const* argv);
CommandLineRequest readCommandLine(const ProgramInfo& info, int argc, const char* const* argv);

// The command that starts the program: its name in lower case ("talvorin").
std::string commandName(const ProgramInfo& info);
std::string helpText(const ProgramInfo& info);
std::string versionText(const ProgramInfo& info);
// One line, ended by a newline.
std::string usageLine(const ProgramInfo& info);

// The whole of main: the command line, then the session on the terminal.
int runProgram(const ProgramInfo& info, int argc, char** argv, int (*session)(Console&));
// The same for a program with flags: the session is told the flags given.
int runProgram(const ProgramInfo& info, int argc, char** argv,
               int (*session)(Console&, const std::vector<std::string>& flags));

}  // namespace nav
