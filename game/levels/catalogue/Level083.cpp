/*
 * Counts taps on the dog, changes its picture at each, and completes the level half a second after
 * the count reaches needClickCount. Dropping the ring or the car is an error and sends it back.
 */
#include "game/levels/catalogue/Level083.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level083)

namespace {
Routine WinLater(Level083* l) {
  co_await WaitSeconds(0.5f);
  l->Completion({});
}
}  // namespace

void Level083::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("ring", ring);
  v("car", car);
  v("dog", dog);
  v("Sprites", Sprites);
  v("_finish", _finish);
  v("needClickCount", needClickCount);
  v("clickCount", clickCount);
}

// Start attaches no tap listener to the dog; ClickDog is registered here by name instead.
void Level083::Methods(MethodRegistrar<Level083>& r) { r.Add("ClickDog", &Level083::ClickDog); }

void Level083::Start() {
  LevelBasePage::Start();
  for (DragMove* d : {ring.get(), car.get()})
    if (d)
      d->onDragEnd = CallbackSlot<>::CallbackType([this, d] {
        d->Return2OriginPos(0.5f);
        ShowError({});
      });
  Refresh();
}

void Level083::ShowLook(int i) {
  // A template with fewer looks than taps keeps the last look it has.
  if (!dog || Sprites.empty()) return;
  // With three sprites, the third tap asks for index 3 and gets 2.
  dog->SetSprite(Sprites[size_t(std::min<int>(i, int(Sprites.size()) - 1))]);
  dog->SetNativeSize();
}

void Level083::ClickDog() {
  // Taps during the delay before the win are ignored, so no second routine starts.
  if (_finish) return;
  clickCount += 1;
  ShowLook(clickCount);
  if (clickCount >= needClickCount) {
    _finish = true;
    StartRoutine(WinLater(this), "winLater");
  }
}

void Level083::Refresh() {
  LevelBasePage::Refresh();
  StopRoutine("winLater");
  _finish = false;
  clickCount = 0;
  ShowLook(0);
}
