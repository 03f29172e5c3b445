// <charconv> with its floating-point conversions. The browser toolchain's standard library has only
// the integer ones; there the float and double forms are added with the standard's contract: the
// shortest text that reads back to the same value (fixed or scientific, whichever is shorter), and
// parsing with no leading blank, no '+' and no hexadecimal.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

// Built on every platform (the tests hold them to the standard library's where it has its own).
namespace zn::detail {

template <class T>
T ReadFloat(const char* s, char** end) {
  if constexpr (sizeof(T) == sizeof(float)) return std::strtof(s, end);
  else return std::strtod(s, end);
}

template <class T>
std::to_chars_result ShortestFloat(char* first, char* last, T v) {
  constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
  char sci[64], fixed[400];
  const char* best = nullptr;
  if (std::isnan(v)) best = std::signbit(v) ? "-nan" : "nan";
  else if (std::isinf(v)) best = v < 0 ? "-inf" : "inf";
  else {
    int digits = 1;
    for (; digits < kMaxDigits; ++digits) {
      std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(v));
      if (ReadFloat<T>(sci, nullptr) == v) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(v));
    int exponent = std::atoi(std::strchr(sci, 'e') + 1);
    int decimals = digits - 1 - exponent;
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals > 0 ? decimals : 0, double(v));
    best = std::strlen(fixed) <= std::strlen(sci) ? fixed : sci;
  }
  size_t n = std::strlen(best);
  if (n > size_t(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, best, n);
  return {first + n, std::errc()};
}

template <class T>
std::from_chars_result ParseFloat(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {  // no hexadecimal: only the 0 is a number
    value = p == first ? T(0) : -T(0);
    return {p + 1, std::errc()};
  }
  if (p == last || *p == '+' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  T v = ReadFloat<T>(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = v;
  return {stop, std::errc()};
}

}  // namespace zn::detail

#if !defined(__cpp_lib_to_chars)
namespace std {
inline to_chars_result to_chars(char* first, char* last, float v) { return zn::detail::ShortestFloat(first, last, v); }
inline to_chars_result to_chars(char* first, char* last, double v) { return zn::detail::ShortestFloat(first, last, v); }
inline from_chars_result from_chars(const char* first, const char* last, float& v) {
  return zn::detail::ParseFloat(first, last, v);
}
inline from_chars_result from_chars(const char* first, const char* last, double& v) {
  return zn::detail::ParseFloat(first, last, v);
}
}  // namespace std
#endif
