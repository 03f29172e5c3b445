/*
 * Collects every button in the list under a dragged pointer, and wins once all of them follow it
 * within one drag. Start records the home positions and wires the drag to DragAt. A tap on a
 * button reports an error and Refresh sends them all home.
 */
#include "game/levels/catalogue/Level197.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level197)

void Level197::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
  v("drag", drag);
  v("posList", posList);
}

void Level197::Start() {
  LevelBasePage::Start();
  follow.assign(list.size(), false);
  posList.clear();
  for (auto& b : list) {
    // A null entry still gets a placeholder, so posList and list share indices in Refresh.
    posList.push_back(b ? b->transform()->position() : Vec3{});
    if (b)
      b->onClick.AddListener(Callback<>([this] {
        ShowErrorWithMousePosition(false);
        Refresh();
      }));
  }
  if (drag) {
    drag->onDragDragingWithOutOffset = CallbackSlot<Vec3>::CallbackType([this](Vec3 p) { DragAt(p); });
    drag->onDragEnd = CallbackSlot<>::CallbackType([this] { follow.assign(list.size(), false); });
  }
}

void Level197::DragAt(Vec3 p) {
  if (isLevelComplete) return;
  bool all = !list.empty();
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    Transform* t = list[i]->transform();
    Vec3 at = t->position();
    // Once caught, a button follows at any distance until the drag ends; null entries were skipped
    // and do not block the win.
    if (Vec2::Distance(at.xy(), p.xy()) <= 0.5f) follow[i] = true;
    if (follow[i]) t->SetPosition({p.x, p.y, at.z});
    all = all && follow[i];
  }
  if (all) Completion({});
}

void Level197::Refresh() {
  LevelBasePage::Refresh();
  follow.assign(list.size(), false);
  for (size_t i = 0; i < list.size() && i < posList.size(); ++i)
    if (list[i]) list[i]->transform()->SetPosition(posList[i]);
}
