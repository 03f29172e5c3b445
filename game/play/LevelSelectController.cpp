/*
 * Builds the scrolling level list and turns its taps into play. Start sizes the list and hands it
 * OnGetItemByIndex as the source of rows; row 0 is the header, and later rows go through
 * MakeTileRow, whose tiles report back to ItemClick. totalCount links these steps, so it is set
 * before the list is initialised. OnEnable closes the banner and Hide asks for it again, so the
 * two belong together.
 */
#include "game/play/LevelSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/app/ControllerManager.h"
#include "game/app/Global.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserModel.h"
#include "game/levels/christmas/LevelSelectChristmasController.h"
#include "game/play/LevelSelectItem.h"
#include "game/play/LevelSelectLinks.h"

ZN_REGISTER(LevelSelectController)

void LevelSelectController::Fields(zn::FieldVisitor& v) {
  BaseController::Fields(v);
  v("mListView", mListView);
  v("totalCount", totalCount);
  v("header", header);
}

void LevelSelectController::Methods(zn::MethodRegistrar<LevelSelectController>& r) {
  r.Add("ItemClick", &LevelSelectController::ItemClick).Add("OpenChristmas", &LevelSelectController::OpenChristmas);
}

void LevelSelectController::Start() {
  BaseController::Start();
  const ConfigModel* config = ConfigManager::Current();
  // One tile more than there are levels: the last one leads to the all-finished popup. With 5
  // questions this is 6 tiles, so 3 tile rows plus the header.
  totalCount = (config ? config->Questions().Count() : 0) + 1;
  if (zn::Button* b = header.get()) b->onClick.AddListener(zn::Callback<>::Bind(this, &LevelSelectController::OpenChristmas));
  zn::ListView* list = mListView.get();
  if (!list) return;
  list->Init(RowCount(totalCount), [this](zn::ListView& lv, int row) { return OnGetItemByIndex(lv, row); });
  list->Reset();
  // Tile i sits in row i / 2 + 1, so this names the row before it: progress 7 gives row 3 (tiles 4
  // and 5), while tile 7 is in row 4.
  list->MoveToRow(UserModel::Get()->levelMaxId / mItemCountPerRow, kRowOffset);
}

void LevelSelectController::OnEnable() {
  BaseController::OnEnable();
  LevelSelectLinks::CloseBanner();
  if (zn::ListView* list = mListView.get(); list && list->rowCount() > 0) list->RefreshShownItems();
}

void LevelSelectController::Hide() {
  BaseController::Hide();
  LevelSelectLinks::RefreshBanner();
}

void LevelSelectController::OpenChristmas() {
  if (!ControllerManager::Instance) return;
  if (auto* c = ControllerManager::Instance->GetController<LevelSelectChristmasController>())
    c->gameObject()->SetActive(true);
}

zn::GameObject* LevelSelectController::OnGetItemByIndex(zn::ListView& listView, int rowIndex) {
  if (rowIndex < 0) return nullptr;
  if (rowIndex == 0) {
    zn::GameObject* row = listView.NewListViewItem(kHeaderTemplate);
    if (row) row->SetName(RowName(0));
    // The header row is a copy of the template `header` points into; its button is wired afresh.
    if (auto* b = row ? row->GetComponentInChildren<zn::Button>(true) : nullptr) {
      // A recycled header may still carry the listener of an earlier call, and one tap would then
      // run the action twice.
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener(zn::Callback<>::Bind(this, &LevelSelectController::OpenChristmas));
    }
    return row;
  }
  return MakeTileRow(listView, kRowTemplate, rowIndex, 1, mItemCountPerRow, totalCount,
                     [this](int index) { ItemClick(index); });
}

// rowIndex must be at least 1: row 0 would give negative tile indices, which still pass the test
// against total.
zn::GameObject* LevelSelectController::MakeTileRow(zn::ListView& listView, const std::string& rowTemplate, int rowIndex,
                                                   int type, int perRow, int total, std::function<void(int)> click) {
  zn::GameObject* row = listView.NewListViewItem(rowTemplate);
  if (row) row->SetName(RowName(rowIndex));
  auto* rowItem = row ? row->GetComponent<LevelRowItem>() : nullptr;
  if (!rowItem) return row;
  rowItem->SetType(type);
  for (int k = 0; k < perRow && k < int(rowItem->mItemList.size()); ++k) {
    LevelItem* item = rowItem->mItemList[size_t(k)].get();
    if (!item) continue;
    // Has to come before SetIndex, which picks the normal or the Christmas rules by this type.
    item->SetType(type);
    int i = perRow * rowIndex - perRow + k;  // row 0 is the header
    if (i < total) {
      // A reused row may have had this tile switched off, so it is switched on explicitly.
      item->gameObject()->SetActive(true);
      item->SetIndex(i);
      item->clickAction = click;
    } else {
      item->gameObject()->SetActive(false);
    }
  }
  return row;
}

void LevelSelectController::ItemClick(int index) {
  if (index >= totalCount - 1) {
    LevelSelectLinks::ShowAllFinish();
    return;
  }
  // The mode is set before the level is shown. Tile indices start at 0 and level numbers at 1, so
  // tile 0 plays level 1.
  Global::christmas = false;
  LevelSelectLinks::PlayLevel(index + 1);
  Hide();
}
