// Level 187: three numbers that add up to 30, from odd numbers only; the 9 turned over is a 6.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/play/LevelBasePage.h"

class Level187 : public LevelBasePage {
  ZN_COMPONENT(Level187, LevelBasePage)
 public:
  zn::Ref<zn::Transform> canSelRoot;
  zn::Ref<zn::RectTransform> mCanRotateNum;
  std::vector<zn::Ref<zn::RectTransform>> mTargetRect;
  std::vector<int> nums;
  std::map<zn::Transform*, zn::Vec3> difPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void ClickItem(zn::RectTransform* numRect);
  // The value after the '_' of a name ("Num_11" is 11); false when there is none.
  static bool ValueOfName(const std::string& name, int& value);
  // A turned number reads upside down within 30 degrees of a half turn.
  static bool IsTurned(float zDegrees);

 private:
  std::vector<zn::Ref<zn::RectTransform>> items_;
};
