/*
 * Drops a column of items past a hammer and lets the player knock them aside. Update moves the
 * items and ends the try when one other than the finger falls too low. A tap goes through
 * OnHammer, which swings the hammer, to Knock, which tests the hit area. _konckItems holds the
 * indices already knocked out, and both Update and Knock skip them.
 */
#include "game/levels/catalogue/Level272.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/levels/common/ScaledOverlap.h"

using namespace zn;

ZN_REGISTER(Level272)

void Level272::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("downItems", downItems);
  v("fingerImg", fingerImg);
  v("fingerNormalSprite", fingerNormalSprite);
  v("fingerHurtSprite", fingerHurtSprite);
  v("konckArea", konckArea);
  v("hammerBtn", hammerBtn);
  v("hammer2Go", hammer2Go);
  v("_downItemX", _downItemX);
  v("_downItemGap", _downItemGap);
  v("_downOutX", _downOutX);
  v("_downSpeed", _downSpeed);
  v("_downErrorY", _downErrorY);
  v("_isDead", _isDead);
  v("_isKnocking", _isKnocking);
}

void Level272::Start() {
  LevelBasePage::Start();
  if (hammer2Go) hammer2Go->SetActive(false);
  StartPositions();
  if (hammerBtn) hammerBtn->onClick.AddListener(Callback<>([this] { OnHammer(); }));
}

void Level272::StartPositions() {
  for (size_t i = 0; i < downItems.size(); ++i)
    if (RectTransform* t = downItems[i].get()) {
      // An item knocked out just before a restart may still be sliding sideways, so its tween is
      // stopped before it is placed. With the defaults the items start at heights 800, 1100, 1400
      // and so on.
      Tweens::Kill(t);
      t->SetLocalPosition({_downItemX, kStartY + _downItemGap * static_cast<float>(i), t->localPosition().z});
    }
}

// The index must lie within downItems, because it is not checked here.
bool Level272::IsFinger(int i) const {
  return fingerImg && downItems[static_cast<size_t>(i)].get() &&
         downItems[static_cast<size_t>(i)]->gameObject() == fingerImg->gameObject();
}

void Level272::Die(Vec3 at) {
  // Setting the flag stops the fall and blocks new swings for the half second before Refresh.
  _isDead = true;
  ShowError(at);
  After([this] { Refresh(); }, 0.5f);
}

void Level272::Update() {
  if (_isDead || isLevelComplete) return;
  const float step = _downSpeed * Time::deltaTime;
  for (int i = 0; i < static_cast<int>(downItems.size()); ++i) {
    RectTransform* t = downItems[static_cast<size_t>(i)].get();
    if (!t || _konckItems.count(i)) continue;
    Vec3 p = t->localPosition();
    p.y -= step;
    t->SetLocalPosition(p);
    // The finger may fall past freely. The first item, falling from 800 to -200 at 200 a second,
    // gives the player about five seconds.
    if (!IsFinger(i) && p.y < _downErrorY) {
      Die(p);
      return;
    }
  }
}

void Level272::OnHammer() {
  if (_isKnocking || _isDead || !hammerBtn) return;
  // Set before the swing, so taps during it are ignored; settle in Knock clears it again.
  _isKnocking = true;
  Transform* h = hammerBtn->transform();
  Tweens::Kill(h);
  Tweens::LocalRotate(h, {0, 0, 35}, 0.1f).OnComplete([this] { Knock(); });
}

void Level272::Knock() {
  Transform* h = hammerBtn ? hammerBtn->transform() : nullptr;
  // The lambda copies h because it runs after Knock has returned.
  auto settle = [this, h] {
    if (h) h->SetLocalEulerAngles({0, 0, 0});
    _isKnocking = false;
  };
  bool hit = false;
  // One blow can knock out several items, but reaching the finger ends the loop. If the try was
  // lost during the swing, the loop does not run and the hammer only settles.
  for (int i = 0; i < static_cast<int>(downItems.size()) && !_isDead; ++i) {
    RectTransform* t = downItems[static_cast<size_t>(i)].get();
    if (!t || _konckItems.count(i) || !ScaledOverlap(t, konckArea.get())) continue;
    hit = true;
    if (hammer2Go) hammer2Go->SetActive(true);
    if (IsFinger(i)) {
      if (fingerHurtSprite) fingerImg->SetSprite(fingerHurtSprite);
      Die(t->localPosition());
      break;
    }
    Tweens::LocalMoveX(t, _downOutX, 0.5f);
    _konckItems.insert(i);
    // The finger never enters the set, so one less than the list size means all the others are
    // out: with five items the fourth knock wins.
    if (_konckItems.size() + 1 == downItems.size()) Completion({});
  }
  After(
      [this, settle, hit] {
        if (hit && hammer2Go) hammer2Go->SetActive(false);
        settle();
      },
      0.1f);
}

void Level272::Refresh() {
  LevelBasePage::Refresh();
  if (hammer2Go) hammer2Go->SetActive(false);
  StartPositions();
  _konckItems.clear();
  if (hammerBtn) {
    Tweens::Kill(hammerBtn->transform());
    hammerBtn->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  if (fingerImg && fingerNormalSprite) fingerImg->SetSprite(fingerNormalSprite);
  _isDead = false;
  _isKnocking = false;
}
