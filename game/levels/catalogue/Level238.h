// Level 238: every 4 in the question is drawn invisible; the card it names goes into the hand.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level238 : public LevelBasePage {
  ZN_COMPONENT(Level238, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> hand;
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  std::vector<zn::Ref<DragMoveEventTrigger>> beans;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void LanguageSwitch() override;
  void Refresh() override;
};
