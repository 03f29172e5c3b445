#include "tools/checker/LayoutCheck.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/resources/ResourcesInternal.h"
#include "game/data/Localization.h"
#include "game/data/LocalizotionText.h"
#include "game/levels/common/OffScreen.h"
#include "game/play/ContentController.h"

#include <nlohmann/json.hpp>

namespace zn {

const ScreenShape kScreenShapes[3] = {{"3:4", 1000}, {"16:9", 1334}, {"19.5:9", 1625}};
const char* const kLayoutLanguages[6] = {"en", "cn", "pt", "es", "de", "ja"};

namespace {

std::string PathOf(const GameObject& root, const GameObject& go) {
  std::vector<const GameObject*> chain;
  for (const GameObject* g = &go; g && g != &root; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
    chain.push_back(g);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += (out.empty() ? "" : "/") + (*it)->name();
  return out.empty() ? root.name() : out;
}

// Letters other than the multiplication-sign "x" next to a number: "×2", "X1" and "+1 💡" need no key.
bool NeedsTranslation(const std::u32string& t) {
  auto digit = [&](size_t i) { return i < t.size() && t[i] >= U'0' && t[i] <= U'9'; };
  for (size_t i = 0; i < t.size(); ++i) {
    if (!u_isalpha(UChar32(t[i]))) continue;
    if ((t[i] == U'x' || t[i] == U'X') && (digit(i + 1) || (i > 0 && digit(i - 1)) ||
                                           (i + 2 < t.size() && t[i + 1] == U' ' && digit(i + 2))))
      continue;
    return true;
  }
  return false;
}

// The laid-out lines with "/" where each line ends, for a problem message.
std::string ShowLines(const TextLayoutResult& r) {
  std::string out;
  int line = 0;
  for (const LaidGlyph& g : r.glyphs) {
    if (g.line != line) { out += " / "; line = g.line; }
    out += EncodeUtf8(g.cluster);
  }
  return out;
}

Rect WorldBox(const RectTransform& rt) {
  Vec3 c[4];
  rt.GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Interactive(const GameObject& go);

// Whether labels or controls lie within the object's subtree (it is a panel, not decoration).
bool HoldsContent(const GameObject& go) {
  for (int i = 0; i < go.transform()->childCount(); ++i) {
    const GameObject& c = *go.transform()->GetChild(i)->gameObject();
    if (!c.activeSelf()) continue;
    if (c.GetComponent<Text>() || Interactive(c) || HoldsContent(c)) return true;
  }
  return false;
}

bool Interactive(const GameObject& go) {
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    Component* p = c.get();
    if (dynamic_cast<IPointerClickHandler*>(p) || dynamic_cast<IPointerDownHandler*>(p) ||
        dynamic_cast<IBeginDragHandler*>(p) || dynamic_cast<IDropHandler*>(p))
      return true;
  }
  return false;
}

struct Walk {
  const GameObject& root;
  bool canvas;  // the tree is a screen or popup of its own
  const LayoutCheckTarget& target;
  std::vector<ResourceError>& problems;
  Rect screen;

  void Problem(const GameObject& go, const char* what, const std::string& message) {
    problems.push_back({target.file, PathOf(root, go), what, target.lang + " " + target.shape.name + ": " + message});
  }

  void Label(const GameObject& go, const Text& label) {
    if (!label.enabled() || label.color().a <= 0.01f) return;
    std::string text = target.textOf ? target.textOf(go, label) : label.text();
    if (text.empty()) return;
    if (target.literalNeedsKey && !go.GetComponent<LocalizotionText>() && !go.GetComponent<LanguageNeutral>() &&
        NeedsTranslation(DecodeUtf8(text)) && go.name() != "ContentName")
      Problem(go, "Text", "literal text \"" + text + "\" has no localisation key (or mark it LanguageNeutral)");
    TextSettings s;
    s.fontSize = float(label.fontSize);
    s.lineSpacing = label.lineSpacing;
    s.alignment = label.alignment;
    s.horizontalOverflow = label.horizontalOverflow;
    s.verticalOverflow = label.verticalOverflow;
    s.bestFit = label.bestFit;
    s.minSize = label.bestFitMinSize;
    s.maxSize = label.bestFitMaxSize;
    s.richText = label.richText;
    s.language = target.lang;
    Vec2 box = go.rectTransform()->size();
    Text::SetLanguage(target.lang);
    TextLayoutResult r = LayoutText(text, s, box, Text::CurrentMetrics(label.bold));
    const float authored = label.bestFit ? float(std::min(label.bestFitMaxSize, std::max(label.fontSize, label.bestFitMinSize)))
                                         : float(label.fontSize);
    std::ostringstream why;
    if (r.visibleLines < int(r.lineWidths.size()))
      why << "cuts off " << (r.lineWidths.size() - r.visibleLines) << " of " << r.lineWidths.size() << " lines";
    else if (r.width > box.x + 1)
      why << "runs " << int(std::ceil(r.width - box.x)) << " past its box's width";
    else if (r.height > box.y + r.lineHeight * 0.05f)
      why << "runs " << int(std::ceil(r.height - box.y)) << " past its box's height";
    if (!why.str().empty())
      Problem(go, "Text", "\"" + text + "\" " + why.str() + " (" + std::to_string(int(box.x)) + "×" +
                              std::to_string(int(box.y)) + " at size " + std::to_string(int(r.fontSize)) + ")");
    else if (r.fontSize < kBestFitFloor * authored - 1e-3f)
      Problem(go, "Text", "\"" + text + "\" shrinks to size " + std::to_string(int(r.fontSize)) + " of " +
                              std::to_string(int(authored)) + " (below " + std::to_string(int(kBestFitFloor * 100)) + " %)");
    if (r.splitWord) Problem(go, "Text", "breaks inside a word: \"" + ShowLines(r) + "\"");
    Overlaps(go, r, text);
  }

  // The text's ink, in the parent's space (the label's scale and position applied).
  static Rect Ink(const GameObject& go, const TextLayoutResult& r) {
    RectTransform* rt = go.rectTransform();
    Rect box = rt->rect();
    float x0 = 1e9f, x1 = -1e9f;
    for (const LaidGlyph& g : r.glyphs)
      if (!g.space) { x0 = std::min(x0, g.x); x1 = std::max(x1, g.x + g.advance); }
    if (x1 <= x0 || r.visibleLines == 0) return {};
    float top = r.glyphs.front().baseline - r.ascent;
    float bottom = top + (r.visibleLines - 1) * r.lineHeight + r.lineHeight;
    // Line boxes carry leading above and below the letters: a sixth of the size each side.
    float pad = r.fontSize * 0.17f;
    Rect ink{box.x + x0, box.yMax() - (bottom - pad), x1 - x0, (bottom - top) - 2 * pad};
    return Scaled(go, ink);
  }
  // A rectangle of an object's own space, placed in its parent's (position and scale; no rotation).
  static Rect Scaled(const GameObject& go, Rect r) {
    Vec3 p = go.transform()->localPosition(), s = go.transform()->localScale();
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
  }
  static bool Inside(const Rect& a, const Rect& b) {  // a within b
    return a.x >= b.x - 0.5f && a.y >= b.y - 0.5f && a.xMax() <= b.xMax() + 0.5f && a.yMax() <= b.yMax() + 0.5f;
  }

  // A label's words are not covered by a picture drawn over them (an arrow, an icon). Pictures
  // under the words, badges on icons (labels without words), and rows a layout group places are not
  // this rule's business; the question label is raised above the level by the frame.
  void Overlaps(const GameObject& go, const TextLayoutResult& r, const std::string& text) {
    Transform* parent = go.transform()->parent();
    if (!parent || !go.rectTransform() || go.transform()->localRotation() != Quat{}) return;
    if (go.name() == "ContentName" || parent->gameObject()->GetComponent<LayoutGroup>()) return;
    bool words = false;
    for (char32_t c : DecodeUtf8(text)) words = words || u_isalpha(UChar32(c));
    if (!words) return;
    Rect ink = Ink(go, r);
    if (ink.width <= 0) return;
    Rect own = Scaled(go, go.rectTransform()->rect());
    for (int i = go.transform()->GetSiblingIndex() + 1; i < parent->childCount(); ++i) {
      const GameObject& other = *parent->GetChild(i)->gameObject();
      if (!other.activeSelf() || !other.rectTransform()) continue;
      const Graphic* pic = other.GetComponent<Image>();
      if (!pic || !pic->enabled() || pic->color().a <= 0.05f) continue;
      if (other.transform()->localRotation() != Quat{}) continue;
      Rect b = Scaled(other, other.rectTransform()->rect());
      if (Inside(own, b)) continue;  // a panel the label sits within
      float w = std::min(ink.xMax(), b.xMax()) - std::max(ink.x, b.x);
      float h = std::min(ink.yMax(), b.yMax()) - std::max(ink.y, b.y);
      if (w > 1 && h > 1)
        Problem(go, "Text", "\"" + text + "\" runs into " + other.name() + " (" + std::to_string(int(std::ceil(w))) +
                                " units)");
    }
  }

  void Picture(const GameObject& go, const Image& img) {
    if (!img.enabled() || !img.sprite || img.type != ImageType::Simple) return;
    const std::string& id = img.sprite->id();
    if (id.rfind("shape:roundrect", 0) != 0) return;
    Vec2 size = go.rectTransform()->size();
    if (std::fabs(size.x - img.sprite->width()) > 1 || std::fabs(size.y - img.sprite->height()) > 1)
      Problem(go, "Image", "rounded rectangle " + id + " stretched to " + std::to_string(int(size.x)) + "×" +
                               std::to_string(int(size.y)) + " (its corners turn oval): make it Sliced");
  }

  // An element lies wholly on the screen, and so do its parts (a badge, a label). One larger than half
  // the screen (a background, a neck that runs off the top) needs only a fingertip's worth on it.
  void OnScreen(const GameObject& go, const GameObject& control) {
    if (!go.rectTransform() || !control.rectTransform()) return;
    Rect b = WorldBox(*go.rectTransform()), c = WorldBox(*control.rectTransform());
    if (b.width <= 0 || b.height <= 0) return;
    const float k = screen.width / 750;  // world units per layout unit (a canvas may scale)
    const float tol = 0.5f * k, finger = 88 * k;
    // (A picture only counts as oversized when it is larger than the screen itself.)
    bool picture = &go == &control && !Interactive(go);
    float limitW = picture ? screen.width + tol : screen.width / 2, limitH = picture ? screen.height + tol : screen.height / 2;
    bool oversized = c.width > limitW || c.height > limitH;
    if (!oversized) {
      if (b.x >= screen.x - tol && b.y >= screen.y - tol && b.xMax() <= screen.xMax() + tol && b.yMax() <= screen.yMax() + tol)
        return;
    } else {
      if (&go != &control) return;
      float w = std::min(b.xMax(), screen.xMax()) - std::max(b.x, screen.x);
      float h = std::min(b.yMax(), screen.yMax()) - std::max(b.y, screen.y);
      if (w >= std::min(b.width, finger) - tol && h >= std::min(b.height, finger) - tol) return;
    }
    const char* what = &go != &control ? nullptr : Interactive(go) ? "interactive element" : "picture";
    Problem(go, "RectTransform",
            std::string(what ? what : "part of " + PathOf(root, control)) + " lies outside the screen");
  }

  // control: the nearest interactive ancestor (or self); masked: inside a scroll view or mask; shown:
  // active with all its ancestors. Labels that start hidden are checked too (they show later, or are
  // the rows a list copies); what lies where on the screen only for what is shown.
  void Visit(const GameObject& go, const GameObject* control, bool masked, bool shown) {
    shown = shown && go.activeSelf();
    if (go.GetComponent<OffScreen>()) masked = true;  // placed off the screen on purpose
    if (shown && !control && !masked && Interactive(go)) control = &go;
    if (const Text* t = go.GetComponent<Text>()) Label(go, *t);
    if (const Image* i = go.GetComponent<Image>()) Picture(go, *i);
    if (shown && control && !masked && (go.GetComponent<Graphic>() || &go == control)) OnScreen(go, *control);
    // On a screen or popup (a canvas of its own) a panel (a picture holding words or controls) lies on
    // the screen: one cut off at the bottom of a short screen is a fault even where no button is.
    // Decoration (a cloud at the edge) may leave it.
    if (shown && !control && !masked && canvas && go.rectTransform() && &go != &root && HoldsContent(go))
      if (const Image* pic = go.GetComponent<Image>(); pic && pic->enabled() && pic->color().a > 0.05f) OnScreen(go, go);
    bool maskedBelow = masked || go.GetComponent<RectMask2D>() || go.GetComponent<ScrollRect>();
    for (int i = 0; i < go.transform()->childCount(); ++i)
      Visit(*go.transform()->GetChild(i)->gameObject(), shown ? control : nullptr, maskedBelow, shown);
  }
};

// Table of interface texts: key -> language -> text.
using TextTable = std::map<std::string, std::map<std::string, std::string>>;

TextTable ReadTextTable(const std::string& root) {
  TextTable table;
  std::string csv;
  if (!detail::ReadFile(root + "/Config/TextConfig.csv", csv)) return table;
  std::istringstream in(csv);
  std::string line;
  std::vector<std::string> header;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> cells = Localization::SplitCells(line);
    if (header.empty()) { header = cells; continue; }
    for (size_t i = 1; i < cells.size() && i < header.size(); ++i) table[cells[0]][header[i]] = cells[i];
  }
  return table;
}

// Level template path -> language -> question.
using Questions = std::map<std::string, std::map<std::string, std::string>>;

Questions ReadQuestions(const std::string& root) {
  Questions out;
  for (const char* lang : kLayoutLanguages)
    for (bool christmas : {false, true}) {
      std::string text;
      std::string file = root + "/Config/" + lang + (christmas ? "/Activity/ChristQuestionConfig.json" : "/QuestionConfig.json");
      if (!detail::ReadFile(file, text)) continue;
      nlohmann::json records = nlohmann::json::parse(text, nullptr, false);
      if (!records.is_array()) continue;
      for (const auto& r : records) {
        if (!r.is_object() || !r.contains("name") || !r["name"].is_string()) continue;
        std::string q = r.value("question", std::string());
        out[ContentController::LevelPath(r["name"].get<std::string>(), christmas)][lang] = q;
      }
    }
  return out;
}

// One line for a fault seen in several languages or shapes: "every language, 3:4", "ja, cn 16:9".
void MergeAcrossLanguagesAndShapes(const std::vector<ResourceError>& found, std::vector<ResourceError>& out) {
  struct Seen {
    ResourceError first;
    std::vector<std::pair<std::string, std::string>> where;  // language, shape
  };
  std::vector<Seen> merged;
  std::map<std::string, size_t> index;
  for (const ResourceError& e : found) {
    size_t sp = e.message.find(' '), colon = e.message.find(": ");
    if (sp == std::string::npos || colon == std::string::npos || sp > colon) {
      out.push_back(e);
      continue;
    }
    std::string lang = e.message.substr(0, sp), shape = e.message.substr(sp + 1, colon - sp - 1);
    ResourceError bare = e;
    bare.message = e.message.substr(colon + 2);
    std::string key = bare.ToString();
    auto [it, fresh] = index.emplace(key, merged.size());
    if (fresh) merged.push_back({bare, {}});
    merged[it->second].where.push_back({lang, shape});
  }
  for (Seen& s : merged) {
    std::vector<std::string> parts;
    std::map<std::string, std::vector<std::string>> langsByShape;
    for (auto& [l, sh] : s.where) langsByShape[sh].push_back(l);
    std::map<std::string, std::vector<std::string>> shapesByLangs;
    for (const ScreenShape& shape : kScreenShapes) {
      auto it = langsByShape.find(shape.name);
      if (it == langsByShape.end()) continue;
      std::string langs;
      if (it->second.size() == std::size(kLayoutLanguages)) langs = "every language";
      else
        for (auto& l : it->second) langs += (langs.empty() ? "" : ", ") + l;
      shapesByLangs[langs].push_back(shape.name);
    }
    for (auto& [langs, shapes] : shapesByLangs) {
      std::string sh;
      if (shapes.size() == std::size(kScreenShapes)) sh = "every shape";
      else
        for (auto& x : shapes) sh += (sh.empty() ? "" : ", ") + x;
      parts.push_back(langs + " at " + sh);
    }
    std::string where;
    for (auto& p : parts) where += (where.empty() ? "" : "; ") + p;
    ResourceError e = s.first;
    e.message = where + ": " + e.message;
    out.push_back(e);
  }
}

}  // namespace

void CheckLayout(const GameObject& root, const LayoutCheckTarget& target, std::vector<ResourceError>& problems) {
  // The screen is the outermost rectangle above the tree (the root canvas, or the check's own).
  const GameObject* top = &root;
  for (Transform* p = root.transform()->parent(); p; p = p->parent())
    if (p->gameObject()->rectTransform()) top = p->gameObject();
  Walk w{root, root.GetComponent<Canvas>() != nullptr, target, problems,
         top->rectTransform() ? WorldBox(*top->rectTransform()) : Rect{}};
  w.Visit(root, nullptr, false, true);
}

void CheckTemplateLayouts(const std::string& resourcesRoot, const std::vector<std::string>& templates,
                          std::vector<ResourceError>& problems) {
  TextTable table = ReadTextTable(resourcesRoot);
  Questions questions = ReadQuestions(resourcesRoot);
  const std::string previousLanguage = Text::language();
  std::vector<ResourceError> found;
  GameObject* screen = GameObject::Create("Screen");
  screen->SetActive(false);  // clones stay asleep: no component of theirs runs
  for (const std::string& path : templates) {
    std::shared_ptr<Template> t = Resources::LoadTemplate(path);
    if (!t || !t->prototype()) continue;
    GameObject* clone = Instantiate(*t, screen);
    if (!clone) continue;
    RectTransform* rt = clone->rectTransform();
    if (rt && (clone->GetComponent<Canvas>() || (rt->anchorMin == Vec2{0, 0} && rt->anchorMax == Vec2{1, 1}))) {
      rt->SetAnchors({0, 0}, {1, 1});
      rt->sizeDelta = {0, 0};
      rt->SetAnchoredPosition({0, 0});
    }
    auto q = questions.find(path);
    std::string file = path + ".json";
    for (const ScreenShape& shape : kScreenShapes) {
      screen->rectTransform()->sizeDelta = {750, shape.height};
      for (const char* lang : kLayoutLanguages) {
        LayoutCheckTarget target{file, lang, shape, {}, true};
        target.textOf = [&](const GameObject& go, const Text& label) -> std::string {
          if (const auto* key = go.GetComponent<LocalizotionText>(); key && !key->key.empty()) {
            auto row = table.find(key->key);
            if (row == table.end() || row->second[lang].empty()) return label.text();
            return row->second[lang];
          }
          if (go.name() == "ContentName" && q != questions.end()) return q->second[lang];
          return label.text();
        };
        CheckLayout(*clone, target, found);
      }
    }
    GameObject::Destroy(clone);
    World::Get().FlushDestroyed();
  }
  GameObject::Destroy(screen);
  World::Get().FlushDestroyed();
  Text::SetLanguage(previousLanguage);
  MergeAcrossLanguagesAndShapes(found, problems);
}

}  // namespace zn
