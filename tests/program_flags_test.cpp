// The command line of a program with flags of its own: they start the session,
// alone or together, while --help and --version stand alone, and --help lists
// them. A program without flags refuses them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program.h"

namespace nav {
namespace {

CommandLineRequest read(const ProgramInfo& info, std::vector<std::string> args) {
  args.insert(args.begin(), "program");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  return readCommandLine(info, static_cast<int>(argv.size()), argv.data());
}

TEST(ProgramFlags, AcceptedForTheSessionOnly) {
  const ProgramInfo withFlag{"CHART", "CHART draws.\n", {{"--no-window", "no window"}}};
  const ProgramInfo plain{"PLAIN", "PLAIN asks.\n"};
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
      {withFlag, {"--version"}, CommandLineRequest::Version},
      {withFlag, {"--no-window", "--help"}, CommandLineRequest::Refused},
      {withFlag, {"--help", "--no-window"}, CommandLineRequest::Refused},
      {withFlag, {"--no-windows"}, CommandLineRequest::Refused},
      {withFlag, {"--no-window", ""}, CommandLineRequest::Refused},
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

TEST(ProgramFlags, ListedInTheHelpInOneColumn) {
  const ProgramInfo info{"CHART", "CHART draws.\n", {{"--no-window", "no chart window"}}};
  const std::string help = helpText(info);
  EXPECT_NE(help.find("\n  --no-window  no chart window\n"
                      "  --help       show this text and end\n"
                      "  --version    show the version and end\n"),
            std::string::npos)
      << help;
  // Without flags the options read as they always have.
  EXPECT_NE(helpText(ProgramInfo{"PLAIN", "PLAIN asks.\n"})
                .find("\n  --help     show this text and end\n"
                      "  --version  show the version and end\n"),
            std::string::npos);
}

}  // namespace
}  // namespace nav
