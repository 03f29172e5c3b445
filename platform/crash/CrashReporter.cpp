#include "platform/crash/CrashReporter.h"

// The browser has no backtrace (nor signals: a crash there stops the page, which says so).
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define ZN_HAS_BACKTRACE 1
#endif
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace zn {
namespace {
std::unique_ptr<CrashReporter>& Slot() {
  static std::unique_ptr<CrashReporter> slot;
  return slot;
}

// Everything the handler needs is prepared beforehand: it may only make async-signal-safe calls.
char gDir[1024];
char gHeader[512];
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE};

size_t AppendText(char* out, size_t at, size_t cap, const char* s) {
  while (*s && at + 1 < cap) out[at++] = *s++;
  out[at] = 0;
  return at;
}
size_t AppendNumber(char* out, size_t at, size_t cap, unsigned long long v) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = char('0' + v % 10);
    v /= 10;
  } while (v && n < 24);
  while (n > 0 && at + 1 < cap) out[at++] = digits[--n];
  out[at] = 0;
  return at;
}
void WriteAll(int fd, const char* s, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, s, n);
    if (w <= 0) return;
    s += w;
    n -= size_t(w);
  }
}

void OnFatalSignal(int sig) {
  char path[1200];
  size_t at = AppendText(path, 0, sizeof path, gDir);
  at = AppendText(path, at, sizeof path, "/crash-");
  at = AppendNumber(path, at, sizeof path, static_cast<unsigned long long>(time(nullptr)));
  at = AppendText(path, at, sizeof path, "-");
  AppendNumber(path, at, sizeof path, static_cast<unsigned long long>(getpid()));
  AppendText(path, std::strlen(path), sizeof path, ".txt");
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    char line[64];
    size_t n = AppendText(line, 0, sizeof line, "signal ");
    n = AppendNumber(line, n, sizeof line, static_cast<unsigned long long>(sig));
    n = AppendText(line, n, sizeof line, "\nbacktrace:\n");
    WriteAll(fd, gHeader, std::strlen(gHeader));
    WriteAll(fd, line, n);
#ifdef ZN_HAS_BACKTRACE
    void* frames[64];
    int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, fd);
#endif
    close(fd);
  }
  // Let the signal do what it would have done without us.
  signal(sig, SIG_DFL);
  raise(sig);
}
}  // namespace

CrashReporter& CrashReporter::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopCrashReporter>();
  return *s;
}

std::unique_ptr<CrashReporter> CrashReporter::Install(std::unique_ptr<CrashReporter> reporter) {
  auto previous = std::move(Slot());
  Slot() = std::move(reporter);
  return previous;
}

void DesktopCrashReporter::Init(const std::string& appId) {
  appId_ = appId;
  if (reportDir_.empty()) reportDir_ = Prefs::dataDir();
}

void DesktopCrashReporter::EnableExceptionHandler() {
  if (reportDir_.empty()) reportDir_ = Prefs::dataDir();
  std::error_code ec;
  std::filesystem::create_directories(reportDir_, ec);
  std::strncpy(gDir, reportDir_.c_str(), sizeof gDir - 1);
  gDir[sizeof gDir - 1] = 0;
  // The application id is not a secret, but it is only written when debugging is on.
  std::string header = "zephyr-nook crash report\n";
  if (debug_) header += "app " + appId_ + "\n";
  std::strncpy(gHeader, header.c_str(), sizeof gHeader - 1);
  gHeader[sizeof gHeader - 1] = 0;
  // The first backtrace loads the unwinder, which allocates: do it now, not in the handler.
#ifdef ZN_HAS_BACKTRACE
  void* warm[4];
  backtrace(warm, 4);
#endif
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int s : kSignals) sigaction(s, &sa, nullptr);
  handlerEnabled_ = true;
  if (debug_) Debug::Log("crash reports go to ", reportDir_);
}

}  // namespace zn
