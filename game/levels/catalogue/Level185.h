// Level 185: shake to cast, bait the hook with the worm, shake again to pull the fish out.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
}
class Shake;
class DragMove;

class Level185 : public LevelBasePage {
  ZN_COMPONENT(Level185, LevelBasePage)
 public:
  zn::Ref<Shake> mShake;
  std::vector<zn::Ref<zn::Image>> states;
  zn::Ref<DragMove> chongzi;
  zn::Ref<zn::RectTransform> yugou;
  int stateIndex = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void ShowState();
  void OnShake();
};
