// Level 236: shaking brings the hammer down, the hammer opens the crack and frees the last bean, and
// every bean in the hand wins.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;
class Shake;

class Level236 : public LevelBasePage {
  ZN_COMPONENT(Level236, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> fissureBig;
  zn::Ref<zn::RectTransform> fissureSmall;
  zn::Ref<zn::RectTransform> hand;
  std::vector<zn::Ref<DragMoveEventTrigger>> beans;
  zn::Ref<DragMoveEventTrigger> hammer;
  zn::Ref<Shake> _shake;
  bool _isHammerDown = false;

  // The bean shut inside the crack.
  static constexpr size_t kHiddenBean = 2;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void FirstFrameState();
};
