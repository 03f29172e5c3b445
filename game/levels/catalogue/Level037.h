// Level 37: break the egg with the stone, then tap the map that was inside.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMove;

class Level037 : public LevelBasePage {
  ZN_COMPONENT(Level037, LevelBasePage)
 public:
  zn::Ref<DragMove> shitou;
  zn::Ref<zn::RectTransform> danRectTransform;
  std::vector<zn::Ref<zn::GameObject>> maps;
  zn::Ref<zn::Button> mapBtn;
  zn::Vec3 _shitouPos;
  std::vector<zn::Ref<zn::Button>> allButton;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void ShowMaps(bool show);
};
