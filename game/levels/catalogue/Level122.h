// Level 122: a shake moves the covering picture away; then picture 2 is dragged onto picture 0.
#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class Level122 : public LevelBasePage {
  ZN_COMPONENT(Level122, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  zn::Ref<Shake> shake;
  std::vector<zn::Vec3> positons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  DragMove* Drag(size_t i) const;
  void OverlapTest();
  bool merging_ = false;
};
