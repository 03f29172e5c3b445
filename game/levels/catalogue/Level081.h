// Level 81: wake the sleeper with a long press.
#pragma once

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

class LongPressEventTrigger;
class DragMove;

class Level081 : public LevelBasePage {
  ZN_COMPONENT(Level081, LevelBasePage)
 public:
  zn::Ref<LongPressEventTrigger> longPressEventTrigger;
  zn::Ref<zn::GameObject> common;
  zn::Ref<zn::GameObject> wakeUped;
  // Overlay that the long press fades in; it rests at alpha 0.
  zn::Ref<zn::Image> red;
  zn::Ref<DragMove> dragMove;
  // Kept so that Refresh or another press can kill a running fade.
  zn::Tween fadeTween;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void WakeUp();
};
