// Level 30: drag the sign word (STOP, 停, PARE, 止まれ) out of the question onto the blank sign.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level030 : public LevelBasePage {
  ZN_COMPONENT(Level030, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<zn::RectTransform> sign;
  zn::Vec3 endOffset;
  zn::Ref<zn::RectTransform> car;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;
  void OnCompletion() override;

 private:
  void Drop(DragMoveEventTrigger* word);
};
