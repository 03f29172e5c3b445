// Level 312: a twig hides the little rabbit's door; pull it away, then knock three times.
#pragma once

#include <string>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Text;
}  // namespace zn
class DragMoveEventTrigger;

class Level312 : public LevelBasePage {
  ZN_COMPONENT(Level312, LevelBasePage)
 public:
  zn::Ref<zn::Button> door2;
  zn::Ref<zn::Text> doorText;
  zn::Ref<DragMoveEventTrigger> twig1;
  zn::Ref<zn::RectTransform> twig2;
  std::vector<zn::Ref<DragMoveEventTrigger>> dragmoves;
  std::vector<std::string> _textKey{"level_312_doyou", "level_312_ismy", "level_312_kid"};
  int _step = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;
  void Knock();

 private:
  void ShowText();
};
