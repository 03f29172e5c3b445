// Level 126: the buttons are a decoy; stroking the cat twice wins.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level126 : public LevelBasePage {
  ZN_COMPONENT(Level126, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btns;
  zn::Ref<EventCallBack> catEvent;
  zn::Ref<zn::GameObject> shou;
  // Strokes accepted since the last Refresh, raised when a stroke starts and not when it ends.
  int count = 0;
  // True from the start of a stroke until its move completes or Refresh runs; Stroke ignores
  // swipes meanwhile.
  bool _isAnim = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level126>& r);
  void Start() override;
  void Refresh() override;
  void OnCompelte();

 private:
  void Stroke();
};
