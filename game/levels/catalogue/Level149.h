// Level 149: the giraffe only fits once the fridge has been spread to twice its size.
#pragma once

#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class Level149 : public LevelBasePage {
  ZN_COMPONENT(Level149, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> bingxiang;
  zn::Ref<zn::RectTransform> changjinglu;
  zn::Ref<DragMove> mDragMove;
  TouchZoom _touchZoom;
  zn::Vec3 changjingluDefPos;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
