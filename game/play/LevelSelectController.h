// The level select: a recycling list of a header row (with the Christmas button) and rows of two
// level tiles; a reached tile plays its level in the normal mode.
#pragma once

#include <functional>
#include <string>

#include "game/app/BaseCanvas.h"

namespace zn {
class Button;
class GameObject;
class ListView;
}  // namespace zn

class LevelSelectController : public BaseController {
  ZN_COMPONENT(LevelSelectController, BaseController)
 public:
  static constexpr int mItemCountPerRow = 2;
  static constexpr const char* kHeaderTemplate = "SelectHeaderView";
  static constexpr const char* kRowTemplate = "LevelRowView";
  static constexpr float kRowOffset = 500;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<LevelSelectController>& r);
  uint8_t UpdateMask() const override { return 0; }

  zn::Ref<zn::ListView> mListView;
  int totalCount = 0;
  zn::Ref<zn::Button> header;

  void Start() override;
  void OnEnable() override;
  void Hide() override;
  zn::GameObject* OnGetItemByIndex(zn::ListView& listView, int rowIndex);
  void ItemClick(int index);
  // Opens the Christmas level select (the header's button).
  void OpenChristmas();

  // Rows needed for `tiles` tiles two to a row, plus the header row.
  // Rows are named by their index (recycled rows are renamed), so a row can be found by path: "Row3/Tile1".
  static std::string RowName(int rowIndex) { return "Row" + std::to_string(rowIndex); }
  // A row of tiles (form 1 normal, 2 Christmas) for list row rowIndex; row 0 is the header.
  static zn::GameObject* MakeTileRow(zn::ListView& listView, const std::string& rowTemplate, int rowIndex, int type,
                                     int perRow, int total, std::function<void(int)> click);
  static int RowCount(int tiles) { return tiles / mItemCountPerRow + (tiles % mItemCountPerRow ? 1 : 0) + 1; }
};
