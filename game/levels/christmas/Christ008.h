// Christmas level 8: claw machine. The gift box swings from side to side under the claw while
// droppings sweep across above it; a tap drops the claw, which grabs the first thing it touches.
// Five gifts win; a grabbed dropping sets the count back to five.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/levels/christmas/ChristBaseLevel.h"

namespace zn {
class Button;
class Text;
}  // namespace zn

class GiftBoxCollider : public zn::Component {
  ZN_COMPONENT(GiftBoxCollider, zn::Component)
 public:
  std::function<void(bool isBox, const std::string& name)> collisionCallBack;
  uint8_t UpdateMask() const override { return 0; }
  void OnTriggerEnter2D(zn::Collider2D* other) override;
};

class Christ008 : public ChristBaseLevel {
  ZN_COMPONENT(Christ008, ChristBaseLevel)
 public:
  static constexpr int kGifts = 5;
  static constexpr float kSwing = 500;
  static constexpr float kClawDown = -440;
  static constexpr float kClawTime = 0.75f;

  std::vector<zn::Ref<zn::GameObject>> shits;
  std::vector<zn::Ref<zn::GameObject>> boxs;
  zn::Ref<zn::Button> startBtn;
  zn::Ref<zn::GameObject> jiazi;
  zn::Ref<zn::Text> count;
  zn::Ref<zn::GameObject> jiaziGo;
  zn::Ref<zn::GameObject> jiaziBack;
  int total = kGifts;
  bool isStart = false;
  bool isMoving = false;
  zn::Vec3 janziPos;
  std::vector<zn::Vec3> shitsPos;
  zn::Vec3 giftPos;
  std::vector<zn::Tween> shitsTweeners;
  std::vector<zn::Tween> boxTweener;
  std::vector<zn::Tween> jiaziTweener;
  bool isSuccess = false;
  bool isRecevedCollision = false;
  bool isUseKey = false;
  bool isShowTips = false;
  int lastCount = kGifts;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ008>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Awake() override;
  void Update() override;
  void StartButtonEvent();
  void touchScreen();
  void Refresh() override;
  void LanguageSwitch() override;
  void OnTipsDialogShow() override;
  void OnTipsDialogClose() override;
  void OnTipsDialogCloseWithTipsUsed() override;

 private:
  zn::RectTransform* Rect(zn::GameObject* g) const;
  zn::GameObject* Box() const;
  zn::Transform* ClawParent() const;
  // Tweens to x 500 in `first` seconds, then swings between -500 and 500 for ever, `sweep` seconds a
  // way; `slot` keeps the handle of whichever part runs.
  void Swing(zn::GameObject* g, float first, float sweep, bool linearFirst, std::vector<zn::Tween>& list);
  void StartPlay();
  void StageOne();
  void StageTwo();
  void StageThree();
  void KillShits();
  void OnGrab(bool isBox, const std::string& name);
  void BottomReached();
  void TopReached();
  void ShowCount();
  bool _played = false;
  zn::RoutineHandle _arming;
};
