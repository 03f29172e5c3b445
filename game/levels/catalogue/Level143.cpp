/*
 * Runs a car puzzle as a small state machine over isAutoMove, the car picture's enabled flag and
 * inFailedState. Start records the layout and sets the car moving; from then on Tap and Update
 * race for the outcome. Refresh puts the recorded layout and the flags back, and a crash schedules
 * it by itself.
 */
#include "game/levels/catalogue/Level143.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level143)

void Level143::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mCommonCar", mCommonCar);
  v("mCommonCarImage", mCommonCarImage);
  v("mEmptyCar", mEmptyCar);
  v("mDriver", mDriver);
  v("mNormalState", mNormalState);
  v("mBrokenState", mBrokenState);
  v("commonCarDefPos", commonCarDefPos);
  v("emptyCarDefPos", emptyCarDefPos);
  v("driverDefPos", driverDefPos);
  v("inFailedState", inFailedState);
}

void Level143::Start() {
  LevelBasePage::Start();
  if (!mCommonCar) return;
  commonCarDefPos = mCommonCar->transform()->localPosition();
  if (mEmptyCar) emptyCarDefPos = mEmptyCar->rectTransform()->anchoredPosition();
  if (mDriver) driverDefPos = mDriver->rectTransform()->anchoredPosition();
  mCommonCar->isAutoMove = true;
  mCommonCar->onClick += Callback<>([this] { Tap(); });
}

// The first accepted tap clears isAutoMove, and the next one swaps the car for its empty picture
// and the driver. Hiding mCommonCarImage also makes later taps return at the top.
void Level143::Tap() {
  if (!mCommonCarImage || !mCommonCarImage->enabled() || inFailedState || isLevelComplete) return;
  if (mCommonCar->isAutoMove) {
    mCommonCar->isAutoMove = false;
    return;
  }
  mCommonCarImage->SetEnabled(false);
  if (mEmptyCar) mEmptyCar->SetEnabled(true);
  if (mDriver) {
    mDriver->SetEnabled(true);
    Tweens::LocalMoveX(mDriver->transform(), 800, 3);
  }
  After([this] { Completion({}); }, 0.5f);
}

// A local x above 0 counts as the crash. inFailedState is set at once, so the error is raised a
// single time and taps are ignored until Refresh runs 2 seconds later.
void Level143::Update() {
  if (!mCommonCar || !mCommonCar->isAutoMove || inFailedState || isLevelComplete) return;
  if (mCommonCar->transform()->localPosition().x <= 0) return;
  inFailedState = true;
  if (mNormalState) mNormalState->SetActive(false);
  if (mBrokenState) mBrokenState->SetActive(true);
  ShowError({});
  After([this] { Refresh(); }, 2);
}

void Level143::Refresh() {
  LevelBasePage::Refresh();
  if (!mCommonCar) return;
  mCommonCar->transform()->SetLocalPosition(commonCarDefPos);
  if (mEmptyCar) {
    mEmptyCar->rectTransform()->SetAnchoredPosition(emptyCarDefPos);
    mEmptyCar->SetEnabled(false);
  }
  if (mDriver) {
    // The 3 second slide may still be running and would pull the driver away from the restored
    // position.
    Tweens::Kill(mDriver->transform());
    mDriver->rectTransform()->SetAnchoredPosition(driverDefPos);
    mDriver->SetEnabled(false);
  }
  if (mCommonCarImage) mCommonCarImage->SetEnabled(true);
  mCommonCar->isAutoMove = true;
  inFailedState = false;
  if (mNormalState) mNormalState->SetActive(true);
  if (mBrokenState) mBrokenState->SetActive(false);
}
