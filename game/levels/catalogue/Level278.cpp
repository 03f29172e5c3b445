/*
 * Springs a trap when the dragged finger enters a gap between parts, and completes the level
 * through a separate button. GapTest runs on each drag event, closes the parts and schedules
 * Refresh, which reopens them from the positions Start saved in _listPos.
 */
#include "game/levels/catalogue/Level278.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level278)

void Level278::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("fingerDragMove", fingerDragMove);
  v("list", list);
  v("image1", image1);
  v("image2", image2);
  v("btn", btn);
  v("_listPos", _listPos);
}

void Level278::Start() {
  LevelBasePage::Start();
  _listPos.clear();
  // A null entry still stores a value, so the indices of _listPos and list stay matched.
  for (const Ref<Transform>& t : list) _listPos.push_back(t ? t->localPosition() : Vec3{});
  if (fingerDragMove) fingerDragMove->onDrag += Callback<>([this] { GapTest(); });
  if (btn) btn->onClick.AddListener(Callback<>([this] { Completion({}); }));
}

void Level278::GapTest() {
  // Dragging is switched off once the trap closes, so this test also keeps it from springing twice
  // before Refresh.
  if (!fingerDragMove || list.size() < 4 || !list[0] || !list[3] || !fingerDragMove->enabelDrag) return;
  const Vec3 f = fingerDragMove->transform()->localPosition();
  const Vec3 top = list[0]->localPosition(), bottom = list[3]->localPosition();
  if (!(f.y < top.y && f.y > bottom.y && f.x > top.x)) return;
  fingerDragMove->SetEnabelDrag(false);
  if (Image* img = fingerDragMove->gameObject()->GetComponent<Image>(); img && image2) img->SetSprite(image2);
  for (size_t i = 0; i < list.size(); ++i)
    if (Transform* t = list[i].get()) {
      Tweens::Kill(t);
      // Entries 0 to 2 move down by 30 and the rest move up by 30, so the gap narrows by 60.
      Tweens::LocalMoveY(t, t->localPosition().y + (i < 3 ? -kClose : kClose), 0.15f);
    }
  ShowError({});
  After([this] { Refresh(); }, 1.0f);
}

void Level278::Refresh() {
  LevelBasePage::Refresh();
  if (fingerDragMove) {
    fingerDragMove->Return2OriginPos();
    fingerDragMove->SetEnabelDrag(true);
    if (Image* img = fingerDragMove->gameObject()->GetComponent<Image>(); img && image1) img->SetSprite(image1);
  }
  for (size_t i = 0; i < list.size() && i < _listPos.size(); ++i)
    if (Transform* t = list[i].get()) {
      // A closing tween still running would pull the part away from its saved position.
      Tweens::Kill(t);
      t->SetLocalPosition(_listPos[i]);
    }
}
