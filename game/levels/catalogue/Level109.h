// Level 109: the fly hops away from taps; hold the box where it should land, then swat it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class EventCallBack;

class Level109 : public LevelBasePage {
  ZN_COMPONENT(Level109, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> mPoints;
  zn::Ref<zn::RectTransform> mBox;
  zn::Ref<zn::RectTransform> mMoveObj;
  zn::Ref<zn::Button> mFly;
  zn::Ref<EventCallBack> mRectEventScript;
  zn::Ref<zn::GameObject> mNormal;
  zn::Ref<zn::GameObject> mSuc;
  int curFlyStayPosIndex = 0;
  zn::Vec2 pointPos;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level109>& r);
  void Start() override;
  void Refresh() override;
  void HitFly();

 private:
  void FlyMove();
  void FlyCome();
  void PutFlyAtPointZero();
};
