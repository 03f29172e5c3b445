// Readable type names: the simple class name, and for a class template the name without its
// arguments followed by a format filled with the first argument's readable name.
#pragma once

#include <string>
#include <typeinfo>

class TypeExtension {
 public:
  // The demangled name without namespaces, e.g. "MonoPool<Ball>" for format "<{0}>".
  static std::string ReadableName(const std::type_info& type, const std::string& format = "<{0}>");
  template <class T>
  static std::string ReadableName(const std::string& format = "<{0}>") {
    return ReadableName(typeid(T), format);
  }
  // Readable name of a demangled C++ type name (exposed for tests).
  static std::string ReadableNameOf(const std::string& demangled, const std::string& format = "<{0}>");
  static std::string Demangle(const char* mangled);
};

template <class T>
bool IsTypeof(const auto* obj) {
  return dynamic_cast<const T*>(obj) != nullptr;
}
template <class T>
bool IsNotTypeof(const auto* obj) {
  return !IsTypeof<T>(obj);
}
template <class T>
std::string GetTypeName() {
  return TypeExtension::ReadableName<T>();
}
