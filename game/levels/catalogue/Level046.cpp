/*
 * Completes the level when each area overlaps at least one draggable piece, tested after every
 * drag. Start records the pieces' rects and local positions by index, and Refresh uses the
 * positions to put them back. LanguageSwitch hides the answer word in the question and lays the
 * draggable text pieces over the gap.
 */
#include "game/levels/catalogue/Level046.h"

#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level046)

void Level046::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("areasTrans", areasTrans);
  v("dragMoves", dragMoves);
  v("_dragMovesTrans", _dragMovesTrans);
  v("_dragMovesPos", _dragMovesPos);
}

void Level046::Start() {
  LevelBasePage::Start();
  _dragMovesTrans.clear();
  _dragMovesPos.clear();
  for (auto& d : dragMoves) {
    _dragMovesTrans.push_back(d ? d->rectTransform() : nullptr);
    // Null pieces still get an entry, so index i means the same piece in dragMoves and in both
    // lists.
    _dragMovesPos.push_back(d ? d->transform()->localPosition() : Vec3{});
    if (d) d->onDragEnd = Callback<>([this] { Test(); });
  }
}

void Level046::Test() {
  for (auto& area : areasTrans) {
    bool covered = false;
    for (auto& piece : _dragMovesTrans)
      covered = covered || (area && piece && RectTransformExtensions::IsRectTransformOverlap(area.get(), piece.get()));
    // One uncovered area is enough to stop, and a null area counts as uncovered. A single piece
    // may cover several areas.
    if (!covered) return;
  }
  Completion({});
}

void Level046::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < dragMoves.size() && i < _dragMovesPos.size(); ++i)
    if (dragMoves[i]) dragMoves[i]->transform()->SetLocalPosition(_dragMovesPos[i]);
}

void Level046::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  // 面包 too: without it the Chinese question would show the word under its draggable copy.
  if (levelQuestionText)
    levelQuestionText->SetText(
        HideWords(levelQuestionText->text(), {"bread", "pão", "pan", "Brot", "パン", "面包"}));
  // The word's draggable copy stands where the word would be seen in this language.
  if (!levelQuestionText) return;
  // Counted after SetText, since the boxes belong to the hidden text; passing the full count makes
  // the copy span the whole word.
  size_t hidden = HiddenGlyphBoxes(*levelQuestionText).size();
  for (auto& d : dragMoves)
    if (d && d->GetComponent<Text>() && d->rectTransform()) CoverHiddenGlyphs(*levelQuestionText, *d->rectTransform(), 0, hidden);
}
