// Level 56: knock three times on the door within two seconds.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level056 : public LevelBasePage {
  ZN_COMPONENT(Level056, LevelBasePage)
 public:
  zn::Ref<zn::Button> doorBtn;
  zn::Ref<zn::GameObject> openedDoor;
  std::vector<zn::Ref<zn::RectTransform>> trans;
  // Lives across calls to Knock, so that one knock can be judged together with earlier ones.
  std::deque<float> _clickTimeQueue;
  int _needClickCount = 3;
  // In seconds, the unit of Time::time, which is passed to RecordTap beside it.
  int _maxClickDeltaTime = 2;
  // World positions of trans, index for index.
  std::vector<zn::Vec3> _poss;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Knock();
};
