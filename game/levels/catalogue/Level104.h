// Level 104: sum-tap, where the bread lying on the dish is part of the dish's price.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"
#include "game/levels/common/PieceOnItemPrice.h"

class DragMove;

class Level104 : public SumClickLevel {
  ZN_COMPONENT(Level104, SumClickLevel)
 public:
  zn::Ref<DragMove> breadDM;
  zn::Ref<Attr> dishAttr;
  zn::Ref<zn::RectTransform> dishTrans;
  zn::Ref<zn::Text> dishPriceText;
  bool _isBreadOnDish = true;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  PieceOnItemPrice Price();
};
