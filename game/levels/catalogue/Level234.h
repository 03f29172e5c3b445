// Level 234: the dog runs after the bone once it is thrown out of the picture; everything else that is
// dragged slides back.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level234 : public LevelBasePage {
  ZN_COMPONENT(Level234, LevelBasePage)
 public:
  zn::Ref<DragMove> gutou;
  zn::Ref<DragMove> dog;
  zn::Ref<DragMove> boom;
  zn::Ref<DragMove> qiang;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
