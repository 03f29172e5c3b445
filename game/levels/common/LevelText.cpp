#include "game/levels/common/LevelText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "game/data/Localization.h"

using namespace zn;

std::string HideWords(std::string text, std::initializer_list<const char*> words) {
  static const std::string open = "<color=#00000000>", close = "</color>";
  for (const char* w : words) {
    size_t n = std::strlen(w);
    if (n == 0) continue;
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + open.size() + n + close.size())) {
      text.insert(at + n, close);
      text.insert(at, open);
    }
  }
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
    if (!g.tagged || g.color.a > 0 || g.space) continue;
    // Layout runs from the rectangle's top-left corner, y downwards.
    float top = g.baseline - l.ascent;
    boxes.emplace_back(r.x + g.x, r.y + r.height - top - l.lineHeight, g.advance, l.lineHeight);
  }
  return boxes;
}

bool CoverHiddenGlyphs(Text& label, RectTransform& copy, size_t first, size_t count) {
  std::vector<Rect> boxes = HiddenGlyphBoxes(label);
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
  float top = p.y + (1 - r->pivot.y) * r->sizeDelta.y;
  r->sizeDelta = size;
  r->SetAnchoredPosition({p.x, top - (1 - r->pivot.y) * size.y});
  question.alignment = zn::TextAnchor::UpperCenter;
}
