#include "talvorin_session.h"

#include "console.h"

namespace nav {

int talvorinSession(Console& console) {
  clearScreen(console);
  return 0;
}

}  // namespace nav
