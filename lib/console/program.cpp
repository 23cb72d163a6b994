#include "program.h"

#include <iostream>
#include <stdexcept>

#include <unistd.h>

#include "console.h"

namespace nav {

int runProgram(const std::string& programName, int (*session)(Console&)) {
  const bool terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  Console console(std::cin, std::cout, terminal);
  try {
    int status = session(console);
    std::cout.flush();
    return status;
  } catch (const InputEnded&) {
    std::cout.flush();
    std::cerr << programName << ": input ended while a reply was awaited; session ended\n";
    return 1;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << programName << ": " << e.what() << "; session ended\n";
    return 2;
  }
}

}  // namespace nav
