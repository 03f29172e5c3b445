/*
 * Writes log lines to the engine console. Emit chooses the route by the static logEngineStack
 * flag: directly to ToConsole, or through the Log2Android function for the level, which ends in
 * ToConsole as well. The settings and the tag prefix are shared by the whole process and are not
 * locked here.
 */
#include "game/framework/log/Log.h"

#include "engine/core/Log.h"

Log::LogLevel Log::logLevel = Log::LogLevel::Verbose;
bool Log::logEngineStack = false;

namespace {
// The local static is built on first use, so code running during static initialisation can already
// read or set the prefix.
std::string& TagPrefix() {
  static std::string prefix = "Nook";
  return prefix;
}

void ToConsole(Log::LogLevel level, const std::string& line) {
  // Verbose, Debug and Info all take the default branch.
  switch (level) {
    case Log::LogLevel::Warn: zn::Debug::LogWarning(line); break;
    case Log::LogLevel::Error:
    case Log::LogLevel::Assert: zn::Debug::LogError(line); break;
    default: zn::Debug::Log(line); break;
  }
}
}  // namespace

// Leaves "{0}" open for the caller to fill: "Nook-[{0}]" by default.
std::string Log::TAG_FORMAT() { return TagPrefix() + "-[{0}]"; }
void Log::SetTagPrefix(const std::string& prefix) { TagPrefix() = prefix; }

void Log::Emit(LogLevel level, const std::string& tag, const std::string& message) {
  if (logEngineStack) {
    ToConsole(level, tag + " " + message);
    return;
  }
  // Assert has no case of its own and goes out as an error.
  switch (level) {
    case LogLevel::Verbose: Log2Android::V(tag, message); break;
    case LogLevel::Debug: Log2Android::D(tag, message); break;
    case LogLevel::Info: Log2Android::I(tag, message); break;
    case LogLevel::Warn: Log2Android::W(tag, message); break;
    default: Log2Android::E(tag, message); break;
  }
}

// The tag already ends with a blank.
void Log2Android::V(const std::string& tag, const std::string& message) { ToConsole(Log::LogLevel::Verbose, tag + message); }
void Log2Android::D(const std::string& tag, const std::string& message) { ToConsole(Log::LogLevel::Debug, tag + message); }
void Log2Android::I(const std::string& tag, const std::string& message) { ToConsole(Log::LogLevel::Info, tag + message); }
void Log2Android::W(const std::string& tag, const std::string& message) { ToConsole(Log::LogLevel::Warn, tag + message); }
void Log2Android::E(const std::string& tag, const std::string& message) { ToConsole(Log::LogLevel::Error, tag + message); }
