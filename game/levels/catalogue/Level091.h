// Level 91: close a circuit with a loose contact: put it in one gap, then press the other.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;

class Level091 : public LevelBasePage {
  ZN_COMPONENT(Level091, LevelBasePage)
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
  zn::Ref<DragMove> circle;
  int _circleIndex = -1;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void PlaceTest();
  void Close(int k);

 private:
  void ResetImages();
  void SetPicture(size_t k, const std::shared_ptr<zn::Sprite>& s, bool nativeSize);
  void ShowLine(size_t k, zn::Color c);
  void LeavePoint();
};
