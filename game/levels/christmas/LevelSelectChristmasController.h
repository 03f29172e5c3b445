// The Christmas level select: the same rows and tiles in their Christmas form; choosing a tile
// enters the Christmas mode. Its music plays while it is shown.
#pragma once

#include "game/app/BaseCanvas.h"

namespace zn {
class GameObject;
class ListView;
}  // namespace zn

class LevelSelectChristmasController : public BaseController {
  ZN_COMPONENT(LevelSelectChristmasController, BaseController)
 public:
  static constexpr int mItemCountPerRow = 2;
  static constexpr const char* kHeaderTemplate = "SelectHeaderChristmasView";
  static constexpr const char* kRowTemplate = "LevelRowView";
  static constexpr const char* kEnterKey = "storage_enterChrist";

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<LevelSelectChristmasController>& r);
  uint8_t UpdateMask() const override { return 0; }

  zn::Ref<zn::ListView> mListView;
  int total_count = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  zn::GameObject* OnGetItemByIndex(zn::ListView& listView, int rowIndex);
  void ItemClick(int index);
};
