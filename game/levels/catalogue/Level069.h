// Level 69: drag the word "photo", hidden in the question, into the empty frame.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;
class DragMove;

class Level069 : public LevelBasePage {
  ZN_COMPONENT(Level069, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<zn::RectTransform> frame;
  zn::Vec3 endOffset;
  zn::Ref<DragMove> xiangpian;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;
};
