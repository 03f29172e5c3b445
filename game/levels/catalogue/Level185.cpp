/*
 * Runs a small state machine on stateIndex: a shake leads from 0 to 1, dropping chongzi on yugou
 * from 1 to 2, and another shake from 2 to 3 and completion. Shakes in states 1 and 3 do nothing.
 * ShowState() must follow each change so that the images match the index.
 */
#include "game/levels/catalogue/Level185.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level185)

void Level185::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mShake", mShake);
  v("states", states);
  v("chongzi", chongzi);
  v("yugou", yugou);
  v("stateIndex", stateIndex);
}

void Level185::Start() {
  LevelBasePage::Start();
  // A reference that is already set is kept; the component on this object is the fallback.
  if (!mShake) mShake = GetComponent<Shake>();
  if (mShake) mShake->shakeAction += CallbackSlot<>::CallbackType([this] { OnShake(); });
  if (chongzi)
    chongzi->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (stateIndex == 1 && yugou && RectTransformExtensions::IsRectTransformOverlap(chongzi->rectTransform(), yugou.get())) {
        stateIndex = 2;
        ShowState();
        chongzi->gameObject()->SetActive(false);
      } else {
        // A drop off the target, or in the wrong state, sends it home for another try.
        chongzi->Return2OriginPos();
      }
    });
  ShowState();
}

void Level185::ShowState() {
  // Entry 0 is skipped and keeps its own visibility, so state 0 just means that the images from 1
  // on are off.
  for (size_t i = 1; i < states.size(); ++i)
    if (states[i]) states[i]->gameObject()->SetActive(int(i) == stateIndex);
}

void Level185::OnShake() {
  if (stateIndex == 0) {
    stateIndex = 1;
    ShowState();
  } else if (stateIndex == 2) {
    stateIndex = 3;
    ShowState();
    Completion({});
  }
}

void Level185::Refresh() {
  LevelBasePage::Refresh();
  if (chongzi) {
    chongzi->Return2OriginPos();
    chongzi->gameObject()->SetActive(true);
  }
  stateIndex = 0;
  ShowState();
}
