// Level 268: tap the same button twice; the first tap leaves a "1" beside it.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Template;
}  // namespace zn

class Level268 : public LevelBasePage {
  ZN_COMPONENT(Level268, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btns;
  std::shared_ptr<zn::Template> _numFlagTemplate;
  zn::Ref<zn::GameObject> _numFlag;
  int _lastClickBtn = -1;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTap(int j);
};
