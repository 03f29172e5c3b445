// The SDK-neutral advert façade: every call goes to one pluggable bridge for a mediation SDK, and a
// main-thread queue (Loom) lets such a bridge hand its callbacks over from other threads. No bridge is
// installed in this game, so every operation takes its no-bridge branch.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"

enum class AdType { Banner = 0, Interstitial = 1, Reward = 2 };
const char* ToString(AdType t);

enum class MediationType { Mediation = 0 };

struct AdUnit {
  AdType adType = AdType::Banner;
  std::string id;
  bool operator==(const AdUnit& o) const { return adType == o.adType && id == o.id; }
  // "AdUnit-{type}-{id}"
  std::string ToString() const;
};

class IAdNotify {
 public:
  virtual ~IAdNotify() = default;
  virtual void OnAdLoad() = 0;
  virtual void OnAdLoadFailed() = 0;
  virtual void OnAdShow() = 0;
  virtual void OnAdClick() = 0;
  virtual void OnAdClose() = 0;
};

class IRewardADNotify {
 public:
  virtual ~IRewardADNotify() = default;
  virtual void OnAdReward() = 0;
};

class IAdBridge {
 public:
  virtual ~IAdBridge() = default;
  virtual bool IsInited() const = 0;
  virtual void Init(const std::vector<AdUnit>& adUnits, bool debug, std::function<void()> onInit) = 0;
  virtual void Init(const std::string& id, bool debug, std::function<void()> onInit) = 0;
  virtual void Request(const std::vector<AdUnit>& adUnits) = 0;
  virtual void Request(const AdUnit& adUnit) = 0;
  virtual void ShowAd(const AdUnit& adUnit) = 0;
  virtual void ShowAd(const AdUnit& adUnit, std::shared_ptr<IAdNotify> adNotify) = 0;
  virtual void CloseAd(const AdUnit& adUnit) = 0;
  virtual void SetNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) = 0;
  virtual void SetAlwayNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) = 0;
  virtual bool IsAdReady(const AdUnit& adUnit) = 0;
  virtual void Log(const std::string& info) = 0;
};

class AdBridgeInitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AdBridge {
 public:
  static constexpr const char* kInitError =
      "Init Bridge Error, you must execute InitMediationType before this method";

  // The selection step: installs no bridge in this game.
  static void InitMediationType(MediationType mediationType);
  static bool IsInited();
  // Throw AdBridgeInitError without a bridge.
  static void Init(const std::vector<AdUnit>& adUnits, bool debug, std::function<void()> onInit);
  static void Init(const std::string& id, bool debug, std::function<void()> onInit);
  static void Request(const std::vector<AdUnit>& adUnits);
  static void Request(const AdUnit& adUnit);
  static void ShowAd(const AdUnit& adUnit);
  static void ShowAd(const AdUnit& adUnit, std::shared_ptr<IAdNotify> adNotify);
  static void CloseAd(const AdUnit& adUnit);
  static void SetNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify);
  static void SetAlwayNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify);
  static bool IsAdReady(const AdUnit& adUnit);
  static void Log(const std::string& info);

  // Where a mediation bridge would plug in (tests use it; the game installs none).
  static std::unique_ptr<IAdBridge> InstallBridge(std::unique_ptr<IAdBridge> bridge);
  static bool HasBridge() { return _bridge != nullptr; }

 private:
  static void EnsureLoom();
  static inline std::unique_ptr<IAdBridge> _bridge;
};

// The main-thread queue. QueueOnMainThread may be called from any thread; actions run in the
// per-frame step, in the order queued.
class Loom : public zn::Component {
  ZN_COMPONENT(Loom, zn::Component)
 public:
  struct DelayedQueueItem {
    float time = 0;
    std::function<void()> action;
  };

  // The queue; made on first use, which must be on the main thread (producers on other threads find
  // it made by the game's start).
  static Loom* instance();
  static void QueueOnMainThread(std::function<void()> action, float time = 0);

  uint8_t UpdateMask() const override { return kUpdate; }
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Queued but not yet run (tests).
  size_t PendingCount();

 private:
  // The queue is reached from other threads, so the instance is a plain pointer under a lock (object
  // references are main-thread only), and the game clock is mirrored atomically.
  static inline Loom* _instance = nullptr;
  static std::mutex& InstanceMutex();
  std::atomic<float> now_{0};
  std::thread::id mainThread_;
  std::mutex actionsLock_;
  std::mutex delayedLock_;
  std::vector<std::function<void()>> _actions;
  std::vector<std::function<void()>> _currentActions;
  std::vector<DelayedQueueItem> _delayed;
  std::vector<DelayedQueueItem> _currentDelayed;
};
