/*
 * Completes the level when each number lies in its box and a point lies in pointBox. Solved runs
 * after every drop of a number or point, so they can be placed in any order. LanguageSwitch hides
 * the points in the question and puts the draggable ones in their place.
 */
#include "game/levels/catalogue/Level058.h"

#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level058)

void Level058::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("boxs", boxs);
  v("correctNums", correctNums);
  v("pointBox", pointBox);
  v("points", points);
  v("dragMoves", dragMoves);
}

void Level058::Start() {
  LevelBasePage::Start();
  for (auto* group : {&correctNums, &points})
    for (auto& d : *group)
      if (d) d->onDragEnd = Callback<>([this] {
          if (Solved()) Completion({});
        });
}

bool Level058::Solved() const {
  // The loop indexes correctNums by box, so a shorter list would be read past its end. Extra
  // numbers are ignored.
  if (boxs.size() > correctNums.size()) return false;
  for (size_t i = 0; i < boxs.size(); ++i)
    if (!boxs[i] || !correctNums[i] || !RectTransformExtensions::Overlaps(boxs[i].get(), correctNums[i]->rectTransform()))
      return false;
  // One point in pointBox is enough, whichever it is.
  for (auto& p : points)
    if (p && pointBox && RectTransformExtensions::Overlaps(pointBox.get(), p->rectTransform())) return true;
  return false;
}

void Level058::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}

void Level058::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  // Every question writes the number with the same point, so no second word is needed.
  if (!levelQuestionText) return;
  levelQuestionText->SetText(HideWords(levelQuestionText->text(), {"."}));
  // Point i covers the i-th hidden glyph, one glyph each.
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i] && points[i]->rectTransform()) CoverHiddenGlyphs(*levelQuestionText, *points[i]->rectTransform(), i, 1);
}
