// Singleton bases of the framework's services: Singleton<T> for plain objects, MonoSingleton<T> for
// components that live on a scene object. Each T is resolved once per run (World::Reset counts as a
// new run for component singletons, whose objects it destroys).
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/ext/TypeExtension.h"

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
  virtual void OnSingletonDestroy() = 0;
};

template <class T>
class Singleton : public ISingleton {
 public:
  // Created on the first read of the run; empty after Dispose.
  static T* instance() {
    auto& h = Holder();
    if (!h.resolved) {
      h.resolved = true;
      h.value = std::make_unique<T>();
      h.value->OnSingletonInit();
    }
    return h.value.get();
  }
  virtual void Dispose() {
    OnSingletonDestroy();
    auto& h = Holder();
    if (h.value.get() == this) {
      auto keep = std::move(h.value);  // deleted when this call returns
    }
  }
  void OnSingletonInit() override {}
  void OnSingletonDestroy() override {}

 private:
  struct State {
    bool resolved = false;
    std::unique_ptr<T> value;
  };
  static State& Holder() {
    static State state;
    return state;
  }
};

template <class T>
class MonoSingleton : public zn::Component, public ISingleton {
 public:
  using Base = zn::Component;
  static const zn::TypeInfo& StaticType() {
    return zn::MakeTypeInfo<MonoSingleton>("MonoSingleton", &zn::Component::StaticType());
  }
  const zn::TypeInfo& Type() const override { return StaticType(); }

  virtual bool isDontDestory() const { return true; }

  // Adopts an active T of the loaded scenes, or makes "<ReadableName>_Singleton" with a new T.
  static T* instance() {
    auto& h = Holder();
    if (!h.resolved) {
      h.resolved = true;
      if (T* found = zn::World::Get().FindObjectOfType<T>()) {
        if (!h.value) {
          h.value = found;
          found->OnSingletonInit();
        }
      } else if (!h.value) {
        zn::GameObject* go = zn::GameObject::Create(TypeExtension::ReadableName<T>("<{0}>") + "_Singleton");
        go->template AddComponent<T>();  // its creation entry adopts it
      }
    }
    return h.value.get();
  }
  static bool HasInstance() { return Holder().value.get() != nullptr; }

  // Destroys the instance's scene object (its destruction entry clears the instance).
  virtual void Dispose() {
    if (gameObject()) zn::GameObject::Destroy(gameObject());
  }

  void Awake() override {
    auto& h = Holder();
    if (!h.value) {
      h.resolved = true;
      h.value = static_cast<T*>(this);
      OnSingletonInit();
    } else if (h.value.get() != this) {
      zn::GameObject::Destroy(gameObject());  // a duplicate never survives
    }
  }
  void OnDestroy() override {
    auto& h = Holder();
    if (h.value.get() == this) {
      OnSingletonDestroy();
      h.value.reset();
    }
  }
  void OnSingletonInit() override {
    if (isDontDestory() && gameObject()) gameObject()->DontDestroyOnLoad();
  }
  void OnSingletonDestroy() override {}

 private:
  struct State {
    bool resolved = false;
    zn::Ref<T> value;
    State() {
      zn::World::Get().resetting.Add(zn::Callback<>([this] {
        resolved = false;
        value.reset();
      }));
    }
  };
  static State& Holder() {
    static State state;
    return state;
  }
};
