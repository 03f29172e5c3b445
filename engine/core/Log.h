// Engine log: levels, to standard error and optionally to a file.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace zn {

enum class LogLevel { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, None = 5 };

class Debug {
 public:
  template <class... A> static void Log(const A&... a) { Write(LogLevel::Info, Concat(a...)); }
  template <class... A> static void LogVerbose(const A&... a) { Write(LogLevel::Verbose, Concat(a...)); }
  template <class... A> static void LogWarning(const A&... a) { Write(LogLevel::Warning, Concat(a...)); }
  template <class... A> static void LogError(const A&... a) { Write(LogLevel::Error, Concat(a...)); }

  static void Write(LogLevel level, const std::string& message);
  static void SetMinLevel(LogLevel level);
  static LogLevel minLevel();
  // Also append every line to this file (empty path turns it off).
  static void SetLogFile(const std::string& path);
  // Errors written since start (the monkey test fails on any).
  static int errorCount();
  static void ResetCounts();
  // Observes every line (tests); returns the previous observer.
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static Sink SetSink(Sink sink);

  template <class... A>
  static std::string Concat(const A&... a) {
    if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<A, std::string> && ...)) {
      return std::string(a...);
    } else {
      std::ostringstream s;
      s.imbue(std::locale::classic());
      (s << ... << a);
      return s.str();
    }
  }
};

}  // namespace zn
