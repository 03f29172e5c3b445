/*
 * Turns the length of a press into the height of a jump. Press shows the squatting picture, Update
 * fills the energy while the press lasts, and Release spends it on a rise whose top decides
 * between winning and falling back. _isPress and _isJumping gate these steps, so a new press does
 * nothing until the landing or Refresh clears _isJumping.
 */
#include "game/levels/catalogue/Level244.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Scrollbar.h"
#include "game/interaction/CustomEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level244)

void Level244::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bug", bug);
  v("bugSquat", bugSquat);
  v("trans200m", trans200m);
  v("scrollbar", scrollbar);
  v("energyImg", energyImg);
  v("jump", jump);
  v("_bugOriginPos", _bugOriginPos);
  v("_isPress", _isPress);
  v("_energy", _energy);
  v("_isJumping", _isJumping);
  v("_energyAdd", _energyAdd);
  v("_maxJumpHeight", _maxJumpHeight);
  v("_minJumpHeight", _minJumpHeight);
  v("_duration", _duration);
}

// Linear with a floor: with the default fields an energy of 0.5 gives 265, and anything under
// about 0.094 gives 50.
float Level244::JumpHeight(float energy) const { return std::max(_maxJumpHeight * energy, _minJumpHeight); }
// Time grows with height, so 265 takes 0.5 s; the floor of 0.3 s takes over below a height of 159.
float Level244::JumpDuration(float height) const { return std::max(_duration * height / _maxJumpHeight, 0.3f); }

void Level244::Stand(bool standing) {
  if (bug) bug->gameObject()->SetActive(standing);
  if (bugSquat) bugSquat->gameObject()->SetActive(!standing);
}

void Level244::SetEnergy(float e) {
  _energy = e;
  if (energyImg) energyImg->fillAmount = e;
}

void Level244::Start() {
  LevelBasePage::Start();
  if (bug) _bugOriginPos = bug->localPosition();
  if (scrollbar) scrollbar->SetValue(0);
  Stand(true);
  SetEnergy(0);
  if (!jump) return;
  jump->onPointerDown += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Press(); });
  jump->onPointerUp += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Release(); });
}

void Level244::Press() {
  if (_isJumping) return;
  Stand(false);
  _isPress = true;
}

void Level244::Update() {
  if (!_isPress) return;
  // At the default 0.5 per second a full charge takes two seconds; the cap keeps a longer press
  // from passing _maxJumpHeight.
  SetEnergy(std::min(1.f, _energy + _energyAdd * Time::deltaTime));
}

void Level244::Release() {
  if (_isJumping || !_isPress || !bug) return;
  _isJumping = true;
  _isPress = false;
  Stand(true);
  float h = JumpHeight(_energy);
  float d = JumpDuration(h);
  SetEnergy(0);
  Tweens::LocalMoveY(bug.get(), _bugOriginPos.y + h, d).SetEase(Ease::OutQuad).OnComplete([this, d] {
    // Tested once, at the top of the rise, and in world space, so the bug and the mark need not
    // share a parent.
    if (trans200m && bug->position().y >= trans200m->position().y) {
      Completion({});
      return;
    }
    Tweens::LocalMoveY(bug.get(), _bugOriginPos.y, d).SetEase(Ease::InQuad).OnComplete([this] {
      Stand(true);
      _isJumping = false;
    });
  });
}

void Level244::Refresh() {
  LevelBasePage::Refresh();
  if (scrollbar) scrollbar->SetValue(0);
  if (bug) {
    // A jump still running would go on moving the bug after the reset.
    Tweens::Kill(bug.get());
    bug->SetLocalPosition(_bugOriginPos);
  }
  Stand(true);
  _isJumping = false;
  _isPress = false;
  SetEnergy(0);
}
