/*
 * Counts taps on tapBtn against a limit that rubbing the question can lower from 100 to 1. Clicks
 * and long presses on the zero labels both go to Rub, which advances one shared step counter.
 * LanguageSwitch hides "00" in the question and lays the labels over it, so the fading labels
 * appear to be part of the text.
 */
#include "game/levels/catalogue/Level060.h"

#include <string>
#include "engine/core/Transform.h"

#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/interaction/PressTriggers.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level060)

void Level060::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("numFlag", numFlag);
  v("eventTriggers", eventTriggers);
  v("tapBtn", tapBtn);
  v("_texts", _texts);
  v("_clear00Step", _clear00Step);
  v("_curTapCount", _curTapCount);
  v("_maxTapCount", _maxTapCount);
}

void Level060::Start() {
  LevelBasePage::Start();
  if (tapBtn) tapBtn->onClick.AddListener(Callback<>([this] { Tap(); }));
  _texts.clear();
  for (size_t j = 0; j < eventTriggers.size(); ++j) {
    LongPressEventTrigger* t = eventTriggers[j].get();
    // A label without a trigger or Text still takes a slot, so Rub's j fits both lists.
    _texts.push_back(t ? t->GetComponent<Text>() : nullptr);
    if (!t) continue;
    t->onPointerClick = CallbackSlot<PointerEventData&>::CallbackType([this, j](PointerEventData&) { Rub(j); });
    t->onLongPress = CallbackSlot<>::CallbackType([this, t, j] {
      t->ResetFinish();
      Rub(j);
    });
  }
  if (numFlag) numFlag->SetText("");
}

void Level060::Tap() {
  _curTapCount += 1;
  if (_curTapCount >= _maxTapCount) CompletionWithMousePosition();
  if (numFlag) numFlag->SetText(std::to_string(_curTapCount));
}

void Level060::Rub(size_t j) {
  // The counter stops at 3, so later rubs change nothing until Refresh.
  if (_clear00Step > 2) return;
  // One count for both zeros: the third rub, on either zero, takes the "00" away.
  int s = _clear00Step++;
  Text* text = j < _texts.size() ? _texts[j].get() : nullptr;
  if (s < 2) {
    // The first rub (s = 0) sets alpha to 0.66 and the second (s = 1) to 0.33, on the label that
    // was rubbed.
    if (text) text->SetColor({0, 0, 0, float(2 - s) * 0.33f});
    return;
  }
  if (text) text->SetColor({0, 0, 0, 0});
  // Tap compares with >=, so the next tap completes the level however many came before.
  _maxTapCount = 1;
  if (_curTapCount > 0 && numFlag) numFlag->SetText("0");
}

void Level060::Refresh() {
  LevelBasePage::Refresh();
  _maxTapCount = 100;
  _clear00Step = 0;
  _curTapCount = 0;
  // Full opacity undoes the fading, in step with the counter reset above.
  for (auto& t : _texts)
    if (t) t->SetColor({0, 0, 0, 1});
  if (numFlag) numFlag->SetText("");
}

void Level060::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  if (!levelQuestionText) return;
  levelQuestionText->SetText(HideWords(levelQuestionText->text(), {"00"}));
  // Each zero label stands on its own zero of the question.
  for (size_t j = 0; j < eventTriggers.size(); ++j)
    if (eventTriggers[j] && eventTriggers[j]->rectTransform())
      CoverHiddenGlyphs(*levelQuestionText, *eventTriggers[j]->rectTransform(), j, 1);
}
