/*
 * Tests the two figures whenever one of them is dropped; once they pair up, a heart appears at the
 * marked point, fades, and the level completes a second later. shown_ keeps further drops from
 * starting this again, and Refresh undoes the wait, the heart and the moves.
 */
#include "game/levels/catalogue/Level184.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level184)

void Level184::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("correctPoint", correctPoint);
  v("mHeart", mHeart);
}

bool Level184::IsPair(Vec3 first, Vec3 second) {
  float dx = second.x - first.x;
  float dy = second.y - first.y;
  // dx is signed, so the order counts: the first at x 0 and the second at 180 pair up, but swapped
  // they give -180 and fail.
  return dx >= 151 && dx <= 219 && std::fabs(dy) <= 30;
}

void Level184::Start() {
  LevelBasePage::Start();
  for (size_t i = 0; i < dragMoves.size() && i < 2; ++i)
    if (dragMoves[i]) dragMoves[i]->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Test(); });
}

void Level184::Test() {
  if (shown_ || dragMoves.size() < 2 || !dragMoves[0] || !dragMoves[1] || !mHeart || !correctPoint) return;
  if (!IsPair(dragMoves[0]->transform()->localPosition(), dragMoves[1]->transform()->localPosition())) return;
  shown_ = true;
  mHeart->transform()->SetPosition(correctPoint->position());
  mHeart->gameObject()->SetActive(true);
  Tweens::Fade(mHeart.get(), 0, 1.2f);
  Vec3 mark = transform()->InverseTransformPoint(correctPoint->position());
  // The handle is kept so that a restart within this second can cancel the completion.
  pending_ = After([this, mark] { Completion(mark); }, 1);
}

void Level184::Refresh() {
  LevelBasePage::Refresh();
  shown_ = false;
  if (pending_) StopRoutine(pending_);
  pending_ = {};
  if (mHeart) {
    Tweens::Kill(mHeart.get());
    // The fade lowers the heart's alpha, so the colour must be reset or the next heart would start
    // out faint or invisible.
    mHeart->SetColor(Color::White());
    mHeart->gameObject()->SetActive(false);
  }
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
