// Christmas level 2: a runner. Santa stands while the scenery strip scrolls left under him at a
// slowly rising speed; the up and down buttons move him between three lanes. A snowman fails the
// run, the end of the strip wins it. The run pauses while the tip popup is open; a spent tip slows it.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Canvas;
}
class chrismasMan;

class Christ002 : public LevelBasePage {
  ZN_COMPONENT(Christ002, LevelBasePage)
 public:
  float DefSpeed = 1;  // layout units per fixed step
  float curMoveSpeed = 1;
  float DefAccSpeed = 0.01f;  // added every kAccSteps fixed steps
  float VipAccSpeed = 0.005f;
  zn::Ref<zn::GameObject> mStartBtn;
  zn::Ref<zn::RectTransform> mMoveBg;
  float TargetPoint = 0;
  float bgDefY = 0;
  int perLineDistance = 120;
  zn::Ref<chrismasMan> mChrismasMan;
  zn::Ref<zn::RectTransform> manRect;
  zn::Vec3 chrismasDefPos;
  bool isGameIng = false;
  bool usedVip = false;
  int ManStayIndex = 0;  // -1 lower, 0 middle, 1 upper lane
  bool isShowTip = false;
  int moveFrameCount = 0;

  static constexpr int kAccSteps = 30;
  // The strip must pass this far left of its width for the run to be won.
  static constexpr float kEndMargin = 800;
  static constexpr int kUpperOrder = 103, kLowerOrder = 105;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ002>& r);
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Refresh() override;

  void ClickStartBtn();
  void ClickUp();
  void ClickDown();
  void OnTriggerSnowMan();
  void OnTipsDialogShow();
  void OnTipNumModify(int modifyNum);
  void OnTipsDialogClose();

 private:
  void MoveMan(int lanes);
  bool listening_ = false;
};

// Santa: his trigger area reports snowmen; his own canvas sets his drawing order.
class chrismasMan : public zn::Component {
  ZN_COMPONENT(chrismasMan, zn::Component)
 public:
  std::function<void()> onTriggerSnowMan;
  zn::Ref<zn::Canvas> mCanvas;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<chrismasMan>& r);
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void OnTriggerEnter2D(zn::Collider2D* other) override;
  void SetSortOrder(int depth);
};
