// Level 274: pieces lie on the pages of a horizontal scroll view. Turning to another page locks the
// blue button again until a piece has been dragged; the blue button wins. One finger drags pieces,
// a second finger on the screen holds the pages still.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class ScrollRect;
class Scrollbar;
}  // namespace zn
class DragMove;

class Level274 : public LevelBasePage {
  ZN_COMPONENT(Level274, LevelBasePage)
 public:
  zn::Ref<zn::ScrollRect> scrollRect;
  zn::Ref<zn::Scrollbar> scrollbar;
  std::vector<zn::Ref<DragMove>> dragMovesList;
  zn::Ref<zn::Button> blueButton;
  float bookWidth = 619;
  int _currentOffset = -1;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void PageCheck();

 private:
  void SetPiecesHit(bool on);
};
