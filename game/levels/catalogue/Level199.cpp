#include "game/levels/catalogue/Level199.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"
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
      // A device that cannot tell its charging state (a browser without battery status) cannot be
      // charged for real: there the plug put into the phone's picture stands in for the charger.
      if (Input::batteryStatus() == BatteryStatus::Unknown && PlugOnPhone()) {
        Charge();
        return;
      }
      dragMove->Return2OriginPos(0.5f);
      ShowError({});
    });
}

bool Level199::PlugOnPhone() const {
  Transform* phone = dian ? dian->transform()->parent() : nullptr;
  return phone && phone->isRect() &&
         RectTransformExtensions::IsRectTransformOverlap(dragMove->rectTransform(), static_cast<RectTransform*>(phone));
}

void Level199::Charge() {
  charged_ = true;
  if (dian) {
    dian->SetSprite(on);
    dian->SetNativeSize();
  }
  After([this] { Completion({}); }, 0.5f);
}

void Level199::Update() {
  // One win per charge: the finish follows half a second after the charger goes in.
  if (charged_ || Input::batteryStatus() != BatteryStatus::Charging) return;
  Charge();
}
