#include "game/levels/catalogue/Level274.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level274)

void Level274::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("scrollRect", scrollRect);
  v("scrollbar", scrollbar);
  v("dragMovesList", dragMovesList);
  v("blueButton", blueButton);
  v("bookWidth", bookWidth);
  v("_currentOffset", _currentOffset);
}

void Level274::SetPiecesHit(bool on) {
  for (const Ref<DragMove>& d : dragMovesList)
    if (d)
      if (Graphic* g = d->gameObject()->GetComponent<Graphic>()) g->raycastTarget = on;
}

void Level274::Start() {
  LevelBasePage::Start();
  _currentOffset = -1;
  // Pieces take hits whenever a finger touches. A finger's first contact is hit-tested before the
  // frame's update, so the hits stay on while the screen is untouched: switched off then, every fresh
  // touch would go to the pages and no piece could ever be picked up.
  SetPiecesHit(true);
  if (blueButton) blueButton->onClick.AddListener(Callback<>([this] { Completion({}); }));
  // The view moves its bar without notifying it, so the view's own change is watched as well.
  if (scrollbar) scrollbar->onValueChanged.AddListener(Callback<float>([this](float) { PageCheck(); }));
  if (scrollRect) scrollRect->onValueChanged.AddListener(Callback<Vec2>([this](Vec2) { PageCheck(); }));
  PageCheck();
  for (const Ref<DragMove>& d : dragMovesList)
    if (d) d->onDragEnd += Callback<>([this] {
        if (blueButton) blueButton->interactable = true;
      });
}

void Level274::PageCheck() {
  if (!scrollRect || !scrollRect->content || bookWidth <= 0) return;
  const Vec3 pos = scrollRect->content->localPosition();
  const int a = static_cast<int>(pos.x / bookWidth);
  if (_currentOffset + a == 0) return;
  if (blueButton) blueButton->interactable = false;
  Debug::Log("scrollRect:(", pos.x, ", ", pos.y, ", ", pos.z, ")");
  _currentOffset = -a;
  for (size_t i = 0; i < dragMovesList.size(); ++i)
    if (DragMove* d = dragMovesList[i].get())
      d->rectTransform()->SetAnchoredPosition(
          {bookWidth * static_cast<float>(static_cast<int>(i) + _currentOffset - 1), 0});
}

void Level274::Update() {
  // A second finger holds the pages still.
  if (scrollRect) scrollRect->horizontal = Input::touchCount() < 2;
}

void Level274::Refresh() {
  LevelBasePage::Refresh();
  _currentOffset = -1;
  PageCheck();
}
