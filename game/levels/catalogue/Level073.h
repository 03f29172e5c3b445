// Level 73: swipe the closed door open to the left so that mother comes to the crying baby.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class EventCallBack;
class DragMove;

class Level073 : public LevelBasePage {
  ZN_COMPONENT(Level073, LevelBasePage)
 public:
  zn::Ref<zn::Transform> babyAwake;
  zn::Ref<zn::Transform> babySleep;
  zn::Ref<zn::Transform> doorOpen;
  zn::Ref<zn::Transform> mama;
  zn::Ref<EventCallBack> doorClose;
  std::vector<zn::Ref<DragMove>> dragMoves;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void SetMotherHere(bool on);
};
