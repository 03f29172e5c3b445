// The social-network SDK as the game uses it: initialise with a completion callback, activate the
// app, and log application events (a name, an optional value to sum, string-keyed parameters).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zn {

using EventValue = std::variant<int, int64_t, double, float, std::string>;
// Parameters in the order they were given.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual void Init(std::function<void()> onInit) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParams& params) = 0;

  static SocialSdk& Get();
  // Null puts the desktop SDK back. Returns the previous one.
  static std::unique_ptr<SocialSdk> Install(std::unique_ptr<SocialSdk> sdk);
};

// Desktop: every event becomes one JSON line {"time","event","params"[,"value"]} appended to
// analytics.jsonl in the data folder (the preference store's folder, or `dir` when given).
class DesktopSocialSdk : public SocialSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  explicit DesktopSocialSdk(std::string dir = {}) : dir_(std::move(dir)) {}
  void Init(std::function<void()> onInit) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override {}
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParams& params) override;
  std::string FilePath() const;

 private:
  std::string dir_;
  bool initialized_ = false;
};

// Test double.
class FakeSocialSdk : public SocialSdk {
 public:
  struct Event {
    std::string name;
    std::optional<float> value;
    EventParams params;
  };
  void Init(std::function<void()> onInit) override {
    initialized = true;
    if (onInit) onInit();
  }
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParams& params) override {
    if (throwOnLog) throw std::runtime_error("analytics back end failed");
    events.push_back({name, valueToSum, params});
  }
  // Names in order, and the events of one name.
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (auto& e : events) n.push_back(e.name);
    return n;
  }
  const Event* Find(const std::string& name) const {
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
  int activations = 0;
  std::vector<Event> events;
};

}  // namespace zn
