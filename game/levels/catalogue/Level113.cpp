/*
 * Shows one picture at the start and swaps it for the other when a shake is reported, which also
 * completes the level. Without a preset reference, the Shake is looked up on this object.
 */
#include "game/levels/catalogue/Level113.h"

#include "engine/render/Image.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level113)

void Level113::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mShake", mShake);
  v("mCommon", mCommon);
  v("mSuc", mSuc);
}

void Level113::Start() {
  LevelBasePage::Start();
  if (mCommon) mCommon->SetEnabled(true);
  if (mSuc) mSuc->SetEnabled(false);
  if (!mShake) mShake = GetComponent<Shake>();
  if (mShake)
    mShake->shakeAction = CallbackSlot<>::CallbackType([this] {
      if (mSuc) mSuc->SetEnabled(true);
      if (mCommon) mCommon->SetEnabled(false);
      Completion({});
    });
}
