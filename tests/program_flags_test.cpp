// The command line of a program with flags of its own: they start the session,
// alone or together, and go with -h, --help and --version in any order (the
// first of those given is done); --help lists them and the usage line names
// every option. A program without flags refuses them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program.h"

namespace nav {
namespace {

std::vector<const char*> argvOf(const std::vector<std::string>& args) {
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return argv;
}

CommandLineRequest read(const ProgramInfo& info, std::vector<std::string> args) {
  args.insert(args.begin(), "program");
  const std::vector<const char*> argv = argvOf(args);
  return readCommandLine(info, static_cast<int>(argv.size()), argv.data());
}

const ProgramInfo withFlag{"CHART", "chart", "CHART draws.\n", {{"--no-window", "no window"}}};
const ProgramInfo plain{"PLAIN", "plain", "PLAIN asks.\n"};

TEST(ProgramFlags, AcceptedWithHelpAndVersionInAnyOrder) {
  struct Case {
    const ProgramInfo& info;
    std::vector<std::string> args;
    CommandLineRequest want;
  };
  const std::vector<Case> cases = {
      {withFlag, {}, CommandLineRequest::Session},
      {withFlag, {"--no-window"}, CommandLineRequest::Session},
      {withFlag, {"--no-window", "--no-window"}, CommandLineRequest::Session},
      {withFlag, {"--help"}, CommandLineRequest::Help},
      {withFlag, {"-h"}, CommandLineRequest::Help},
      {withFlag, {"--version"}, CommandLineRequest::Version},
      {withFlag, {"--no-window", "--help"}, CommandLineRequest::Help},
      {withFlag, {"--help", "--no-window"}, CommandLineRequest::Help},
      {withFlag, {"--no-window", "--version"}, CommandLineRequest::Version},
      {withFlag, {"--version", "-h"}, CommandLineRequest::Version},
      {withFlag, {"-h", "--version"}, CommandLineRequest::Help},
      {withFlag, {"--no-windows"}, CommandLineRequest::Refused},
      {withFlag, {"--help", "--bad"}, CommandLineRequest::Refused},
      {withFlag, {"--no-window", ""}, CommandLineRequest::Refused},
      {withFlag, {"-H"}, CommandLineRequest::Refused},
      {plain, {"--no-window"}, CommandLineRequest::Refused},
      {plain, {}, CommandLineRequest::Session},
      {plain, {"--help"}, CommandLineRequest::Help},
  };
  for (const Case& c : cases) {
    std::string shown = c.info.name;
    for (const std::string& a : c.args) shown += " '" + a + "'";
    EXPECT_EQ(read(c.info, c.args), c.want) << shown;
  }
}

TEST(ProgramFlags, ListedInTheHelpInOneColumnAndInTheUsageLine) {
  const std::string help = helpText(withFlag, "chart");
  EXPECT_EQ(help.substr(0, help.find('\n') + 1),
            "usage: chart [--no-window] [-h | --help] [--version]\n");
  EXPECT_NE(help.find("\n  --no-window  no window\n"
                      "  -h, --help   show this text and end\n"
                      "  --version    show the version and the licence and end\n"),
            std::string::npos)
      << help;
  EXPECT_EQ(usageLine(plain, "plain"), "usage: plain [-h | --help] [--version]\n");
}

TEST(ProgramFlags, InvokedNameIsTheLastPartOfTheCommand) {
  struct Case {
    std::vector<std::string> argv;
    std::string want;
  };
  const std::vector<Case> cases = {
      {{"/usr/bin/navplanner"}, "navplanner"},
      {{"./planner"}, "planner"},
      {{"talvorin"}, "talvorin"},
      {{"bin/"}, "plain"},  // nothing after the last slash: the installed name
      {{""}, "plain"},
      {{"odd\nname"}, "odd?name"},
  };
  for (const Case& c : cases) {
    const std::vector<const char*> argv = argvOf(c.argv);
    EXPECT_EQ(invokedName(plain, 1, argv.data()), c.want) << c.argv[0];
  }
  EXPECT_EQ(invokedName(plain, 0, nullptr), "plain");
}

// An option that takes a value takes the next argument, whatever it is, and
// is refused as the last argument; the usage line names the value and wraps
// under the command past 79 columns.
TEST(ProgramFlags, OptionsWithAValue) {
  const ProgramInfo withValues{"LOGGER", "logger", "LOGGER logs.\n",
                               {{"--log", "log to FILE", "FILE"}, {"--show", "show"},
                                {"--sheet-of-a-long-name", "sheet", "PREFIX-OF-A-LONG-NAME"}}};
  EXPECT_EQ(read(withValues, {"--log", "a.csv"}), CommandLineRequest::Session);
  EXPECT_EQ(read(withValues, {"--log", "--help"}), CommandLineRequest::Session);
  EXPECT_EQ(read(withValues, {"--log", "a.csv", "--help"}), CommandLineRequest::Help);
  EXPECT_EQ(read(withValues, {"--log"}), CommandLineRequest::Refused);
  EXPECT_EQ(read(withValues, {"--show", "a.csv"}), CommandLineRequest::Refused);
  EXPECT_EQ(usageLine(withValues, "logger"),
            "usage: logger [--log FILE] [--show]\n"
            "              [--sheet-of-a-long-name PREFIX-OF-A-LONG-NAME] [-h | --help]\n"
            "              [--version]\n");
  EXPECT_NE(helpText(withValues, "logger").find("  --log FILE  "), std::string::npos);
}

}  // namespace
}  // namespace nav
