// Level 165: put the phone face down so the baby falls asleep, then use the third tool on its head.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level165 : public LevelBasePage {
  ZN_COMPONENT(Level165, LevelBasePage)
 public:
  static constexpr float kFaceDown = 0.8f;
  zn::Ref<zn::Image> mBaby_1;
  zn::Ref<zn::Image> mBaby_2;
  zn::Ref<zn::Image> mBaby_3;
  zn::Ref<zn::Transform> babyHair;
  zn::Ref<zn::RectTransform> babyHead;
  zn::Ref<DragMove> tool_1;
  zn::Ref<DragMove> tool_2;
  zn::Ref<DragMove> tool_3;
  zn::Vec3 hairDefPos;
  bool triggerSleep = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  void Show(int look);
  void Wrong(DragMove* tool);
  void Cut();
};
