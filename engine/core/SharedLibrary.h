// Libraries only some runs need (sound, HTTP) are opened on first use instead of at start-up, so a
// short run does not pay for loading and relocating them and everything they pull in.
#pragma once

#include <initializer_list>

namespace zn {

// Opens the first of `names` that loads (kept open for the process); null when none does.
void* OpenSharedLibrary(std::initializer_list<const char*> names);
// The address of `symbol` in `library`, or null.
void* SharedLibrarySymbol(void* library, const char* symbol);

// Fills a function pointer of the library's own type; false when the symbol is missing.
template <class Fn>
bool BindSymbol(void* library, const char* symbol, Fn& fn) {
  fn = reinterpret_cast<Fn>(SharedLibrarySymbol(library, symbol));
  return fn != nullptr;
}

}  // namespace zn
