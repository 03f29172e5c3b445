/*
 * Connects two buttons and a draggable piece to ren, which reports back through errorAction and
 * correctAction. An error resets the whole level, and the correct action completes it.
 */
#include "game/levels/catalogue/Level087.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/AnimalMove.h"

using namespace zn;

ZN_REGISTER(Level087)

void Level087::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("ren", ren);
  v("dragMove", dragMove);
  v("leftbtn", leftbtn);
  v("rightbtn", rightbtn);
}

void Level087::Start() {
  LevelBasePage::Start();
  // Everything below acts on ren, so without it no control is wired.
  if (!ren) return;
  AnimalMove* r = ren.get();
  if (leftbtn) leftbtn->onClick.AddListener(Callback<>([r] { r->Moveto({-20, 0}); }));
  if (rightbtn) rightbtn->onClick.AddListener(Callback<>([r] { r->Moveto({20, 0}); }));
  r->errorAction = CallbackSlot<>::CallbackType([this] {
    ShowError({});
    Refresh();
  });
  r->jumpDownOffset = {0, -200};
  r->correctAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
  // Checked throughout the drag, not just when the piece is let go.
  if (dragMove) dragMove->onDrag = CallbackSlot<>::CallbackType([r] { r->CheckDown(); });
}

void Level087::Refresh() {
  LevelBasePage::Refresh();
  if (dragMove) dragMove->Return2OriginPos();
  if (ren) ren->Refresh();
}
