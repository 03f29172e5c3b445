/*
 * Checks the two pieces after each drop and, when they fit, switches imageList from the loose
 * pictures to the one at index 2. solved_ blocks further checks until Refresh clears it and
 * returns the pieces.
 */
#include "game/levels/catalogue/Level158.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level158)

void Level158::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("imageList", imageList);
}

void Level158::Start() {
  LevelBasePage::Start();
  for (auto& d : dragMoves)
    if (d) d->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Check(); });
  ShowPieces();
}

// The order matters: with the first at (0, 0), a second at (230, -10) passes, while (200, 0) is
// too close and (-230, 0) lies on the wrong side.
bool Level158::Beside(Vec3 first, Vec3 second) {
  // Slack for float drift, so the stated bounds themselves still count.
  constexpr float e = 1e-3f;
  float dx = second.x - first.x, dy = second.y - first.y;
  return dx >= 214 - e && dx <= 244 + e && dy >= -15 - e && dy <= 15 + e;
}

void Level158::ShowPieces() {
  for (size_t i = 0; i < imageList.size(); ++i)
    if (imageList[i]) imageList[i]->gameObject()->SetActive(i != 2);
}

void Level158::Check() {
  if (solved_ || dragMoves.size() < 2 || !dragMoves[0] || !dragMoves[1]) return;
  if (!Beside(dragMoves[0]->transform()->localPosition(), dragMoves[1]->transform()->localPosition())) return;
  solved_ = true;
  for (size_t i = 0; i < imageList.size(); ++i)
    if (imageList[i]) imageList[i]->gameObject()->SetActive(i == 2);
  // The pause leaves the joined picture on view before the level ends.
  After([this] { Completion({}); }, 0.5f);
}

void Level158::Refresh() {
  LevelBasePage::Refresh();
  solved_ = false;
  ShowPieces();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
