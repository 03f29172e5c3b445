// Object pools: a last-in-first-out cache of recyclable items with a creator and a size bound.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stack>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework/ext/TypeExtension.h"
#include "game/framework/log/Log.h"

// What a pool asks of its items. Pool::Pop calls OnShow and then clears the recycled flag;
// Pool::Push reads the flag to refuse an item that is already cached, and calls OnRecycle on the
// items it accepts or drops. Destory is called on items still cached when the pool itself is torn
// down.
class IRecycleable {
 public:
  virtual ~IRecycleable() = default;
  virtual bool isRecycled() const = 0;
  virtual void SetIsRecycled(bool value) = 0;
  virtual void OnShow() = 0;
  virtual void OnRecycle() = 0;
  virtual void ReturnToPool() = 0;
  virtual void Destory() = 0;
};

template <class H>
class ICreator {
 public:
  virtual ~ICreator() = default;
  virtual H Create() = 0;
};

// Handle types: std::shared_ptr<T> for plain items, zn::Ref<T> for scene components.
template <class H>
struct PoolHandle;
template <class T>
struct PoolHandle<std::shared_ptr<T>> {
  using Item = T;
  // SimpleCreator's constructor refers to this even when a factory is given, so a pooled plain T
  // must be default constructible to compile.
  static std::shared_ptr<T> Default() { return std::make_shared<T>(); }
};

// Scene components: always made by the pool's factory (a copy of an object template).
template <class T>
struct PoolHandle<zn::Ref<T>> {
  using Item = T;
  // With no factory the pool has nothing to copy, so Pop hands back an empty handle.
  static zn::Ref<T> Default() { return {}; }
};

template <class H>
class SimpleCreator : public ICreator<H> {
 public:
  // An empty function is replaced here, so Create can call _createFunc without a check.
  explicit SimpleCreator(std::function<H()> createFunc = {}) : _createFunc(std::move(createFunc)) {
    if (!_createFunc) _createFunc = [] { return PoolHandle<H>::Default(); };
  }
  H Create() override { return _createFunc(); }

 private:
  std::function<H()> _createFunc;
};

template <class H>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual H Pop() = 0;
  virtual bool Push(H item) = 0;
};

template <class H>
class Pool : public IPool<H> {
 public:
  using Item = typename PoolHandle<H>::Item;

  // Only the first call that finds no creator takes effect.
  Pool& Init(int initPoolSize, int maxPoolSize) { return Init(std::function<H()>{}, initPoolSize, maxPoolSize); }
  // initPoolSize only reserves room in the stack's vector; no item is created up front. A
  // maxPoolSize of zero or less means the cache has no bound. The creator doubles as the
  // "initialised" mark, so Destory, which clears it, lets a later Init set new values.
  Pool& Init(std::function<H()> createFunc, int initPoolSize, int maxPoolSize) {
    std::lock_guard lock(mutex_);
    if (creator) return *this;
    creator = std::make_unique<SimpleCreator<H>>(std::move(createFunc));
    this->maxPoolSize = maxPoolSize;
    std::vector<H> storage;
    if (initPoolSize > 0) storage.reserve(size_t(initPoolSize));
    cacheStack = std::stack<H, std::vector<H>>(std::move(storage));
    return *this;
  }

  // Takes the newest cached item that passes CheckUseful, discarding the ones that fail on the
  // way, and asks the creator only when the cache runs out. A pool that was never set up gets the
  // default creator and no bound.
  H Pop() override {
    if (!creator) Init(-1, -1);
    // The mutex is recursive, so a creator or an item hook may call back into this pool on the
    // same thread.
    std::lock_guard lock(mutex_);
    H item{};
    bool found = false;
    while (!cacheStack.empty()) {
      H top = cacheStack.top();
      cacheStack.pop();
      if (CheckUseful(top)) {
        item = std::move(top);
        found = true;
        break;
      }
      Log::W(this, "{0} pool have unusefulness data!", TypeExtension::ReadableName<Item>());
    }
    if (!found) item = creator->Create();
    // The creator may yield nothing; the empty handle is returned before any hook touches it.
    if (!item) return item;
    // OnShow runs before the flag is cleared, so a reused item still reads as recycled inside it.
    item->OnShow();
    item->SetIsRecycled(false);
    OnItemCreate(item);
    return item;
  }

  // Returns true only when the item was kept. Empty handles and items already marked as recycled
  // are refused, which stops one item from being cached twice and handed to two users.
  bool Push(H item) override {
    std::lock_guard lock(mutex_);
    if (!item || item->isRecycled()) return false;
    OnItemRecycle(item);
    // A full cache still runs OnRecycle but lets the item go with its flag unset: with a bound of
    // 50 and 50 items cached, the 51st gets false.
    if (maxPoolSize > 0 && int(cacheStack.size()) >= maxPoolSize) {
      item->OnRecycle();
      return false;
    }
    // The flag is set before OnRecycle, so a nested Push of the same item from that hook is
    // refused.
    item->SetIsRecycled(true);
    item->OnRecycle();
    cacheStack.push(std::move(item));
    return true;
  }

  // Reaches only cached items; those still in use are left to their holders.
  virtual void Destory() {
    std::lock_guard lock(mutex_);
    while (!cacheStack.empty()) {
      H item = cacheStack.top();
      cacheStack.pop();
      if (item) item->Destory();
    }
    cacheStack = {};
    creator.reset();
  }

  int CachedCount() const { return int(cacheStack.size()); }
  int MaxPoolSize() const { return maxPoolSize; }
  bool Initialised() const { return creator != nullptr; }

 protected:
  virtual bool CheckUseful(const H& item) { return static_cast<bool>(item); }
  // Runs on every successful Pop, for reused items as well as new ones.
  virtual void OnItemCreate(const H&) {}
  // Runs before the size check, so also for items that a full pool then drops.
  virtual void OnItemRecycle(const H&) {}

  std::stack<H, std::vector<H>> cacheStack;
  std::unique_ptr<ICreator<H>> creator;
  int maxPoolSize = 0;
  // Items may come back from a background task's thread.
  std::recursive_mutex mutex_;
};

// One pool of plain T per run, reached through instance().
template <class T>
class SimplePool : public Pool<std::shared_ptr<T>> {
 public:
  static SimplePool* instance() {
    auto& h = Holder();
    if (!h) {
      h.reset(new SimplePool());
      h->OnSingletonInit();
    }
    return h.get();
  }
  void OnSingletonInit() {}
  // Deletes this pool without calling Destory on its cached items.
  void OnSingletonDestroy() { Holder().reset(); }
  // Empties the pool, then gives up the instance. Pointers taken from instance() are invalid
  // afterwards, and the next call to it builds a new pool without a creator.
  void Destory() override {
    Pool<std::shared_ptr<T>>::Destory();
    auto keep = std::move(Holder());  // deleted when this call returns
  }

 private:
  SimplePool() = default;
  static std::unique_ptr<SimplePool>& Holder() {
    static std::unique_ptr<SimplePool> h;
    return h;
  }
};

// Base of plain pooled classes.
template <class T>
class SimpleRecycleItem : public IRecycleable, public std::enable_shared_from_this<SimpleRecycleItem<T>> {
 public:
  bool isRecycled() const override { return isRecycled_; }
  void SetIsRecycled(bool value) override { isRecycled_ = value; }
  void OnShow() override {}
  void OnRecycle() override {}
  void Destory() override {}
  void ReturnToPool() override { SimplePool<T>::instance()->Push(Self()); }

 protected:
  // The item must be owned by a std::shared_ptr, or shared_from_this throws. The cast relies on T
  // deriving from SimpleRecycleItem<T>.
  std::shared_ptr<T> Self() { return std::static_pointer_cast<T>(this->shared_from_this()); }

 private:
  bool isRecycled_ = false;
};

namespace zn {
class GameObject;
}

class PoolHelper {
 public:
  static constexpr int DEFAULT_INIT_POOL_SIZE = 10;
  static constexpr int DEFAULT_MAX_POOL_SIZE = 50;

  template <class T>
  static std::shared_ptr<T> Pop(std::function<std::shared_ptr<T>()> createFunc, int initPoolSize = DEFAULT_INIT_POOL_SIZE,
                                int maxPoolSize = DEFAULT_MAX_POOL_SIZE) {
    return SimplePool<T>::instance()->Init(std::move(createFunc), initPoolSize, maxPoolSize).Pop();
  }
  template <class T>
  static std::shared_ptr<T> Pop(int initPoolSize = DEFAULT_INIT_POOL_SIZE, int maxPoolSize = DEFAULT_MAX_POOL_SIZE) {
    return SimplePool<T>::instance()->Init(initPoolSize, maxPoolSize).Pop();
  }
  // A scene item made from `templ` through MonoPool<T> (defined in MonoPool.h).
  template <class T>
  static zn::Ref<T> Pop(const zn::GameObject* templ, int initPoolSize = DEFAULT_INIT_POOL_SIZE,
                        int maxPoolSize = DEFAULT_MAX_POOL_SIZE);
};
