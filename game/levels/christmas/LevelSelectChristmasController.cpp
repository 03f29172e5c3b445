/*
 * Fills a list with the Christmas levels and starts the one that is tapped. Start reads the level
 * count from the config and gives the list a row callback, which supplies a header for row 0 and
 * tile rows after it; a tapped tile leads to ItemClick. That switches on the global Christmas
 * mode, plays the level and closes both level selects. Enabling and disabling the screen swap the
 * music and the banner.
 */
#include "game/levels/christmas/LevelSelectChristmasController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/ListView.h"
#include "game/app/ControllerManager.h"
#include "game/app/Global.h"
#include "game/app/MusicManager.h"
#include "game/data/ConfigManager.h"
#include "game/play/LevelSelectController.h"
#include "game/play/LevelSelectItem.h"
#include "game/play/LevelSelectLinks.h"

ZN_REGISTER(LevelSelectChristmasController)

void LevelSelectChristmasController::Fields(zn::FieldVisitor& v) {
  BaseController::Fields(v);
  v("mListView", mListView);
  v("total_count", total_count);
}

void LevelSelectChristmasController::Methods(zn::MethodRegistrar<LevelSelectChristmasController>& r) {
  r.Add("ItemClick", &LevelSelectChristmasController::ItemClick);
}

void LevelSelectChristmasController::Start() {
  BaseController::Start();
  const ConfigModel* config = ConfigManager::Current();
  // Without a config the count is 0, and ItemClick then refuses every index.
  total_count = config ? config->Activities().christ.Count() : 0;
  zn::ListView* list = mListView.get();
  if (!list) return;
  list->Init(LevelSelectController::RowCount(total_count),
             [this](zn::ListView& lv, int row) { return OnGetItemByIndex(lv, row); });
  list->Reset();
}

void LevelSelectChristmasController::OnEnable() {
  BaseController::OnEnable();
  if (MusicManager::Instance) MusicManager::Instance->PlayChristmasMusic();
  LevelSelectLinks::CloseBanner();
  // A list without rows, as before Init, is left alone; on a later opening the rows in view are
  // refreshed.
  if (zn::ListView* list = mListView.get(); list && list->rowCount() > 0) list->RefreshShownItems();
}

void LevelSelectChristmasController::OnDisable() {
  if (MusicManager::Instance) MusicManager::Instance->PlayBgMusic();
  // Closed: the current level decides on the banner again (as after the level select).
  LevelSelectLinks::RefreshBanner();
}

zn::GameObject* LevelSelectChristmasController::OnGetItemByIndex(zn::ListView& listView, int rowIndex) {
  if (rowIndex < 0) return nullptr;
  if (rowIndex == 0) {
    zn::GameObject* row = listView.NewListViewItem(kHeaderTemplate);
    if (row) row->SetName(LevelSelectController::RowName(0));
    if (row) row->transform()->SetAsFirstSibling();
    return row;
  }
  return LevelSelectController::MakeTileRow(listView, kRowTemplate, rowIndex, 2, mItemCountPerRow, total_count,
                                            [this](int index) { ItemClick(index); });
}

void LevelSelectChristmasController::ItemClick(int index) {
  // Tiles count from 0 and levels from 1: with a total_count of 30 the valid indices are 0 to 29,
  // and index 29 plays level 30.
  if (index < 0 || index >= total_count) return;
  // Set before PlayLevel, so the mode is already on when the level is opened.
  Global::christmas = true;
  LevelSelectLinks::PlayLevel(index + 1);
  zn::Prefs::SetInt(kEnterKey, 1);
  Hide();
  if (ControllerManager::Instance)
    if (auto* normal = ControllerManager::Instance->GetController<LevelSelectController>())
      normal->gameObject()->SetActive(false);
}
