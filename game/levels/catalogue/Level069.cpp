/*
 * Hands the draggable words and the frame to WireWordDrops, and passes the question through
 * HideWords with the word's forms in several languages.
 */
#include "game/levels/catalogue/Level069.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/LevelText.h"
#include "game/levels/common/WordDrop.h"

using namespace zn;

ZN_REGISTER(Level069)

void Level069::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("frame", frame);
  v("endOffset", endOffset);
  v("xiangpian", xiangpian);
}

void Level069::Start() {
  LevelBasePage::Start();
  WireWordDrops(*this, dragMoves, frame.get(), endOffset);
  // This piece is no answer: wherever it is dropped, it glides back over half a second.
  if (DragMove* p = xiangpian.get())
    p->onDragEnd = CallbackSlot<>::CallbackType([p] { p->Return2OriginPos(0.5f); });
}

void Level069::LanguageSwitch() {
  // The base call comes first, so HideWords works on the text it leaves behind.
  LevelBasePage::LanguageSwitch();
  if (levelQuestionText)
    levelQuestionText->SetText(HideWords(levelQuestionText->text(), {"photo", "foto", "Foto", "写真", "照片"}));
}

void Level069::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
