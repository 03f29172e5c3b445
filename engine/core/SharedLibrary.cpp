/*
 * Wraps dlopen and dlsym so that callers can try several library names and treat a missing library
 * or symbol as null.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace zn {

void* OpenSharedLibrary(std::initializer_list<const char*> names) {
  const char* why = nullptr;
  for (const char* name : names) {
    if (void* lib = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return lib;
    // Only the last failure's reason survives, while the warning shows the first name.
    why = dlerror();
  }
  Debug::LogWarning("cannot load ", names.size() ? *names.begin() : "?", ": ", why ? why : "no name given");
  return nullptr;
}

void* SharedLibrarySymbol(void* library, const char* symbol) { return library ? dlsym(library, symbol) : nullptr; }

}  // namespace zn
