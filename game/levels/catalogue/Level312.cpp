/*
 * Drives the whole level from one counter, _step: 0 with the twig in place, 1 once the door shows,
 * 4 when won. Start wires the twig's drop and the door's taps, Knock advances the counter, and
 * ShowText derives the spoken line from it, so a restart or a language change only has to call
 * ShowText again.
 */
#include "game/levels/catalogue/Level312.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/data/Localization.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level312)

void Level312::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("door2", door2);
  v("doorText", doorText);
  v("twig1", twig1);
  v("twig2", twig2);
  v("dragmoves", dragmoves);
  v("_textKey", _textKey);
  v("_step", _step);
}

void Level312::Start() {
  LevelBasePage::Start();
  ShowText();
  if (door2) door2->gameObject()->SetActive(false);
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  if (twig1) twig1->onEndDrag = Slot([this](PointerEventData&) {
    // enableDragMove doubles as a latch: it is cleared on the first good drop, so _step cannot be
    // raised twice by moving the twig again.
    if (!twig1->enableDragMove || RectTransformExtensions::Overlaps(twig1->rectTransform(), twig2.get())) return;
    twig1->enableDragMove = false;
    ++_step;
    if (door2) door2->gameObject()->SetActive(true);
  });
  if (door2) door2->onClick.AddListener(Callback<>([this] { Knock(); }));
}

void Level312::Knock() {
  // Knocks take the counter 1 to 2, 2 to 3, then 3 to 4, which wins without a new line.
  if (_step < 1 || _step > 3) return;
  ++_step;
  if (_step == 4) {
    Completion({});
    return;
  }
  ShowText();
}

void Level312::ShowText() {
  // Steps 0 and 1 ask the first question; each knock after that moves one line on.
  size_t line = _step <= 1 ? 0 : size_t(_step - 1);
  if (doorText && line < _textKey.size()) doorText->SetText(Localization::GetText(_textKey[line]));
}

void Level312::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  ShowText();
}

void Level312::Refresh() {
  LevelBasePage::Refresh();
  _step = 0;
  if (door2) door2->gameObject()->SetActive(false);
  // Must follow the reset of _step, or the old line would be shown again.
  ShowText();
  for (auto& d : dragmoves)
    if (d) d->Return2OriginPos();
  if (twig1) {
    twig1->Return2OriginPos();
    twig1->enableDragMove = true;
  }
}
