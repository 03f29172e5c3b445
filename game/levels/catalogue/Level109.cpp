/*
 * Turns presses on a box into moves of a flying object. A click sends it to another of the box's
 * points, while a press of kPressTime brings it to the spot where the finger went down. The end of
 * that second move enables the mFly button, and HitFly, registered by name, then swaps the
 * pictures and completes the level.
 */
#include "game/levels/catalogue/Level109.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/ComponentTool.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level109)

namespace {
constexpr float kPressTime = 1;
}

void Level109::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mPoints", mPoints);
  v("mBox", mBox);
  v("mMoveObj", mMoveObj);
  v("mFly", mFly);
  v("mRectEventScript", mRectEventScript);
  v("mNormal", mNormal);
  v("mSuc", mSuc);
  v("curFlyStayPosIndex", curFlyStayPosIndex);
  v("pointPos", pointPos);
}

void Level109::Methods(MethodRegistrar<Level109>& r) { r.Add("HitFly", &Level109::HitFly); }

void Level109::Start() {
  LevelBasePage::Start();
  mPoints.clear();
  if (mBox)
    for (int i = 1; i <= 9 && i < mBox->childCount(); ++i)
      mPoints.push_back(Ref<RectTransform>(dynamic_cast<RectTransform*>(mBox->GetChild(i))));
  PutFlyAtPointZero();
  if (!mRectEventScript && mBox) mRectEventScript = mBox->GetComponent<EventCallBack>();
  if (EventCallBack* e = mRectEventScript.get()) {
    e->SetNeedPressTime(kPressTime);
    e->OnPointDown = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData& d) {
      // The long-press callback gets no event data, so the spot is stored here for FlyCome to use.
      if (mBox) pointPos = ComponentTool::getPointPos(mBox->gameObject(), d).xy();
    });
    e->onClick = CallbackSlot<>::CallbackType([this] { FlyMove(); });
    e->onLongPress = CallbackSlot<>::CallbackType([this] { FlyCome(); });
  }
  if (mFly) mFly->SetEnabled(false);
}

void Level109::PutFlyAtPointZero() {
  curFlyStayPosIndex = 0;
  if (!mMoveObj || mPoints.empty() || !mPoints[0]) return;
  mMoveObj->SetPosition(mPoints[0]->position());
}

// Never the point it sits on: a tap always scares it somewhere else.
void Level109::FlyMove() {
  if (!mMoveObj || mPoints.size() < 2) return;
  int next = Random::Range(0, int(mPoints.size()) - 1);
  // Draws from one index fewer than there are points, then steps over the current one. With the
  // fly at 4, a draw of 3 stays 3 and a draw of 4 becomes 5, so 4 never comes up.
  if (next >= curFlyStayPosIndex) next += 1;
  if (!mPoints[size_t(next)]) return;
  Tweens::Kill(mMoveObj.get());
  Tweens::Move(mMoveObj.get(), mPoints[size_t(next)]->position(), 0.5f);
  curFlyStayPosIndex = next;
}

void Level109::FlyCome() {
  if (!mMoveObj) return;
  Tweens::Kill(mMoveObj.get());
  // pointPos has only x and y, so the object keeps its own depth.
  Vec3 to{pointPos.x, pointPos.y, mMoveObj->position().z};
  Tweens::Move(mMoveObj.get(), to, 0.5f).OnComplete([this] {
    if (mFly) mFly->SetEnabled(true);
  });
}

void Level109::HitFly() {
  if (mNormal) mNormal->SetActive(false);
  if (mSuc) mSuc->SetActive(true);
  Completion({});
}

void Level109::Refresh() {
  LevelBasePage::Refresh();
  if (mNormal) mNormal->SetActive(true);
  if (mSuc) mSuc->SetActive(false);
  // The running move has to end before the object is put back, or it would carry it away from
  // point zero again.
  if (mMoveObj) Tweens::Kill(mMoveObj.get());
  PutFlyAtPointZero();
  if (mFly) mFly->SetEnabled(false);
}
