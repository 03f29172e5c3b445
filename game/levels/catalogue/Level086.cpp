/*
 * Hands the draggable words and the top target to WireWordDrops, and hides the elevator's name in
 * the question. The open-elevator picture stays off until OnCompletion turns it on.
 */
#include "game/levels/catalogue/Level086.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/LevelText.h"
#include "game/levels/common/WordDrop.h"

using namespace zn;

ZN_REGISTER(Level086)

void Level086::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("top", top);
  v("endOffset", endOffset);
  v("elevatorOpenImg", elevatorOpenImg);
}

void Level086::Start() {
  LevelBasePage::Start();
  WireWordDrops(*this, dragMoves, top.get(), endOffset);
  if (elevatorOpenImg) elevatorOpenImg->SetEnabled(false);
}

void Level086::OnCompletion() {
  if (elevatorOpenImg) elevatorOpenImg->SetEnabled(true);
}

void Level086::LanguageSwitch() {
  // HideWords reads the label's current text, so the base call has to go first.
  LevelBasePage::LanguageSwitch();
  if (levelQuestionText)
    levelQuestionText->SetText(
        HideWords(levelQuestionText->text(), {"elevator", "elevador", "Aufzug", "电梯", "エレベーター"}));
}

void Level086::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
  // Needed after a win, when OnCompletion has left the picture on.
  if (elevatorOpenImg) elevatorOpenImg->SetEnabled(false);
}
