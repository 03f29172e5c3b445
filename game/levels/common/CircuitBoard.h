// A circuit of contacts (13, 91): fixed contacts drawn closed or open, the four reactive ones blank
// until touched, and a line for each gap that lights in the colour of the outcome.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;

class CircuitBoard : public LevelBasePage {
  ZN_COMPONENT(CircuitBoard, LevelBasePage)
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

  static constexpr zn::Vec3 kMarkPos{-7, -205, 0};
  static bool IsReactive(size_t k);

 protected:
  // Hides the lines and takes each contact's picture and touch handler (drag off: contacts are
  // pressed, not moved); the reactive ones stay enabled.
  void TakeContacts();
  // Closed, OK and blank pictures as the board starts.
  void ResetPictures();
  void SetPicture(size_t k, const std::shared_ptr<zn::Sprite>& s, bool nativeSize);
  void ShowLine(size_t k, zn::Color c);
};
