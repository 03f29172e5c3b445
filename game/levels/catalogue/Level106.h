// Level 106: sum-tap, where the candy lying on the group is part of the group's price.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"
#include "game/levels/common/PieceOnItemPrice.h"

class DragMove;

class Level106 : public SumClickLevel {
  ZN_COMPONENT(Level106, SumClickLevel)
 public:
  zn::Ref<DragMove> candyDM;
  zn::Ref<Attr> groupAttr;
  zn::Ref<zn::RectTransform> groupTrans;
  zn::Ref<zn::Text> groupPriceText;
  bool _isCandyInGroup = true;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  PieceOnItemPrice Price();
};
