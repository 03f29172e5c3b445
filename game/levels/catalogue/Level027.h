// Level 27: tap the first three buttons of the list in their order.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level027 : public LevelBasePage {
  ZN_COMPONENT(Level027, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> list;
  std::shared_ptr<zn::Template> _numFlagTemplate;
  std::vector<zn::Ref<zn::Button>> clickBtn;
  std::vector<zn::Ref<zn::GameObject>> _nums;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);
};
