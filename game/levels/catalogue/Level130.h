// Level 130: the boy's hair is a wig; pull it off, then tap the boy.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level130 : public LevelBasePage {
  ZN_COMPONENT(Level130, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> buttons;
  zn::Ref<zn::Button> boyBtn;
  zn::Ref<DragMove> hairDM;
  // Shown while the hair is on; sel_Sprite2 takes its place once the hair is out.
  std::shared_ptr<zn::Sprite> sel_Sprite1;
  std::shared_ptr<zn::Sprite> sel_Sprite2;
  // Local position of hairDM read in Start; the 30-unit test measures from here.
  zn::Vec3 manHairDefPos;
  bool _isHairOut = false;
  // Image found on boyBtn in Start; ShowBoy does nothing while it is null.
  zn::Ref<zn::Image> _boyImage;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void ShowBoy();
  void Choice(zn::Button* b);
};
