// Level 13: close a circuit by holding the two contacts of a gap at the same time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;

class Level013 : public LevelBasePage {
  ZN_COMPONENT(Level013, LevelBasePage)
 public:
  std::shared_ptr<zn::Sprite> CloseSprite;
  std::shared_ptr<zn::Sprite> OkSprite;
  std::vector<zn::Ref<zn::GameObject>> list;
  std::vector<zn::Ref<zn::Image>> _images;
  std::vector<zn::Ref<DragMove>> _buttons;
  std::vector<int> _points;
  std::vector<zn::Ref<zn::Image>> lines;
  zn::Color CloseColor;
  zn::Color OKColor;
  bool finish = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Press(int k);
  void Release(int k);

 private:
  void SetPicture(size_t k, const std::shared_ptr<zn::Sprite>& s, bool nativeSize);
  void ShowLine(size_t k, zn::Color c);
};
