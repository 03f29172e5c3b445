#include "game/levels/catalogue/Level199.h"

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level199)

void Level199::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dian", dian);
  v("off", off);
  v("on", on);
  v("dragMove", dragMove);
}

void Level199::Start() {
  LevelBasePage::Start();
  if (dragMove)
    dragMove->onDragEnd = CallbackSlot<>::CallbackType([this] {
      dragMove->Return2OriginPos(0.5f);
      ShowError({});
    });
}

void Level199::Update() {
  // One win per charge: the finish follows half a second after the charger goes in.
  if (charged_ || Input::batteryStatus() != BatteryStatus::Charging) return;
  charged_ = true;
  if (dian) {
    dian->SetSprite(on);
    dian->SetNativeSize();
  }
  After([this] { Completion({}); }, 0.5f);
}
