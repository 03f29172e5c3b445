// Level 314: the road ahead is closed; the car gets past by leaving the road.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level314 : public LevelBasePage {
  ZN_COMPONENT(Level314, LevelBasePage)
 public:
  zn::Ref<DragMoveEventTrigger> car;
  zn::Ref<zn::RectTransform> road;
  zn::Ref<zn::RectTransform> pointLT;
  zn::Ref<zn::RectTransform> pointLB;
  zn::Ref<zn::RectTransform> pointRT;
  zn::Ref<zn::RectTransform> pointRB;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Whether p lies strictly inside the four-sided outline RB, LB, LT, RT (either winding).
  static bool InsideQuad(zn::Vec2 p, zn::Vec2 lt, zn::Vec2 lb, zn::Vec2 rt, zn::Vec2 rb);
  bool OnRoad(zn::Vec2 p) const;
};
