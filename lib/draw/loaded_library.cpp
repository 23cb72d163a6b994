/*
 * Wraps dlopen and dlsym so that callers need only opaque pointers and a reason text.
 */
#include "loaded_library.h"

#include <dlfcn.h>

namespace nav {

void* openLoadedLibrary(const char* soname, std::string& why) {
  // RTLD_NOW makes unresolved symbols fail here, with a reason, rather than at a later call.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    why = error ? error : std::string("cannot load ") + soname;
  }
  return library;
}

void* loadedSymbol(void* library, const char* symbol) { return dlsym(library, symbol); }

}  // namespace nav
