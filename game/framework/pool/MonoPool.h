// Pools of scene components made from object templates: one MonoPool<T> per component type, one
// Pool per template name. Recycled items wait inactive under the pool's root object, which hangs
// under the MonoPoolManager object (kept across scene loads, always inactive).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/pool/Pool.h"

class MonoPoolManager : public MonoSingleton<MonoPoolManager> {
  ZN_COMPONENT(MonoPoolManager, MonoSingleton<MonoPoolManager>)
 public:
  uint8_t UpdateMask() const override { return 0; }
  void OnSingletonInit() override;
  // Callbacks on the engine's scene-unloaded notification.
  void Register(const zn::Callback<const std::string&>& action);
  void UnRegister(const zn::Callback<const std::string&>& action);
};

// Base of pooled scene components. T = void is the plain form; MonoRecycleItem<T> returns itself
// to MonoPool<T> instead of MonoPool<MonoRecycleItem<>>.
template <class T = void>
class MonoRecycleItem;

template <>
class MonoRecycleItem<void> : public zn::Component, public IRecycleable {
 public:
  using Base = zn::Component;
  static const zn::TypeInfo& StaticType();
  const zn::TypeInfo& Type() const override { return StaticType(); }
  uint8_t UpdateMask() const override { return 0; }

  bool isRecycled() const override { return isRecycled_; }
  void SetIsRecycled(bool value) override { isRecycled_ = value; }
  void OnShow() override {}  // the caller activates a popped object
  void OnRecycle() override {
    if (gameObject()) gameObject()->SetActive(false);
  }
  void ReturnToPool() override;
  void Destory() override {
    if (gameObject()) zn::GameObject::Destroy(gameObject());
  }

 private:
  bool isRecycled_ = false;
};

template <class T>
class MonoPool : public IPool<zn::Ref<T>> {
 public:
  static MonoPool* instance() {
    auto& h = Holder();
    if (!h) {
      h.reset(new MonoPool());
      h->OnSingletonInit();
    }
    return h.get();
  }
  static bool HasInstance() { return Holder() != nullptr; }

  // An item copied from `templ`, named like it so that Push finds its pool again. Empty when the
  // template is gone or its copy has no T.
  zn::Ref<T> Pop(const zn::GameObject* templ, int initPoolSize = PoolHelper::DEFAULT_INIT_POOL_SIZE,
                 int maxPoolSize = PoolHelper::DEFAULT_MAX_POOL_SIZE) {
    if (!templ) return {};
    const std::string name = templ->name();
    auto it = pools.find(name);
    if (it == pools.end()) {
      auto pool = std::make_unique<ItemPool>();
      zn::Ref<zn::GameObject> source(const_cast<zn::GameObject*>(templ));
      pool->Init([source]() -> zn::Ref<T> { return MakeCopy(source.get()); }, initPoolSize, maxPoolSize);
      it = pools.emplace(name, std::move(pool)).first;
    }
    zn::Ref<T> item = it->second->Pop();
    if (item) item->gameObject()->SetName(name);
    return item;
  }

  // Logs an error: items should be popped by template. Pops from the first pool (by name).
  zn::Ref<T> Pop() override {
    Log::E(this, "Pop item");
    if (pools.empty()) return {};
    return pools.begin()->second->Pop();
  }

  // Always parks the item inactive under the pool root, kept or not.
  bool Push(zn::Ref<T> item) override {
    if (!item) return true;
    if (auto it = pools.find(item->gameObject()->name()); it != pools.end()) it->second->Push(item);
    zn::GameObject* go = item->gameObject();
    go->SetActive(false);
    go->SetParent(PoolRoot(), false);
    return true;
  }

  void Destory() {
    for (auto& [name, pool] : pools) pool->Destory();
    pools.clear();
    if (_poolRootObj) zn::GameObject::Destroy(_poolRootObj.get());
    _poolRootObj.reset();
    auto keep = std::move(Holder());  // deleted when this call returns
  }

  void OnSingletonInit() { PoolRoot(); }
  zn::GameObject* poolRoot() const { return _poolRootObj.get(); }
  // The pool of one template name (null when none was made yet).
  const Pool<zn::Ref<T>>* PoolOf(const std::string& templateName) const {
    auto it = pools.find(templateName);
    return it == pools.end() ? nullptr : it->second.get();
  }

 private:
  class ItemPool : public Pool<zn::Ref<T>> {
   protected:
    // Destroyed (or about to be) scene items are never handed out again.
    bool CheckUseful(const zn::Ref<T>& item) override {
      return item && !item->destroyPending() && item->gameObject() && !item->gameObject()->destroyPending();
    }
  };

  MonoPool() = default;

  static zn::Ref<T> MakeCopy(const zn::GameObject* source) {
    if (!source) return {};
    zn::GameObject* copy = zn::Instantiate(source);
    if (!copy) return {};
    if (T* item = copy->GetComponent<T>()) return zn::Ref<T>(item);
    Log::E("MonoPool", "{0} has no {1}", source->name(), TypeExtension::ReadableName<T>());
    zn::GameObject::Destroy(copy);
    return {};
  }

  // Re-made when a world reset took it away.
  zn::GameObject* PoolRoot() {
    if (!_poolRootObj) {
      zn::GameObject* go = zn::GameObject::Create(TypeExtension::ReadableName<MonoPool>("<{0}>") + "_Singleton");
      go->SetActive(false);
      go->SetParent(MonoPoolManager::instance()->gameObject(), false);
      _poolRootObj = go;
    }
    return _poolRootObj.get();
  }

  static std::unique_ptr<MonoPool>& Holder() {
    static std::unique_ptr<MonoPool> h;
    static bool hooked = [] {
      // A world reset destroys every scene object: the pools start afresh.
      zn::World::Get().resetting.Add(zn::Callback<>([] { h.reset(); }));
      return true;
    }();
    (void)hooked;
    return h;
  }

  zn::Ref<zn::GameObject> _poolRootObj;
  std::map<std::string, std::unique_ptr<ItemPool>> pools;
};

template <class T>
class MonoRecycleItem : public MonoRecycleItem<void> {
 public:
  void ReturnToPool() override { MonoPool<T>::instance()->Push(zn::Ref<T>(static_cast<T*>(this))); }
};

template <class T>
zn::Ref<T> PoolHelper::Pop(const zn::GameObject* templ, int initPoolSize, int maxPoolSize) {
  return MonoPool<T>::instance()->Pop(templ, initPoolSize, maxPoolSize);
}
