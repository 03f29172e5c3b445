// Full-screen cover effects for scene switches, and the start-screen component that moves on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace zn {
class Image;
}

class TransitionBase : public zn::Component {
  ZN_COMPONENT(TransitionBase, zn::Component)
 public:
  using Callback = std::function<void(TransitionBase*)>;
  uint8_t UpdateMask() const override { return 0; }
  void OnDestroy() override;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void OnEnterComplete();
  virtual void OnExitComplete();
  void Dispose();

  Callback onEnterCallback;
  Callback onExitCallback;
  zn::Tween tweener;
};

// A row of black vertical slats, tilted, that flip in to cover the screen and flip out to reveal it.
class BlindTransition : public TransitionBase {
  ZN_COMPONENT(BlindTransition, TransitionBase)
 public:
  // The one instance: adopts one in the scene or makes the object "BlindTransition".
  static BlindTransition* instance();
  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void Enter() override;
  void Exit() override;
  void OnExitComplete() override;

  float cellSize = 120;
  float rotation = 30;
  zn::RectTransform* container = nullptr;
  std::vector<zn::Ref<zn::Image>> cellList;

 private:
  void OnSingletonInit();
  bool _initialised = false;
  static inline zn::Ref<BlindTransition> _instance;
};

class Splash : public zn::Component {
  ZN_COMPONENT(Splash, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Splash>& r);
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  // Moves on to targetScene.
  void Switch();

  std::string targetScene = "Home";
  float time = 2;
};
