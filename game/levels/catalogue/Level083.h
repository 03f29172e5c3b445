// Level 83: tap the dog three times.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMove;

class Level083 : public LevelBasePage {
  ZN_COMPONENT(Level083, LevelBasePage)
 public:
  zn::Ref<DragMove> ring;
  zn::Ref<DragMove> car;
  zn::Ref<zn::Image> dog;
  // Indexed by tap count: entry 0 is the dog before any tap, entry 1 follows the first.
  std::vector<std::shared_ptr<zn::Sprite>> Sprites;
  // True from the winning tap until the next Refresh; ClickDog does nothing meanwhile.
  bool _finish = false;
  int needClickCount = 3;
  int clickCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level083>& r);
  void Start() override;
  void Refresh() override;
  void ClickDog();

 private:
  void ShowLook(int i);
};
