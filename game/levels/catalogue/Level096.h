// Level 96: stroke the cat off what it sits on, then throw the bomb off the screen.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;
class FingureMoveIsPassingBy;

class Level096 : public LevelBasePage {
  ZN_COMPONENT(Level096, LevelBasePage)
 public:
  zn::Ref<FingureMoveIsPassingBy> touchCallBack;
  bool isShowBoom = false;
  std::vector<zn::Ref<zn::Image>> images;
  zn::Ref<zn::Image> head;
  zn::Ref<zn::Image> boom;
  std::vector<zn::Vec3> positons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;
  void Refresh() override;
  void OnSweep(zn::GameObject* crossed);

 private:
  void BombDropped();
};
