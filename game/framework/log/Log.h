// Framework logger: leveled lines tagged by their source, to the engine console or the system log.
//   Log::I(this, "Recycle coroutine task [{0}]", name);   Log::W("CsvUtil", "bad row {0}", row);
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "game/framework/ext/StringExtension.h"
#include "game/framework/ext/TypeExtension.h"

// Names a type as a log source (the tag is the type's readable name).
struct LogType {
  const std::type_info* type;
};
template <class T>
LogType TypeOf() {
  return {&typeid(T)};
}

class LogTag {
 public:
  // The tag text for a source, put into `format`.
  template <class S>
  static std::string GetLogTag(const S& obj, const std::string& format) {
    return StringExtension::Format(format, SourceText(obj));
  }

  template <class S>
  static std::string SourceText(const S& obj) {
    using T = std::decay_t<S>;
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
      return "null";
    } else if constexpr (std::is_array_v<S>) {
      return std::string(obj);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      return obj ? std::string(obj) : std::string("null");
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(obj);
    } else if constexpr (std::is_same_v<T, bool>) {
      return obj ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      return *FormatArg(obj).ToString({});
    } else if constexpr (std::is_pointer_v<T>) {
      if (!obj) return "null";
      if constexpr (std::is_polymorphic_v<std::remove_pointer_t<T>>) return TypeExtension::ReadableName(typeid(*obj));
      else return TypeExtension::ReadableName(typeid(std::remove_pointer_t<T>));
    } else {
      return TypeExtension::ReadableName(typeid(obj));
    }
  }
};

class Log {
 public:
  enum class LogLevel { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Assert = 7 };

  static LogLevel logLevel;
  static bool logEngineStack;
  // "{prefix}-[{0}]"; the prefix word is a setting (SetTagPrefix).
  static std::string TAG_FORMAT();
  static void SetTagPrefix(const std::string& prefix);

  template <class S, class... A> static void V(const S& obj, const std::string& msg, const A&... args) {
    Write(LogLevel::Verbose, obj, msg, args...);
  }
  template <class S, class... A> static void D(const S& obj, const std::string& msg, const A&... args) {
    Write(LogLevel::Debug, obj, msg, args...);
  }
  template <class S, class... A> static void I(const S& obj, const std::string& msg, const A&... args) {
    Write(LogLevel::Info, obj, msg, args...);
  }
  template <class S, class... A> static void W(const S& obj, const std::string& msg, const A&... args) {
    Write(LogLevel::Warn, obj, msg, args...);
  }
  template <class S, class... A> static void E(const S& obj, const std::string& msg, const A&... args) {
    Write(LogLevel::Error, obj, msg, args...);
  }

  template <class S, class... A>
  static void GetLogInfo(const S& obj, const std::string& msg, std::string& tag, std::string& message,
                         const A&... args) {
    if constexpr (std::is_same_v<std::decay_t<S>, LogType>) {
      tag = StringExtension::Format(TAG_FORMAT(), TypeExtension::ReadableName(*obj.type));
    } else {
      tag = LogTag::GetLogTag(obj, TAG_FORMAT());
    }
    tag = StringExtension::AddSuffix(tag, " ");
    if constexpr (sizeof...(A) == 0) message = msg;
    else message = msg.empty() ? std::string() : StringExtension::Format(msg, args...);
  }

  // Writes an already tagged line (after the level filter).
  static void Emit(LogLevel level, const std::string& tag, const std::string& message);

 private:
  template <class S, class... A>
  static void Write(LogLevel level, const S& obj, const std::string& msg, const A&... args) {
    if (logLevel > level) return;
    std::string tag, message;
    GetLogInfo(obj, msg, tag, message, args...);
    Emit(level, tag, message);
  }
};

// The platform system log. Without a platform log class (desktop) lines go to the engine console.
class Log2Android {
 public:
  static constexpr const char* ANDROID_LOG_CLASS = "android.util.Log";
  static void V(const std::string& tag, const std::string& message);
  static void D(const std::string& tag, const std::string& message);
  static void I(const std::string& tag, const std::string& message);
  static void W(const std::string& tag, const std::string& message);
  static void E(const std::string& tag, const std::string& message);
};

class Log2iOS {};
