#include "game/levels/catalogue/Level030.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level030)

void Level030::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("sign", sign);
  v("endOffset", endOffset);
  v("car", car);
}

void Level030::Start() {
  LevelBasePage::Start();
  for (auto& d : dragMoves) {
    DragMoveEventTrigger* w = d.get();
    if (w) w->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this, w](PointerEventData&) { Drop(w); });
  }
  if (car) car->gameObject()->SetActive(false);
}

void Level030::Drop(DragMoveEventTrigger* word) {
  RectTransform* r = word->rectTransform();
  if (sign && r && RectTransformExtensions::IsRectTransformOverlap(r, sign.get())) {
    Tweens::LocalMove(word->transform(), sign->localPosition() + endOffset, 0.5f).OnComplete([this] { Completion({}); });
  } else {
    ShowError({});
    word->Return2OriginPos(0.3f);
  }
}

void Level030::OnCompletion() {
  if (!car) return;
  car->gameObject()->SetActive(true);
  float x = car->localPosition().x;
  Tweens::LocalMoveX(car.get(), x, delayComplete).From(600.f).SetEase(Ease::OutQuad);
}

void Level030::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  if (!levelQuestionText) return;
  // The dragged word is what a stop sign says where the player lives (STOP, 停, PARE, 止まれ), and
  // the question holds the same word, hidden, as the gap it came from.
  std::string word = HiddenWord(30);
  if (word.empty()) word = "STOP";
  for (auto& d : dragMoves)
    if (Text* t = d ? d->GetComponent<Text>() : nullptr) t->SetText(word);
  levelQuestionText->SetText(HideWords(levelQuestionText->text(), word));
  // The draggable word stands exactly in the gap, however this language and screen lay the line out.
  DragMoveEventTrigger* w = dragMoves.empty() ? nullptr : dragMoves[0].get();
  Text* label = w ? w->GetComponent<Text>() : nullptr;
  if (!label || isLevelComplete) return;
  if (!PlaceOnDrawnWord(*levelQuestionText, {word.c_str()}, *label).empty()) w->RefreshOriginPos();
}

void Level030::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
