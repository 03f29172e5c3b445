/*
 * Moves clicked items into the slots of mTargetArea and checks the choice on commit. An item's
 * parent tells its state: directly under the level it is free, elsewhere it is chosen. curSelIndex
 * is both the number chosen and the next free slot, so it must change together with the parents.
 */
#include "game/levels/catalogue/Level103.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level103)

void Level103::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mCanSelList", mCanSelList);
  v("mTargetArea", mTargetArea);
  v("curSelIndex", curSelIndex);
}

void Level103::Methods(MethodRegistrar<Level103>& r) {
  r.Add("ClickItem", &Level103::ClickItem);
  r.Add("ClickCommit", &Level103::ClickCommit);
}

void Level103::Start() {
  LevelBasePage::Start();
  difPos.clear();
  for (auto& item : mCanSelList)
    if (item) difPos[item.get()] = item->anchoredPosition();
}

void Level103::ClickItem(GameObject* item) {
  RectTransform* rt = item ? item->rectTransform() : nullptr;
  // An item already in a slot has another parent, so a second click on it does nothing.
  if (!rt || !mTargetArea || rt->parent() != transform()) return;
  Transform* slots = mTargetArea.get();
  if (curSelIndex < 0 || curSelIndex >= slots->childCount()) return;
  Transform* slot = slots->GetChild(curSelIndex);
  rt->SetParent(slot, true);
  Tweens::AnchorPos(rt, {0, 0}, 0.2f);
  curSelIndex += 1;
}

void Level103::ClickCommit() {
  auto chosen = [this](size_t i) { return i < mCanSelList.size() && mCanSelList[i] && mCanSelList[i]->parent() != transform(); };
  // Order does not matter: 6 then 5 also wins, but a third item makes the index 3 and fails.
  if (curSelIndex == 2 && chosen(5) && chosen(6)) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level103::Refresh() {
  LevelBasePage::Refresh();
  for (auto& item : mCanSelList) {
    RectTransform* rt = item.get();
    if (!rt) continue;
    Tweens::Kill(rt);
    // Reparenting comes before the position, since the saved anchored position is relative to the
    // level.
    rt->SetParent(transform(), false);
    auto it = difPos.find(rt);
    if (it != difPos.end()) rt->SetAnchoredPosition(it->second);
  }
  curSelIndex = 0;
}
