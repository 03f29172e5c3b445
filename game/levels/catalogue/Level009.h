// Level 9: a rating question whose right answer is the highest score; it leads through the rating
// popup to the finish popup.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn

class Level009 : public LevelBasePage {
  ZN_COMPONENT(Level009, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> listBtn;
  std::shared_ptr<zn::Sprite> sprite1;
  std::shared_ptr<zn::Sprite> sprite2;
  std::vector<zn::Ref<zn::Image>> imageList;
  int _index = -1;
  static constexpr int points[] = {10, 20, 30, 40, 100};

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);

 private:
  void ShowMarks();
};
