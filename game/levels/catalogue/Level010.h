// Level 10: let the sun set by dragging it down over the bottom edge.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level010 : public LevelBasePage {
  ZN_COMPONENT(Level010, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> mao1;
  zn::Ref<zn::GameObject> mao2;
  zn::Ref<DragMove> sunDragMove;
  zn::Ref<zn::GameObject> mask;
  zn::Vec3 _sunLoc;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level010>& r);
  void Start() override;
  void Refresh() override;
  void Show();
  void Dismiss();

 private:
  void Test();
};
