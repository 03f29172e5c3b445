/*
 * Treats a one second press as the solution and a committed text as an error, whatever it says.
 * The long press fills in the reading, then stretches mValue to targetValue, and Completion waits
 * for that tween to end. Refresh undoes both.
 */
#include "game/levels/catalogue/Level145.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level145)

void Level145::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mValue", mValue);
  v("mInput", mInput);
  v("mEventScript", mEventScript);
  v("targetValue", targetValue);
  v("defValue", defValue);
}

void Level145::Methods(MethodRegistrar<Level145>& r) { r.Add("clickCommit", &Level145::clickCommit); }

void Level145::Start() {
  LevelBasePage::Start();
  if (!mEventScript) return;
  mEventScript->SetNeedPressTime(1);
  mEventScript->onLongPress += Callback<>([this] {
    if (isLevelComplete) return;
    if (mInput) mInput->SetText("37");
    // Without the bar there is no tween to wait for, so the level completes directly.
    if (!mValue) {
      Completion({});
      return;
    }
    Tweens::Size(mValue->rectTransform(), {18, targetValue}, 0.5f).OnComplete([this] { Completion({}); });
  });
}

void Level145::Refresh() {
  LevelBasePage::Refresh();
  if (mInput) mInput->SetText("");
  if (mValue) {
    // A tween left running would overwrite the size set next.
    Tweens::Kill(mValue->rectTransform());
    mValue->rectTransform()->sizeDelta = {18, defValue};
  }
}
