// Level 138: two of the numbers to add are hidden under candy wrappers.
#pragma once

#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Level138 : public SumClickLevel {
  ZN_COMPONENT(Level138, SumClickLevel)
 public:
  zn::Ref<zn::Button> candyMaskBtn1;
  zn::Ref<zn::Button> candyMaskBtn2;
  zn::Ref<zn::Button> resetBtn;
  zn::Ref<DragMove> commitDM;
  zn::Ref<zn::GameObject> left;
  zn::Ref<zn::GameObject> right;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Uncover(int k);
};
