/*
 * Hides a chick at the first hen and brings it out after enough dragging. Start records the hens'
 * places and hooks the first hen's drag to ShakeStep, which adds up drag time in _dragTime. Once
 * shown, the chick takes the tap that completes the level, while a tap on a hen is wrong. Refresh
 * shuffles the hens and hides the chick again.
 */
#include "game/levels/catalogue/Level014.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/CollectionExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/HomePositions.h"
#include "game/levels/common/WrongTap.h"

using namespace zn;

ZN_REGISTER(Level014)

void Level014::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("chick", chick);
  v("chickens", chickens);
  v("poslist", poslist);
  v("_dragTime", _dragTime);
  v("_lastDragTime", _lastDragTime);
}

bool Level014::showChick() const { return chick && chick->gameObject()->activeSelf(); }
void Level014::SetShowChick(bool show) {
  if (chick) chick->gameObject()->SetActive(show);
}

void Level014::Start() {
  LevelBasePage::Start();
  poslist = CaptureHomes(chickens);
  for (auto& h : chickens) {
    DragMove* hen = h.get();
    if (!hen) continue;
    hen->onClick = WrongTapAtPointer(*this);
    // Holding any hen for half a second shakes it, so the shake does not give away which one
    // matters.
    hen->SetNeedPressTime(0.5f);
    hen->onLongPress = CallbackSlot<>::CallbackType(
        [hen] { Tweens::ShakeRotation(hen->transform(), 1, 50.f, 10, 90.f, true); });
  }
  if (!chick || chickens.empty() || !chickens[0]) return;
  chick->transform()->SetLocalPosition(chickens[0]->transform()->localPosition());
  chick->onClick = CallbackSlot<>::CallbackType([this] { CompletionWithMousePosition(); });
  SetShowChick(false);
  chickens[0]->onDrag = CallbackSlot<>::CallbackType([this] { ShakeStep(); });
}

void Level014::ShakeStep() {
  // Once the chick is out, more dragging must not restart its entrance or pull it back to the hen.
  if (showChick()) return;
  float now = float(Time::realtimeSinceStartup);
  float d = now - _lastDragTime;
  // Gaps under a second between drag events add up and a longer one starts over: gaps of 0.5, 0.4
  // and 0.3 make 1.2 and bring the chick out, but 0.5, 1.5 and 0.4 leave only 0.4.
  if (d < 1) _dragTime += d;
  else _dragTime = 0;
  _lastDragTime = now;
  if (_dragTime > 1) {
    SetShowChick(true);
    Transform* c = chick->transform();
    // Drawn last among its siblings, the chick lies over the hen it comes out of.
    c->SetAsLastSibling();
    c->SetLocalScale({0, 0, 1});
    Tweens::Scale(c, 1.f, 1.f);
    Vec3 p = c->localPosition();
    // Each coordinate shifts 50 units towards the middle, so a chick at (120, -200) ends at (70,
    // -150).
    Vec3 to{p.x > 0 ? p.x - 50 : p.x + 50, p.y > 0 ? p.y - 50 : p.y + 50, p.z};
    Tweens::LocalMove(c, to, 1.f);
    return;
  }
  // The hidden chick follows the hen, so that it appears wherever the hen has been dragged.
  chick->transform()->SetLocalPosition(chickens[0]->transform()->localPosition());
}

void Level014::Refresh() {
  LevelBasePage::Refresh();
  poslist = ListExtend::RandomList(poslist);
  RestoreHomes(chickens, poslist);
  _dragTime = 0;
  if (!chick) return;
  // The entrance tweens may still be running and would override the scale and place set below.
  Tweens::Kill(chick->transform());
  chick->transform()->SetLocalScale({1, 1, 1});
  SetShowChick(false);
  // This comes after the shuffle, because the hen has a new place by then.
  if (!chickens.empty() && chickens[0]) chick->transform()->SetLocalPosition(chickens[0]->transform()->localPosition());
}
