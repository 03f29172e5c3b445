// Christmas level 9: lumberjack. A snowman chops the tree piece by piece from the left or the right;
// the pieces above drop after every cut, and a branch that comes down on his side, or that he jumps
// into, ends the attempt. Energy drains all the time and every chop gives a little back.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Animation;
class Image;
class Text;
}  // namespace zn

class Christ009SnowMan : public zn::Component {
  ZN_COMPONENT(Christ009SnowMan, zn::Component)
 public:
  static constexpr float kChopSpeed = 3;

  std::function<void()> OnTreeTrigger;
  zn::Ref<zn::Animation> mAnimation;
  zn::Ref<zn::GameObject> deadObj;
  std::vector<zn::Ref<zn::GameObject>> activeObj;
  bool bornLeft = false;
  zn::Vec3 leftpos, rightPos;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void OnTriggerEnter2D(zn::Collider2D* other) override;

  void Reset();
  // 0: from the left, 1: from the right.
  void CutAction(int btnDirIndex);
  void showDead();
  void playAni();
  bool isPlayAnimation() const;

 private:
  void ShowAlive(bool alive);
};

class Christ009Tree : public zn::Component {
  ZN_COMPONENT(Christ009Tree, zn::Component)
 public:
  static constexpr float kCutDistance = 500;
  static constexpr float kCutDuration = 0.2f;

  float perDistance = 0;
  std::vector<std::pair<zn::Ref<zn::RectTransform>, zn::Vec3>> mChidrenDic;
  int curCutIndex = 0;
  bool isShowAni = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;

  void Reset();
  // Cuts the next piece towards the far side; true when only the top is left (nothing moves).
  bool BeCut(int direction);
  bool IsShowAni() const { return isShowAni; }
};

class Christ009 : public LevelBasePage {
  ZN_COMPONENT(Christ009, LevelBasePage)
 public:
  float defEnergy = 100;
  float curEnermy = 0;
  int perSpendEnergy = 1;
  float spendEnergyDistance = 0.2f;
  int perTreeAddEnergy = 5;
  zn::Ref<zn::GameObject> EnegyShowObj;
  zn::Ref<zn::Image> enegyValue;
  zn::Ref<Christ009SnowMan> mSnowMan;
  zn::Ref<zn::GameObject> mStartBtn;
  zn::Ref<zn::Text> mLevelLabel;
  zn::Ref<Christ009Tree> mTree;
  bool usedVip = false;
  bool gameIng = false;
  bool isShowTip = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ009>& r);
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ClickStartBtn();
  void clickLeftBtn() { Chop(0); }
  void clickRightBtn() { Chop(1); }
  void Refresh() override;

  void OnTipsDialogShow();
  void OnTipNumModify(int modifyNum);
  void OnTipsDialogClose();

  bool dead() const { return _dead; }

 private:
  void Chop(int direction);
  zn::Routine ChopRoutine(int direction);
  zn::Routine EnergyRoutine();
  void OnHit();
  void Die();
  void ShowEnergy();
  bool _listening = false;
  // Between a hit (or empty energy) and the restart: chops are not taken.
  bool _dead = false;
};
