#include "game/levels/catalogue/Level220.h"

#include "engine/ui/Button.h"
#include "game/levels/common/Level220LuckySpin.h"

using namespace zn;

ZN_REGISTER(Level220)

void Level220::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("luckySpin", luckySpin);
  v("startBtn", startBtn);
}

void Level220::Start() {
  LevelBasePage::Start();
  if (!luckySpin) return;
  luckySpin->onFinish = CallbackSlot<DeviceOrientation>::CallbackType([this](DeviceOrientation o) {
    if (o == DeviceOrientation::PortraitUpsideDown) Completion({});
    else ShowError({});
  });
  if (startBtn)
    startBtn->onClick.AddListener(Callback<>([this] {
      // One spin at a time: a press while the wheel turns would restart its stop.
      if (luckySpin->IsStoped() && !isLevelComplete) luckySpin->StartTurn(1);
    }));
}
