// Level 203: the giraffe fits in the fridge once its door is open and two fingers have made it big.
#pragma once

#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level203 : public LevelBasePage {
  ZN_COMPONENT(Level203, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> bingxiang;
  zn::Ref<zn::RectTransform> changjinglu;
  zn::Ref<DragMove> boxGaizi;
  zn::Vec3 boxGaiziDefPos;
  zn::Vec3 changjingluDefPos;
  zn::Ref<DragMove> mDragMove;
  TouchZoom _touchZoom;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
