/*
 * Forwards advert calls to the installed bridge and runs queued callbacks on the main thread.
 * Without a bridge, Init throws, queries answer false and the other forwarded calls do nothing.
 * Loom takes actions under locks from other threads, and its Update moves the ready ones to
 * private lists and runs them with no lock held.
 */
#include "game/ads/AdBridge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace zn;

ZN_REGISTER(Loom)

const char* ToString(AdType t) {
  switch (t) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Reward: return "Reward";
  }
  return "?";
}

std::string AdUnit::ToString() const { return std::string("AdUnit-") + ::ToString(adType) + "-" + id; }

void AdBridge::InitMediationType(MediationType) { EnsureLoom(); }

void AdBridge::EnsureLoom() {
  // The queue must exist before a bridge callback can arrive.
  if (!Loom::instance()) return;
}

bool AdBridge::IsInited() {
  EnsureLoom();
  return _bridge ? _bridge->IsInited() : false;
}

void AdBridge::Init(const std::vector<AdUnit>& adUnits, bool debug, std::function<void()> onInit) {
  EnsureLoom();
  if (!_bridge) throw AdBridgeInitError(kInitError);
  _bridge->Init(adUnits, debug, std::move(onInit));
}

void AdBridge::Init(const std::string& id, bool debug, std::function<void()> onInit) {
  EnsureLoom();
  if (!_bridge) throw AdBridgeInitError(kInitError);
  _bridge->Init(id, debug, std::move(onInit));
}

void AdBridge::Request(const std::vector<AdUnit>& adUnits) {
  if (_bridge) _bridge->Request(adUnits);
}
void AdBridge::Request(const AdUnit& adUnit) {
  if (_bridge) _bridge->Request(adUnit);
}
void AdBridge::ShowAd(const AdUnit& adUnit) {
  if (_bridge) _bridge->ShowAd(adUnit);
}
void AdBridge::ShowAd(const AdUnit& adUnit, std::shared_ptr<IAdNotify> adNotify) {
  if (_bridge) _bridge->ShowAd(adUnit, std::move(adNotify));
}
void AdBridge::CloseAd(const AdUnit& adUnit) {
  if (_bridge) _bridge->CloseAd(adUnit);
}
void AdBridge::SetNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) {
  if (_bridge) _bridge->SetNotify(adType, std::move(adNotify));
}
void AdBridge::SetAlwayNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) {
  if (_bridge) _bridge->SetAlwayNotify(adType, std::move(adNotify));
}
bool AdBridge::IsAdReady(const AdUnit& adUnit) {
  EnsureLoom();
  return _bridge ? _bridge->IsAdReady(adUnit) : false;
}
void AdBridge::Log(const std::string& info) {
  if (_bridge) _bridge->Log(info);
}

std::unique_ptr<IAdBridge> AdBridge::InstallBridge(std::unique_ptr<IAdBridge> bridge) {
  // After the swap the parameter holds the previous bridge, so the caller receives ownership of
  // it, or null if there was none.
  std::swap(_bridge, bridge);
  return bridge;
}

// ---- Loom ----

std::mutex& Loom::InstanceMutex() {
  static std::mutex m;
  return m;
}

Loom* Loom::instance() {
  {
    std::lock_guard lock(InstanceMutex());
    // The lock ends with this block because Awake, which runs for the new component, takes the
    // same non-recursive mutex.
    if (_instance) return _instance;
  }
  GameObject* go = GameObject::Create("AdBridge_Loom");
  go->AddComponent<Loom>();  // its creation entry makes it the instance
  std::lock_guard lock(InstanceMutex());
  return _instance;
}

void Loom::Awake() {
  now_ = Time::time;
  mainThread_ = std::this_thread::get_id();
  {
    std::lock_guard lock(InstanceMutex());
    if (!_instance) {
      _instance = this;
      gameObject()->DontDestroyOnLoad();
      return;
    }
    if (_instance == this) return;
  }
  // Reached only by a second Loom, which removes its own object; the mutex is already released, as
  // OnDestroy needs it.
  GameObject::Destroy(gameObject());
}

void Loom::OnDestroy() {
  std::lock_guard lock(InstanceMutex());
  // A duplicate being destroyed must not clear the pointer to the real queue.
  if (_instance == this) _instance = nullptr;
}

void Loom::QueueOnMainThread(std::function<void()> action, float time) {
  instance();
  // Held until the action is stored, so OnDestroy cannot finish in between on the main thread.
  std::lock_guard lock(InstanceMutex());
  Loom* loom = _instance;
  if (!loom) return;
  // A delay of 0.0005 counts as none; a negative one goes to the delayed list and is already due.
  if (std::fabs(time) > 0.001f) {
    std::lock_guard d(loom->delayedLock_);
    // Other threads read the clock mirrored at the last Update, so their delay counts from that
    // frame: at 10 with a delay of 2, the action is due at 12.
    float now = std::this_thread::get_id() == loom->mainThread_ ? Time::time : loom->now_.load();
    loom->_delayed.push_back({now + time, std::move(action)});
  } else {
    std::lock_guard a(loom->actionsLock_);
    loom->_actions.push_back(std::move(action));
  }
}

size_t Loom::PendingCount() {
  std::lock_guard a(actionsLock_);
  std::lock_guard d(delayedLock_);
  return _actions.size() + _delayed.size();
}

void Loom::Update() {
  now_ = Time::time;
  {
    std::lock_guard lock(actionsLock_);
    _currentActions.clear();
    // Swapping lets an action queue another without deadlock or disturbing the loop; an undelayed
    // one waits for the next Update.
    _currentActions.swap(_actions);
  }
  for (auto& a : _currentActions)
    if (a) a();
  _currentActions.clear();
  {
    std::lock_guard lock(delayedLock_);
    _currentDelayed.clear();
    float now = now_.load();
    for (auto it = _delayed.begin(); it != _delayed.end();) {
      if (it->time <= now) {
        // Due items keep their queue order, even if a later one had the earlier time.
        _currentDelayed.push_back(std::move(*it));
        it = _delayed.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& d : _currentDelayed)
    if (d.action) d.action();
  _currentDelayed.clear();
}
