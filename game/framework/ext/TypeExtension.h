// Readable type names: the simple class name, and for a class template the name without its
// arguments followed by a format filled with the first argument's readable name.
#pragma once

#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Reflection.h"

class TypeExtension {
 public:
  // A primitive, an enumeration, a text or a text builder, looking through std::optional.
  template <class T>
  static constexpr bool IsSimple() {
    using U = std::remove_cv_t<T>;
    if constexpr (IsOptional<U>::value) return IsSimple<typename U::value_type>();
    else
      return std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_same_v<U, std::string> ||
             std::is_same_v<U, std::string_view> || std::is_same_v<U, const char*> ||
             std::is_same_v<U, std::ostringstream> || std::is_same_v<U, std::stringstream>;
  }
  // The demangled name without namespaces, e.g. "MonoPool<Ball>" for format "<{0}>".
  static std::string ReadableName(const std::type_info& type, const std::string& format = "<{0}>");
  template <class T>
  static std::string ReadableName(const std::string& format = "<{0}>") {
    return ReadableName(typeid(T), format);
  }
  // Readable name of a demangled C++ type name (exposed for tests).
  static std::string ReadableNameOf(const std::string& demangled, const std::string& format = "<{0}>");
  static std::string Demangle(const char* mangled);

 private:
  template <class T> struct IsOptional : std::false_type {};
  template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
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
// The object's own class is exactly T (not a class derived from it); false for null.
template <class T>
bool EqualsType(const auto* obj) {
  return obj && typeid(*obj) == typeid(T);
}

// The object as T, or null when it is not one.
template <class T>
T* As(auto* obj) {
  return dynamic_cast<T*>(obj);
}
template <class T>
const T* As(const auto* obj) {
  return dynamic_cast<const T*>(obj);
}

// Absent: a null pointer, an empty reference (a destroyed object reads as empty) or optional.
class ClassExtension {
 public:
  template <class P>
  static bool IsNull(const P& p) { return !p; }
  template <class P>
  static bool IsNotNull(const P& p) { return !IsNull(p); }
};

class EnumExtension {
 public:
  // The value named `text` (as declared with ZN_ENUM_NAMES) or the number of a declared value; else nothing.
  template <class E>
    requires std::is_enum_v<E>
  static std::optional<E> ToEnum(std::string_view text) {
    int v = 0;
    if (zn::EnumTraits<E>::Info().ValueOf(text, v)) return E(v);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !zn::EnumTraits<E>::Info().NameOf(v)) return std::nullopt;
    return E(v);
  }
};
