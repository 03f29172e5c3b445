/*
 * Hides words inside a label by wrapping them in transparent tags, then reads the label's laid-out
 * glyphs to find where such words stand, so that a separate copy can be put there. HideWords works
 * on the string before it is set on the label; the finding and placing functions work on
 * label.layout() afterwards. Layout coordinates start at the top-left corner with y growing
 * downwards, so each box is turned into the label's own rectangle before use. A missing rectangle
 * or word gives an empty or false result and leaves the copy alone.
 */
#include "game/levels/common/LevelText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"
#include "game/data/Localization.h"
#include "game/play/LevelBasePage.h"

using namespace zn;

namespace {
// HiddenGlyphBoxes recognises hidden glyphs by zero alpha, so the last two digits of this colour
// must stay 00.
const std::string kOpen = "<color=#00000000>", kClose = "</color>";
}

std::string HideWords(std::string text, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    size_t n = std::strlen(w);
    if (n == 0) continue;
    // The search resumes past the whole wrapped word; any sooner and it would find the same word
    // inside its tag and never end. A 3-letter word at 0 resumes at 17 + 3 + 8 = 28.
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + kOpen.size() + n + kClose.size())) {
      // The closing tag goes in first, because inserting the opening one would shift the word's
      // end.
      text.insert(at + n, kClose);
      text.insert(at, kOpen);
    }
  }
  return text;
}

bool FindDrawnWord(Text& label, std::string_view word, Rect& where) {
  const std::u32string target = DecodeUtf8(word);
  RectTransform* rt = label.rectTransform();
  if (target.empty() || !rt) return false;
  const TextLayoutResult& L = label.layout();
  // The drawn code points in order, each pointing back at its glyph.
  std::u32string drawn;
  // One entry per code point, so a match position leads back to its glyph even when a cluster
  // holds several code points.
  std::vector<size_t> glyphOf;
  for (size_t i = 0; i < L.glyphs.size(); ++i)
    for (char32_t c : L.glyphs[i].cluster) {
      drawn.push_back(c);
      glyphOf.push_back(i);
    }
  size_t at = drawn.find(target);
  if (at == std::u32string::npos) return false;
  const LaidGlyph& first = L.glyphs[glyphOf[at]];
  const LaidGlyph& last = L.glyphs[glyphOf[at + target.size() - 1]];
  if (first.line != last.line) return false;  // broken across lines: no one place to stand on
  const Rect r = rt->rect();
  // The baseline less the ascent is the line's depth below the top edge: with yMax 50, baseline 30
  // and ascent 24 the line's top is at 44.
  const float top = r.yMax() - (first.baseline - L.ascent);
  where = Rect(r.xMin() + first.x, top - L.lineHeight, last.x + last.advance - first.x, L.lineHeight);
  return true;
}

std::string PlaceOnDrawnWord(Text& label, std::initializer_list<const char*> words, Text& copy) {
  for (const char* w : words) {
    Rect box;
    if (!FindDrawnWord(label, w, box)) continue;
    const Vec2 c = box.center();
    copy.transform()->SetPosition(label.transform()->TransformPoint({c.x, c.y, 0}));
    // Rounds the fitted size to the nearest whole number, so 31.6 becomes 32.
    copy.fontSize = int(label.layout().fontSize + 0.5f);
    copy.bold = label.bold;
    copy.SetText(w);
    // The copy is at least as wide as the word, so it is never broken where the question is not.
    if (RectTransform* rt = copy.rectTransform(); rt && rt->rect().width < box.width + copy.fontSize)
      rt->SetSizeWithCurrentAnchors(0, box.width + copy.fontSize);
    return w;
  }
  return {};
}

Text* SplitTitleCopy(LevelBasePage& level, int number) {
  Text* title = level.levelTitleText.get();
  if (!title) return nullptr;
  const std::string n = std::to_string(number);
  GameObject* copy = Instantiate(title->gameObject(), level.gameObject());
  copy->SetName(title->gameObject()->name());  // the clone keeps the title's anchors and position
  Text* text = copy->GetComponent<Text>();
  // Each label keeps the full "Lv.N" text and hides the half that the other one shows, so both
  // halves keep their places.
  text->SetText(kOpen + "Lv." + kClose + n);
  title->SetText("Lv." + kOpen + n + kClose);
  return text;
}
std::string HideWords(std::string text, const std::string& word) { return HideWords(std::move(text), {word.c_str()}); }

std::string HiddenWord(int level) {
  char key[32];
  std::snprintf(key, sizeof key, "level_%03d_hidden", level);
  return Localization::GetText(key);
}

std::vector<Rect> HiddenGlyphBoxes(Text& label) {
  std::vector<Rect> boxes;
  RectTransform* rt = label.rectTransform();
  if (!rt) return boxes;
  const TextLayoutResult& l = label.layout();
  Rect r = rt->rect();
  for (const LaidGlyph& g : l.glyphs) {
    // Spaces are left out, so the first and count given to CoverHiddenGlyphs must not include
    // them.
    if (!g.tagged || g.color.a > 0 || g.space) continue;
    // Layout runs from the rectangle's top-left corner, y downwards.
    float top = g.baseline - l.ascent;
    boxes.emplace_back(r.x + g.x, r.y + r.height - top - l.lineHeight, g.advance, l.lineHeight);
  }
  return boxes;
}

bool CoverHiddenGlyphs(Text& label, RectTransform& copy, size_t first, size_t count) {
  std::vector<Rect> boxes = HiddenGlyphBoxes(label);
  // This also guards the read of boxes[first] below.
  if (count == 0 || first + count > boxes.size()) return false;
  float x0 = boxes[first].xMin(), x1 = boxes[first].xMax(), y0 = boxes[first].yMin(), y1 = boxes[first].yMax();
  for (size_t i = first; i < first + count; ++i) {
    x0 = std::min(x0, boxes[i].xMin());
    x1 = std::max(x1, boxes[i].xMax());
    y0 = std::min(y0, boxes[i].yMin());
    y1 = std::max(y1, boxes[i].yMax());
  }
  Vec3 centre = label.transform()->TransformPoint({(x0 + x1) / 2, (y0 + y1) / 2, 0});
  copy.SetPosition(centre);
  if (auto* t = copy.gameObject()->GetComponent<Text>()) t->fontSize = int(std::lround(label.layout().fontSize));
  return true;
}

std::string WithLineBreaks(std::string text) {
  for (size_t i = text.find("\\n"); i != std::string::npos; i = text.find("\\n", i + 1)) text.replace(i, 2, "\n");
  return text;
}

void ResizeQuestionKeepingTop(zn::Text& question, zn::Vec2 size) {
  zn::RectTransform* r = question.rectTransform();
  if (!r) return;
  zn::Vec2 p = r->anchoredPosition();
  // The top edge follows from position, pivot and height: y 100, pivot 0.5 and height 80 give 140,
  // and a new height of 200 then needs y 40.
  float top = p.y + (1 - r->pivot.y) * r->sizeDelta.y;
  r->sizeDelta = size;
  r->SetAnchoredPosition({p.x, top - (1 - r->pivot.y) * size.y});
  question.alignment = zn::TextAnchor::UpperCenter;
}
