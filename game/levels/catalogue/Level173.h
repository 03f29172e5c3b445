// Level 173: give the meat to the sheep; dragging the sheep then brings out the wolf; tap the wolf.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;

class Level173 : public LevelBasePage {
  ZN_COMPONENT(Level173, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> mOpSheep;
  zn::Ref<DragMove> mOpSheepDrag;
  zn::Ref<zn::GameObject> mWolf;
  std::shared_ptr<zn::Sprite> mNormalSheepSprite;
  std::shared_ptr<zn::Sprite> mSheepTriggerSprite;
  std::vector<zn::Ref<DragMove>> dragList;
  zn::Ref<zn::Image> mSheep;
  zn::Ref<zn::RectTransform> meat;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level173>& r);
  void Start() override;
  void Refresh() override;
  void ClickWolf();
};
