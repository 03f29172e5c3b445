// Level 41: tap the first button once it stands above the question (the question can be dragged).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level041 : public LevelBasePage {
  ZN_COMPONENT(Level041, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> allButton;
  zn::Vec3 _loc;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);
  // Whether the first button stands higher on the screen than the question.
  bool FirstAboveQuestion() const;
};
