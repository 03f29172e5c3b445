// Level 35: tap three numbers that add up to 10 (a number may be tapped again).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level035 : public LevelBasePage {
  ZN_COMPONENT(Level035, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> numList;
  std::shared_ptr<zn::Template> _numFlagTemplate;
  std::vector<zn::Ref<zn::Button>> clickBtn;
  std::vector<zn::Ref<zn::GameObject>> _nums;
  int correntNum = 10;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);
  // A whole number written as the object's name; false for anything else.
  static bool ParseName(const std::string& name, int& out);
};
