// The crash reporter as the game sees it: initialise with an application id, a debug switch, and an
// exception handler that records fatal errors.
#pragma once

#include <memory>
#include <string>

namespace zn {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void Init(const std::string& appId) = 0;
  virtual void SetDebug(bool debug) = 0;
  virtual void EnableExceptionHandler() = 0;

  static CrashReporter& Get();
  // Installs an implementation; null puts the desktop one back. Returns the previous one.
  static std::unique_ptr<CrashReporter> Install(std::unique_ptr<CrashReporter> reporter);
};

// Desktop: on a fatal signal (segmentation fault, abort, bus error, illegal instruction, arithmetic
// error) writes "crash-<seconds since 1970>-<pid>.txt" with the signal and a backtrace into the
// report folder (the data folder unless set), then lets the signal end the process as usual.
class DesktopCrashReporter : public CrashReporter {
 public:
  void Init(const std::string& appId) override;
  void SetDebug(bool debug) override { debug_ = debug; }
  void EnableExceptionHandler() override;
  void SetReportDir(std::string dir) { reportDir_ = std::move(dir); }
  const std::string& reportDir() const { return reportDir_; }
  bool handlerEnabled() const { return handlerEnabled_; }

 private:
  std::string appId_;
  std::string reportDir_;
  bool debug_ = false;
  bool handlerEnabled_ = false;
};

// Test double: records the calls.
class FakeCrashReporter : public CrashReporter {
 public:
  void Init(const std::string& id) override { ++calls; appId = id; }
  void SetDebug(bool d) override { ++calls; debug = d; }
  void EnableExceptionHandler() override { ++calls; handlerEnabled = true; }
  int calls = 0;
  std::string appId;
  bool debug = false, handlerEnabled = false;
};

}  // namespace zn
