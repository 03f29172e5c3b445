// Level 175: swipe the clock forward to the late time, then bring the right object ("nai") to the
// sleeper.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;
class EventCallBack;

class Level175 : public LevelBasePage {
  ZN_COMPONENT(Level175, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> time1;
  zn::Ref<zn::GameObject> time2;
  zn::Ref<EventCallBack> naozhong;
  std::vector<zn::Ref<DragMove>> list;
  zn::Ref<zn::GameObject> sleep;
  zn::Ref<zn::GameObject> awake;
  bool _swipe = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Dropped(DragMove* d);
};
