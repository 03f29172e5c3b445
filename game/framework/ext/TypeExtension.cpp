/*
 * Turns compiler type names into short readable ones. ReadableName demangles the name, and
 * ReadableNameOf strips the scopes and calls itself on the first template argument, whose result
 * fills the format. Further arguments are dropped: "a::Pool<b::Ball, int>" becomes "Pool<Ball>".
 */
#include "game/framework/ext/TypeExtension.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "game/framework/ext/StringExtension.h"

std::string TypeExtension::Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free. On failure
  // the mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && p ? std::string(p.get()) : std::string(mangled);
}

namespace {

// Drops namespace and enclosing-class qualifiers outside any template brackets.
std::string StripScopes(const std::string& s) {
  // Only a "::" at depth 0 counts, so "a::Pool<b::Ball>" keeps the scope inside its brackets.
  int depth = 0;
  size_t lastScope = std::string::npos;
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '<') ++depth;
    else if (s[i] == '>') --depth;
    else if (depth == 0 && s[i] == ':' && s[i + 1] == ':') lastScope = i + 1;
  }
  return lastScope == std::string::npos ? s : s.substr(lastScope + 1);
}

// First template argument of "Name<A, B>" (top level only).
std::string FirstArgument(const std::string& s, size_t open) {
  // The depth count skips nested commas: "Pair<Map<A, B>, C>" gives "Map<A, B>".
  int depth = 0;
  size_t start = open + 1;
  for (size_t i = start; i < s.size(); ++i) {
    char c = s[i];
    if (c == '<') ++depth;
    else if (c == '>') {
      if (depth == 0) return s.substr(start, i - start);
      --depth;
    } else if (c == ',' && depth == 0) {
      return s.substr(start, i - start);
    }
  }
  return s.substr(start);
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::string TypeExtension::ReadableNameOf(const std::string& demangled, const std::string& format) {
  std::string name = StripScopes(Trim(demangled));
  size_t open = name.find('<');
  // A name without brackets ends the recursion.
  if (open == std::string::npos) return name;
  std::string base = name.substr(0, open);
  // An optional value reads as its wrapped type, as a nullable does.
  if (base == "optional") return ReadableNameOf(FirstArgument(name, open), format);
  std::string arg = ReadableNameOf(FirstArgument(name, open), format);
  return base + StringExtension::Format(format, arg);
}

std::string TypeExtension::ReadableName(const std::type_info& type, const std::string& format) {
  return ReadableNameOf(Demangle(type.name()), format);
}
