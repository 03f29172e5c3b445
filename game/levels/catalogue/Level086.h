// Level 86: drag the word "elevator", hidden in the question, up to the top floor.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level086 : public LevelBasePage {
  ZN_COMPONENT(Level086, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<zn::RectTransform> top;
  zn::Vec3 endOffset;
  zn::Ref<zn::Image> elevatorOpenImg;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;
  void OnCompletion() override;
};
