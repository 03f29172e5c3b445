/*
 * Lights a first candle from the dragged match, then completes the level when that candle's tilt
 * passes the flame to a neighbour. OnPointBeFire sets mFired_first, Update waits until it is set,
 * and Refresh clears it for another try.
 */
#include "game/levels/catalogue/Level139.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"

using namespace zn;

ZN_REGISTER(Level139)

void Level139::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mHuocai", mHuocai);
  v("mPoint_1", mPoint_1);
  v("mPoint_2", mPoint_2);
  v("mPoint_3", mPoint_3);
  v("isFired", isFired);
  v("huocaiDefPos", huocaiDefPos);
  v("mFired_first", mFired_first);
  v("complte", complte);
}

void Level139::Methods(MethodRegistrar<Level139>& r) { r.Add("OnPointBeFire", &Level139::OnPointBeFire); }

void Level139::Light(FirePoint* p, bool on) {
  if (!p) return;
  if (auto* img = p->GetComponent<Image>()) img->SetEnabled(on);
}

void Level139::Start() {
  LevelBasePage::Start();
  if (!mHuocai) return;
  huocaiDefPos = mHuocai->transform()->localPosition();
  mHuocai->onDragEnd += Callback<>([this] { mHuocai->transform()->SetLocalPosition(huocaiDefPos); });
}

void Level139::OnPointBeFire(GameObject* candle) {
  // Only the first contact counts: once mFired_first is set, others are ignored until Refresh.
  if (mFired_first || !candle || isLevelComplete) return;
  // Only the match in the player's hand lights a candle, not a contact while the level is laid out.
  if (!mHuocai || !mHuocai->isDraging()) return;
  auto* p = candle->GetComponent<FirePoint>();
  if (!p) return;
  mFired_first = p;
  p->isFire = true;
  Light(p, true);
}

void Level139::Update() {
  if (isLevelComplete || !mFired_first) return;
  float z = mFired_first->transform()->localEulerAngles().z;
  FirePoint* lit = mFired_first.get();
  FirePoint* next = nullptr;
  // Tilting right moves one point up and left one point down: with mPoint_2 lit, z = 270 picks
  // mPoint_3 and z = 90 picks mPoint_1. Tilting outward at either end finds no neighbour, so the
  // next Update simply tests again.
  if (lit == mPoint_1.get() && TiltedRight(z)) next = mPoint_2.get();
  else if (lit == mPoint_2.get() && TiltedRight(z)) next = mPoint_3.get();
  else if (lit == mPoint_2.get() && TiltedLeft(z)) next = mPoint_1.get();
  else if (lit == mPoint_3.get() && TiltedLeft(z)) next = mPoint_2.get();
  if (!next) return;
  Light(next, true);
  Completion({});
}

void Level139::Refresh() {
  LevelBasePage::Refresh();
  if (mHuocai) mHuocai->transform()->SetLocalPosition(huocaiDefPos);
  isFired = false;
  for (FirePoint* p : {mPoint_1.get(), mPoint_2.get(), mPoint_3.get()})
    if (p) p->isFire = false;
  // This has to come before the reset below, because mFired_first is what tells which candle the
  // match lit.
  Light(mFired_first.get(), false);
  mFired_first = nullptr;
}
