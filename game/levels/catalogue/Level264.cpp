/*
 * Steps a nail through its stages by tap, then turns the plate and leaves the door to be tapped
 * for the win. _nailStep holds the number of taps taken so far, and Refresh puts it back to 0
 * together with the matching nail object, plate angle and door.
 */
#include "game/levels/catalogue/Level264.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level264)

namespace {
// An index past the end or a null entry is skipped, so a short nailGos list does no harm.
void Show(const std::vector<Ref<GameObject>>& v, size_t i, bool on) {
  if (i < v.size() && v[i]) v[i]->SetActive(on);
}
}  // namespace

void Level264::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("doorClosedGo", doorClosedGo);
  v("openDoorBtn", openDoorBtn);
  v("doorplate", doorplate);
  v("nailBtn", nailBtn);
  v("nailGos", nailGos);
  v("dragMoves", dragMoves);
  v("_nailStep", _nailStep);
}

void Level264::Start() {
  LevelBasePage::Start();
  // The door answers any tap that reaches it: the plate lies over it until the nail is out.
  if (openDoorBtn)
    openDoorBtn->onClick.AddListener(Callback<>([this] {
      if (doorClosedGo) doorClosedGo->SetActive(false);
      Completion({});
    }));
  for (auto& r : dragMoves) {
    DragMoveEventTrigger* d = r.get();
    if (d)
      d->onEndDrag += CallbackSlot<PointerEventData&>::CallbackType([d](PointerEventData&) { d->Return2OriginPos(); });
  }
  if (nailBtn) nailBtn->onClick.AddListener(Callback<>([this] { OnNail(); }));
}

// The first two taps swap one nail object for the next, and the third hides the last one and turns
// the plate. _nailStep is then 3, and the default case returns before the increment, so further
// taps change nothing.
void Level264::OnNail() {
  switch (_nailStep) {
    case 0:
      Show(nailGos, 0, false);
      Show(nailGos, 1, true);
      break;
    case 1:
      Show(nailGos, 1, false);
      Show(nailGos, 2, true);
      break;
    case 2:
      Show(nailGos, 2, false);
      if (doorplate) Tweens::LocalRotate(doorplate.get(), {0, 0, -90}, 0.5f);
      break;
    default:
      return;
  }
  ++_nailStep;
}

// Clears the won flag itself: the base restart is not called.
void Level264::Refresh() {
  isLevelComplete = false;
  Show(nailGos, 0, true);
  Show(nailGos, 1, false);
  Show(nailGos, 2, false);
  _nailStep = 0;
  if (doorplate) {
    // A turn still running would overwrite the angle set next.
    Tweens::Kill(doorplate.get());
    doorplate->SetLocalEulerAngles({0, 0, 0});
  }
  if (doorClosedGo) doorClosedGo->SetActive(true);
}
