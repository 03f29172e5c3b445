/*
 * Releasing any piece of dragMoves over the hand completes the level, while the beans have no drop
 * handler here. LanguageSwitch hides the level's secret word in the question, and Refresh sends
 * both lists home.
 */
#include "game/levels/catalogue/Level238.h"

#include "engine/render/Text.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level238)

void Level238::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("hand", hand);
  v("dragMoves", dragMoves);
  v("beans", beans);
}

void Level238::Start() {
  LevelBasePage::Start();
  for (auto& d : dragMoves) {
    if (!d) continue;
    // The handler keeps the piece's own pointer, because the loop variable is gone by the time a
    // drag ends.
    DragMoveEventTrigger* piece = d.get();
    piece->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this, piece](PointerEventData&) {
      if (!isLevelComplete && hand && RectTransformExtensions::IsRectTransformOverlap(piece->rectTransform(), hand.get()))
        Completion({});
    });
  }
}

void Level238::LanguageSwitch() {
  // The base goes first: the hiding works on the text it leaves in levelQuestionText.
  LevelBasePage::LanguageSwitch();
  // Every 4, also inside a longer number.
  if (levelQuestionText) levelQuestionText->SetText(HideWords(levelQuestionText->text(), HiddenWord(238)));
}

void Level238::Refresh() {
  LevelBasePage::Refresh();
  for (auto* list : {&dragMoves, &beans})
    for (auto& d : *list)
      if (d) d->Return2OriginPos();
}
