// Level 249: ten of the buttons are shown open for three seconds; tap every one of them from memory.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn

class Level249 : public LevelBasePage {
  ZN_COMPONENT(Level249, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> buttons;
  std::shared_ptr<zn::Sprite> close;
  std::shared_ptr<zn::Sprite> open;
  bool _isStart = false;
  std::map<int, int> _indexs;
  static constexpr int kKeys[] = {0, 2, 5, 7, 9, 13, 22, 27, 34, 38};
  static constexpr float kShowSeconds = 3;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTap(int k);

 private:
  void Show(int k, const std::shared_ptr<zn::Sprite>& s);
  zn::RoutineHandle _startLater{};
};
