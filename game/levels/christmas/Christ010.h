// Christmas level 10: the falling man. The map scrolls up past the man while he falls; the player
// walks him left and right away from the droppings, the top and the screen bottom until he lands on
// the goal at the map's end. The first win ever brings a reward of five tips.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Animation;
}
class EventCallBack;
class Christ010;

enum class Christ010TriggerType { borad = 0, shit = 1, top = 2, bottom = 3, ScreenBottom = 4 };
ZN_ENUM_NAMES(Christ010TriggerType, "borad, shit, top, bottom, ScreenBottom")

class Christ010Man : public zn::Component {
  ZN_COMPONENT(Christ010Man, zn::Component)
 public:
  static constexpr float kBoardStandHeight = 30;

  zn::Ref<zn::Animation> mAni;
  zn::Ref<Christ010> mRoot;
  float perOpDuration = 0.1f;
  float perDurationMove = 2;
  float perFrameGrave = 0.2f;
  float minRotateAngele = -10, maxRotateAngele = 30;
  zn::Vec3 orginPos;
  zn::Ref<zn::Transform> manImage;
  std::function<void(Christ010TriggerType)> OnTriggerObj;
  bool isOnBoard = false;
  int moveStateCount = 0;
  bool isInMoveState = false;
  bool Left = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(zn::Collider2D* other) override;
  void OnTriggerExit2D(zn::Collider2D* other) override;
  void Refresh();
  // What an object of that name is to the man; borad for anything without one of the four words.
  static Christ010TriggerType Classify(const std::string& name);
};

class Christ010 : public LevelBasePage {
  ZN_COMPONENT(Christ010, LevelBasePage)
 public:
  static constexpr const char* kRewardTemplate = "PopUp/marry";
  static constexpr int kRewardTips = 5;
  static constexpr float kIconFlight = 0.3f;

  float screenLeftEdge = -375, screeRightEdge = 375;
  float DefSpeed = 1;
  float curMoveSpeed = 1;
  float TargetPoint = 0;
  float DefAccSpeed = 0.01f;
  float VipAccSpeed = 0.005f;
  zn::Ref<zn::RectTransform> mMap;
  zn::Ref<zn::Transform> marryObj;
  zn::Ref<EventCallBack> leftBtn, rightBtn;
  zn::Ref<zn::GameObject> mStartBtn;
  zn::Ref<Christ010Man> mMan;
  bool _isGameIng = false;
  bool isToBottom = false;
  int moveFrameCount = 0;
  bool isShowTip = false;
  bool usedVip = false;
  std::string acMarryKey = "actMarryGetReward";

  bool IsGameIng() const { return _isGameIng; }

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ010>& r);
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void ClickStartBtn();
  void ClickLeftBtn();
  void ClickRightBtn();
  // 0 stops walking, 1 walks left, 2 walks right.
  void OnPointDownMove(int index);
  void Refresh() override;

  void OnTipsDialogShow();
  void OnTipNumModify(int modifyNum);
  void OnTipsDialogClose();

 private:
  static constexpr float kNudge = 5;
  void MoveManBy(float dx);
  zn::Routine WalkRoutine(bool left);
  void OnTouch(Christ010TriggerType type);
  void GiveReward();
  bool _listening = false;
};

// The reward popup of the first win: an opening animation, then the gift to take.
class marry : public zn::Component {
  ZN_COMPONENT(marry, zn::Component)
 public:
  zn::Ref<zn::GameObject> mBox;
  std::string firsAniName = "marry1";
  std::string secondAniName = "marry2";
  zn::Ref<zn::Animation> mAni;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<marry>& r);
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void ClickGetBtn();
  void ClickCLose();

 private:
  zn::Routine Opening();
};
