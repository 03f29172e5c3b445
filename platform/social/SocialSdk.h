// The social-network SDK as the game sees it: initialise (completing later), activate the app, log
// application events with typed parameters in the order given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zn {

using EventValue = std::variant<int, int64_t, double, float, std::string>;
// Parameters in the order they were given.
using EventParams = std::vector<std::pair<std::string, EventValue>>;
// A parameter value as text ("3", "12.5", "abc"), independent of the locale.
std::string EventValueText(const EventValue& v);

struct SocialEvent {
  std::string name;
  std::map<std::string, std::string> params;  // the values as text
  EventParams values;                          // as sent, in order
};

class SocialSdk {
 public:
  using Params = EventParams;
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Starts initialising; onInitComplete runs on the main thread once it is done (not inside Init).
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  // An application event without a value to sum. May throw (the caller swallows it).
  virtual void LogAppEvent(const std::string& name, const Params& params = {}) = 0;

  // The installed implementation (the desktop one unless another was installed).
  static SocialSdk& Get();
  // Installs an implementation; null puts the desktop one back. Returns the previous one.
  static std::unique_ptr<SocialSdk> Install(std::unique_ptr<SocialSdk> sdk);

  static SocialEvent MakeEvent(const std::string& name, const Params& params);
};

// Desktop: initialisation completes at the end of the next frame; every event goes to the engine log
// at verbose level, to `events` (the newest kMaxEvents) and, once a platform data folder is set, as one
// JSON line {"time","event","params"} to analytics.jsonl there.
class DesktopSocialSdk : public SocialSdk {
 public:
  static constexpr size_t kMaxEvents = 1000;
  // The analytics log is rotated (to analytics.jsonl.1) when it would pass this size.
  static constexpr uint64_t kMaxFileBytes = 4 * 1024 * 1024;
  static constexpr const char* kFileName = "analytics.jsonl";
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, const Params& params) override;
  // Empty while no platform data folder is set.
  static std::string FilePath();
  int activations = 0;
  std::vector<SocialEvent> events;

 private:
  bool initialized_ = false;
  bool pending_ = false;
};

// Test double: completes only when told to.
class FakeSocialSdk : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInitComplete) override {
    ++inits;
    pendingCompletion = std::move(onInitComplete);
  }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, const Params& params) override {
    if (throwOnLog) throw std::runtime_error("analytics back end failed");
    events.push_back(MakeEvent(name, params));
  }
  // Finishes a pending Init.
  void Complete() {
    initialized = true;
    if (auto f = std::move(pendingCompletion)) f();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (auto& e : events) n.push_back(e.name);
    return n;
  }
  const SocialEvent* Find(const std::string& name) const {
    for (auto& e : events)
      if (e.name == name) return &e;
    return nullptr;
  }
  int Count(const std::string& name) const {
    int c = 0;
    for (auto& e : events) c += e.name == name;
    return c;
  }
  bool initialized = false;
  bool throwOnLog = false;
  int inits = 0, activations = 0;
  std::function<void()> pendingCompletion;
  std::vector<SocialEvent> events;
};

}  // namespace zn
