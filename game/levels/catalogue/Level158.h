// Level 158: put the second piece just to the right of the first, level with it; the solved picture
// takes their place.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level158 : public LevelBasePage {
  ZN_COMPONENT(Level158, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  std::vector<zn::Ref<zn::Image>> imageList;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Piece 1 lies 214 to 244 units right of piece 0 and at most 15 above or below it (bounds included).
  static bool Beside(zn::Vec3 first, zn::Vec3 second);

 private:
  void ShowPieces();
  void Check();
  bool solved_ = false;
};
