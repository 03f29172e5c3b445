// Christmas level 5: five differences between two pictures. Each difference has a button over it in
// both pictures; finding it in either marks it in both, numbered in the order found.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Christ005 : public LevelBasePage {
  ZN_COMPONENT(Christ005, LevelBasePage)
 public:
  static constexpr int kDifferences = 5;
  // Two per difference: the spot in one picture at 2i, in the other at 2i + 1.
  std::vector<zn::Ref<zn::Button>> deffrients;
  // A found-mark per button, paired the same way, each with a label under it.
  std::vector<zn::Ref<zn::GameObject>> diffrientsLable;
  int total = kDifferences;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ005>& r);
  void buttonEvent(int idx);
  void Refresh() override;

 private:
  zn::Button* ButtonAt(int i) const;
  zn::GameObject* MarkAt(int i) const;
  void SetCounter();
};
