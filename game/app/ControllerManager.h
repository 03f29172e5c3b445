// The registry of full-screen screens: one instance per screen class, created on first request from
// the template "Controller/" + class name, kept under this object for the whole run.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "game/app/BaseCanvas.h"

class ControllerManager : public zn::Component {
  ZN_COMPONENT(ControllerManager, zn::Component)
 public:
  static inline ControllerManager* Instance = nullptr;
  static constexpr const char* kPathPrefix = "Controller/";

  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;

  // The single screen of class T, created inactive on first request; null when its template is
  // missing or carries no T.
  template <class T>
  T* GetController() {
    return dynamic_cast<T*>(GetController(T::StaticType().name, T::StaticType()));
  }
  // The same by class name, for screens this layer does not compile against ("ContentController").
  // The class must be a registered component type.
  BaseCanvas* GetController(const std::string& className);
  BaseCanvas* GetController(const std::string& key, const zn::TypeInfo& type);

  // Once, from the loading screen: activate the game screen; schedule the check-in 0.1 s later when
  // today's reward is still open.
  void Init();
  // The check-in screen: call its registered method "Init", then activate it.
  void ShowQiaoDao();

  // Whether today's check-in reward is still unclaimed; installed by the check-in part. Unset: no.
  static inline std::function<bool()> todayQiaoDao;

  // Class names of the game screen and the check-in screen.
  static inline std::string gameScreenClass = "ContentController";
  static inline std::string checkInScreenClass = "QiaoDaoController";
  static constexpr float kCheckInDelay = 0.1f;

  static void Methods(zn::MethodRegistrar<ControllerManager>& r);

 private:
  std::map<std::string, zn::Ref<BaseCanvas>> _controllers;
};
