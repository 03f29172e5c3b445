// Base of every screen and popup: a canvas root whose child "Content" holds everything visible.
// Each enable draws it above everything shown before; screens slide in from the left, popups pop up
// from zero scale. Subclasses refresh their texts in LanguageSwitch and hear the four view
// notifications around Show and Hide.
#pragma once

#include "engine/core/Component.h"

namespace zn {
class Button;
}

class BaseCanvas : public zn::Component {
  ZN_COMPONENT(BaseCanvas, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;

  // 0: no animation, 1: horizontal slide (screens), 2: scale pop (popups).
  virtual int showType() const { return 0; }
  virtual bool autoShow() const { return true; }
  virtual float marginY() const { return 0; }

  void Awake() override;
  void Start() override;
  virtual void LanguageSwitch() {}
  void OnEnable() override;
  virtual void Show();
  virtual void ClickBack();
  virtual void Hide();
  virtual void viewWillAppear() {}
  virtual void viewDidAppear() {}
  virtual void viewWillDisappear() {}
  virtual void viewDidDisappear() {}
  void OnDestroy() override;

  zn::GameObject* content() const { return _content.get(); }
  static void Methods(zn::MethodRegistrar<BaseCanvas>& r);

  // Not used by the base behaviour (the back button is found by name as "Content/Back").
  zn::Ref<zn::Button> BackBtn;

  static constexpr float kSlideOffset = -750;
  static constexpr float kAnimSeconds = 0.25f;

 protected:
  zn::Ref<zn::GameObject> _content;

 private:
  zn::Routine AutoShowView();
  bool _listening = false;
};

// A full-screen screen: slides in from the left.
class BaseController : public BaseCanvas {
  ZN_COMPONENT(BaseController, BaseCanvas)
 public:
  int showType() const override { return 1; }
};
