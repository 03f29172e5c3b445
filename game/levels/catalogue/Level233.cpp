/*
 * Counts swipe callbacks on ren: the 20th shows the second picture, the 40th shows the third and
 * completes the level half a second later. Refresh cancels that wait and puts back the count and
 * the first picture.
 */
#include "game/levels/catalogue/Level233.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/EventData.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level233)

void Level233::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("ren", ren);
  v("image1", image1);
  v("image2", image2);
  v("image3", image3);
  v("_timeCount", _timeCount);
}

void Level233::SetPicture(const std::shared_ptr<Sprite>& s) {
  if (auto* img = ren ? ren->gameObject()->GetComponent<Image>() : nullptr) img->SetSprite(s);
}

void Level233::Start() {
  LevelBasePage::Start();
  if (!ren) return;
  EventCallBack* r = ren.get();
  // Each press measures from where it began, not from where the last rub ended.
  r->OnPointDown = CallbackSlot<PointerEventData&>::CallbackType([r](PointerEventData& e) { r->lastDragPos = e.position; });
  r->onSwipe = CallbackSlot<SwipeDirection>::CallbackType([this](SwipeDirection) {
    // The count stops at kDone, so swipes made during the half-second wait cannot schedule a
    // second completion.
    if (isLevelComplete || _timeCount >= kDone) return;
    ++_timeCount;
    if (_timeCount == kHalfway) SetPicture(image2);
    if (_timeCount == kDone) {
      SetPicture(image3);
      _warm = After(
          [this] {
            _warm = {};
            Completion({});
          },
          0.5f);
    }
  });
}

void Level233::Refresh() {
  LevelBasePage::Refresh();
  // A completion still waiting would otherwise finish the level that has just been restarted.
  if (_warm != RoutineHandle{}) StopRoutine(_warm);
  _warm = {};
  _timeCount = 0;
  SetPicture(image1);
}
