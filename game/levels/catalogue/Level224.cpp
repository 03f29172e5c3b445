/*
 * Judges a tapped balloon by how many dots lie close to it at that moment. Nothing is stored
 * between taps, so moving a dot changes the next answer at once.
 */
#include "game/levels/catalogue/Level224.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level224)

void Level224::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dots", dots);
  v("qiqiu", qiqiu);
}

int Level224::DotsNear(const Button* balloon) const {
  if (!balloon) return 0;
  const Vec3 b = balloon->transform()->localPosition();
  int n = 0;
  // Adds 1 for each dot that is set and strictly nearer than kNear: distances of 20, 149 and 150
  // count as 2, one short of kNeeded.
  for (auto& d : dots) n += d && Vec3::Distance(d->transform()->localPosition(), b) < kNear;
  return n;
}

void Level224::Start() {
  LevelBasePage::Start();
  for (auto& q : qiqiu) {
    if (!q) continue;
    Button* b = q.get();
    b->onClick.AddListener(Callback<>([this, b] {
      if (DotsNear(b) >= kNeeded) CompletionWithMousePosition();
      else ShowErrorWithMousePosition(false);
    }));
  }
}
