/*
 * Filters log lines by level, writes them to standard error and an optional file, and then passes
 * them to an observer. All of it works on one shared state, created on first use and never freed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace zn {
namespace {
struct LogState {
  std::mutex mutex;
  LogLevel minLevel = LogLevel::Info;
  FILE* file = nullptr;
  int errors = 0;
  Debug::Sink sink;
};
LogState& State() {
  static LogState* s = new LogState();  // outlives every static that logs at exit
  return *s;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Verbose: return "[verbose] ";
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}
}  // namespace

void Debug::Write(LogLevel level, const std::string& message) {
  auto& s = State();
  // The observer is copied under the lock but called after its release, so it can log or replace
  // itself without deadlocking on the mutex.
  Sink sink;
  {
    std::lock_guard lock(s.mutex);
    // Counted before the level filter, so errors hidden by the minimum level still count.
    if (level == LogLevel::Error) s.errors++;
    sink = s.sink;
    if (level >= s.minLevel) {
      std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
      if (s.file) {
        std::fprintf(s.file, "%s%s\n", Prefix(level), message.c_str());
        // Flushed on each line, so that a crash does not lose the last ones.
        std::fflush(s.file);
      }
    }
  }
  if (sink) sink(level, message);
}

void Debug::SetMinLevel(LogLevel level) { State().minLevel = level; }
LogLevel Debug::minLevel() { return State().minLevel; }

void Debug::SetLogFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // If the file cannot be opened, this stays null and file output is simply off.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

int Debug::errorCount() { return State().errors; }
void Debug::ResetCounts() { State().errors = 0; }

Debug::Sink Debug::SetSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::swap(s.sink, sink);
  return sink;
}

}  // namespace zn
