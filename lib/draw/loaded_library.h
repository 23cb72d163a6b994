#pragma once

#include <string>

namespace nav {

// The optional libraries of the pictures and the chart window (cairo, SDL),
// loaded with dlopen when they are first wanted: the programs link none of
// them, so a run that draws nothing loads nothing of them.

// Loads the library of that soname; null, with the reason in `why`, when it
// cannot. The library stays loaded to the end of the program (unloading it
// would gain nothing and leave the leak checker's reports without names).
void* openLoadedLibrary(const char* soname, std::string& why);

// The symbol's address in a loaded library; null when it has none.
void* loadedSymbol(void* library, const char* symbol);

// Sets `function` to the function of that name in a loaded library; false,
// with the reason in `why`, when the library has none.
template <typename Function>
bool findLoadedFunction(void* library, const char* soname, const char* symbol,
                        Function& function, std::string& why) {
  function = reinterpret_cast<Function>(loadedSymbol(library, symbol));
  if (!function) why = std::string(soname) + " has no " + symbol;
  return function != nullptr;
}

}  // namespace nav
