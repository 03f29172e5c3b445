// Level 202: the oven's thermometer rises and falls; press the button while it is in the green zone.
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
}

class Level202 : public LevelBasePage {
  ZN_COMPONENT(Level202, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> food;
  zn::Ref<zn::Image> boxCommon;
  zn::Ref<zn::Image> boxFire;
  zn::Ref<zn::RectTransform> red;
  zn::Ref<zn::RectTransform> mark;
  zn::Ref<zn::RectTransform> target;
  zn::Sequence tween;
  float redWidth = 0;
  bool inShowState = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level202>& r);
  void Start() override;
  void Refresh() override;
  void ClickBox();
  void ShowFood(int i);

 private:
  void StartTemperature();
  zn::RoutineHandle pending_;
};
