// The social-network SDK as the game sees it: initialise (completing later), activate the app, log
// application events with parameters.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zn {

class SocialSdk {
 public:
  using Params = std::map<std::string, std::string>;
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Starts initialising; onInitComplete runs on the main thread once it is done (not inside Init).
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  // An application event without a value.
  virtual void LogAppEvent(const std::string& name, const Params& params = {}) = 0;

  // The installed implementation (the desktop one unless another was installed).
  static SocialSdk& Get();
  // Installs an implementation; null puts the desktop one back. Returns the previous one.
  static std::unique_ptr<SocialSdk> Install(std::unique_ptr<SocialSdk> sdk);
};

struct SocialEvent {
  std::string name;
  SocialSdk::Params params;
};

// Desktop: initialisation completes at the end of the next frame; events go to the engine log at
// verbose level and to `events` (the newest kMaxEvents).
class DesktopSocialSdk : public SocialSdk {
 public:
  static constexpr size_t kMaxEvents = 1000;
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, const Params& params) override;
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
  void LogAppEvent(const std::string& name, const Params& params) override { events.push_back({name, params}); }
  // Finishes a pending Init.
  void Complete() {
    initialized = true;
    if (auto f = std::move(pendingCompletion)) f();
  }
  bool initialized = false;
  int inits = 0, activations = 0;
  std::function<void()> pendingCompletion;
  std::vector<SocialEvent> events;
};

}  // namespace zn
