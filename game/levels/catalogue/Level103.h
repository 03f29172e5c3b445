// Level 103: pack exactly the two right things into the slots, then commit.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class Level103 : public LevelBasePage {
  ZN_COMPONENT(Level103, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> mCanSelList;
  zn::Ref<zn::RectTransform> mTargetArea;
  std::map<zn::RectTransform*, zn::Vec2> difPos;
  int curSelIndex = 0;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level103>& r);
  void Start() override;
  void Refresh() override;
  void ClickItem(zn::GameObject* item);
  void ClickCommit();
};
