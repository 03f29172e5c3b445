/*
 * Answers each accepted swipe on catEvent with a one-second hand move and completes the level when
 * the second move ends. The buttons only report errors. Refresh takes the stroke count back to
 * zero.
 */
#include "game/levels/catalogue/Level126.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level126)

namespace {
constexpr Vec3 kHandFrom{-122, 86, 0};
constexpr Vec3 kHandTo{-177, 11, 0};
}  // namespace

void Level126::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
  v("catEvent", catEvent);
  v("shou", shou);
  v("count", count);
  v("_isAnim", _isAnim);
}

void Level126::Methods(MethodRegistrar<Level126>& r) { r.Add("OnCompelte", &Level126::OnCompelte); }

void Level126::Start() {
  LevelBasePage::Start();
  for (auto& b : btns)
    if (b) b->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
  if (catEvent) catEvent->onSwipe += Callback<SwipeDirection>([this](SwipeDirection) { Stroke(); });
  if (shou) shou->SetActive(false);
}

void Level126::Stroke() {
  if (_isAnim || isLevelComplete || !shou) return;
  _isAnim = true;
  count += 1;
  shou->transform()->SetLocalPosition(kHandFrom);
  shou->SetActive(true);
  // count is raised before the move starts: the first stroke ends with count 1 and only hides the
  // hand, the second ends with 2 and wins.
  Tweens::LocalMove(shou->transform(), kHandTo, 1).OnComplete([this] {
    shou->SetActive(false);
    _isAnim = false;
    if (count > 1) CompletionWithMousePosition();
  });
}

void Level126::OnCompelte() {
  if (shou) shou->SetActive(false);
}

void Level126::Refresh() {
  LevelBasePage::Refresh();
  count = 0;
  _isAnim = false;
  if (!shou) return;
  // A move still running would go on shifting the hand after the reset, so it is killed before the
  // position is set.
  Tweens::Kill(shou->transform());
  shou->transform()->SetLocalPosition(kHandFrom);
  shou->SetActive(false);
}
