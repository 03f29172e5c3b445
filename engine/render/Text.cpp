#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderInternal.h"

namespace zn {

ZN_REGISTER(Text)

namespace {

std::string gLanguage = "en";
int gLanguageGeneration = 0;
constexpr int kRefSize = 64;

// Metrics of the real faces, measured once at a reference size and scaled linearly.
class FontMetrics final : public TextMetrics {
 public:
  FontMetrics(std::string lang, bool bold) : lang_(std::move(lang)), bold_(bold) {
    face_ = TextFaceStyled(lang_, kRefSize, bold_);
    if (face_) {
      lineSkip_ = float(TTF_FontLineSkip(face_)) / kRefSize;
      ascent_ = float(TTF_FontAscent(face_)) / kRefSize;
    }
  }
  bool IsEmoji(const std::u32string& c) const override {
    char32_t cp = c[0];
    TTF_Font* emoji = EmojiFont();
    if (!emoji || !TTF_GlyphIsProvided32(emoji, cp)) return false;
    bool presentation = c.find(U'\uFE0F') != std::u32string::npos || c.find(U'\u200D') != std::u32string::npos;
    return presentation || cp >= 0x1F000 || !face_ || !TTF_GlyphIsProvided32(Face(), cp);
  }
  float Advance(const std::u32string& c, float size) const override {
    auto it = advances_.find(c);
    if (it == advances_.end()) it = advances_.emplace(c, Measure(c)).first;
    return it->second * size;
  }
  float LineHeight(float size) const override { return lineSkip_ * size; }
  float Ascent(float size) const override { return ascent_ * size; }

 private:
  float Measure(const std::u32string& c) const {
    if (IsEmoji(c)) {
      int w = 0, h = 0;  // measured, not rasterised: a text that is never drawn makes no bitmap
      return EmojiSize(EncodeUtf8(c), w, h) ? float(w) / kEmojiNativeSize : 1.0f;
    }
    if (!face_) return 0.5f;
    int adv = 0;
    if (TTF_GlyphMetrics32(Face(), c[0], nullptr, nullptr, nullptr, nullptr, &adv) != 0) return 0.5f;
    return float(adv) / kRefSize;
  }
  // The shared face, at the reference size again (others may have resized it).
  TTF_Font* Face() const { return TextFaceStyled(lang_, kRefSize, bold_); }
  std::string lang_;
  bool bold_;
  TTF_Font* face_ = nullptr;
  float lineSkip_ = 1.45f, ascent_ = 1.16f;
  mutable std::unordered_map<std::u32string, float> advances_;
};

const FontMetrics& MetricsFor(const std::string& lang, bool bold) {
  static std::map<std::pair<std::string, bool>, std::unique_ptr<FontMetrics>> all;
  auto& m = all[{lang, bold}];
  if (!m) m = std::make_unique<FontMetrics>(lang, bold);
  return *m;
}

// Rendered glyph clusters, white on transparent, per face and pixel size.
// `face` must be at `pixelSize` (faces are shared across sizes, so the size is part of the key).
SDL_Surface* GlyphSurface(TTF_Font* face, int pixelSize, const std::u32string& cluster) {
  // Process-lifetime caches (reachable, freed with the process).
  static auto& cache = *new std::map<std::tuple<TTF_Font*, int, std::u32string>, SDL_Surface*>();
  auto key = std::make_tuple(face, pixelSize, cluster);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() > 8000) {
    for (auto& [k, s] : cache) SDL_FreeSurface(s);
    cache.clear();
  }
  SDL_Surface* s = nullptr;
  if (SDL_Surface* raw = TTF_RenderUTF8_Blended(face, EncodeUtf8(cluster).c_str(), SDL_Color{255, 255, 255, 255})) {
    s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
  }
  cache[key] = s;
  return s;
}

SDL_Surface* ScaledEmoji(const std::u32string& cluster, int pixelSize) {
  static auto& cache = *new std::map<std::pair<std::u32string, int>, SDL_Surface*>();
  auto key = std::make_pair(cluster, pixelSize);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  SDL_Surface* src = EmojiSurface(EncodeUtf8(cluster));
  SDL_Surface* s = nullptr;
  if (src) {
    float f = float(pixelSize) / kEmojiNativeSize;
    s = ResizeSurface(src, std::max(1, int(std::lround(src->w * f))), std::max(1, int(std::lround(src->h * f))));
  }
  cache[key] = s;
  return s;
}

}  // namespace

// Rasters: layers of untinted glyphs (take the label colour) and fixed-colour glyphs (tags, emoji),
// one per drawn scale step. A label whose scale is tweened back and forth (a shaking button) visits
// the same few steps again and again: those stay, within a pixel budget, so its frames draw from
// rasters made once, each exactly as a label at rest at that scale would look.
namespace {

// Rasters by what they show: labels with the same text, settings, box, language and pixel step
// share one (the next level's labels prepared ahead, a level built again). The most recent ones are
// held; older ones live while a label holds them. A raster goes to a label only once the label that
// made it is gone and no other label holds it: two equal labels on one screen keep a picture each,
// and a label keeps making its own, so both draw exactly as they always have.
struct SharedRaster {
  std::shared_ptr<Sprite::Pixels> plain, fixed;
  Rect bounds;
  float pxW = 0, pxH = 0;
  long pixels = 0;
  int heldByCache = 0;  // references in the cache's ring (the rest are labels')
  std::weak_ptr<const int> maker;  // the label that made it, while it lives
};

struct RasterKey {
  std::string text;
  float fontSize, lineSpacing;
  int alignment, wrap, overflow, minSize, maxSize;
  bool bestFit, richText, bold;
  float rectX, rectY;
  int generation, step;
  bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
  size_t operator()(const RasterKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<float>()(k.fontSize));
    mix(std::hash<float>()(k.rectX));
    mix(std::hash<float>()(k.rectY));
    mix(size_t(k.step) * 31 + size_t(k.generation) * 7 + size_t(k.alignment) * 3 + size_t(k.bold));
    return h;
  }
};

class RasterCache {
 public:
  // A raster no label holds at the moment.
  std::shared_ptr<SharedRaster> Find(const RasterKey& k) {
    auto it = all_.find(k);
    if (it == all_.end()) return nullptr;
    std::shared_ptr<SharedRaster> r = it->second.lock();
    if (!r) {
      all_.erase(it);
      return nullptr;
    }
    if (!r->maker.expired() || r.use_count() - 1 - r->heldByCache > 0) return nullptr;
    Hold(r);
    return r;
  }
  void Add(const RasterKey& k, const std::shared_ptr<SharedRaster>& r) {
    if (all_.size() > 4 * kHeld) std::erase_if(all_, [](auto& e) { return e.second.expired(); });
    all_[k] = r;
    Hold(r);
  }

 private:
  void Hold(const std::shared_ptr<SharedRaster>& r) {
    if (held_[next_]) --held_[next_]->heldByCache;
    held_[next_] = r;
    ++r->heldByCache;
    next_ = (next_ + 1) % kHeld;
  }
  static constexpr size_t kHeld = 48;
  std::unordered_map<RasterKey, std::weak_ptr<SharedRaster>, RasterKeyHash> all_;
  std::shared_ptr<SharedRaster> held_[kHeld];
  size_t next_ = 0;
};

RasterCache& Rasters() {
  static auto& c = *new RasterCache();  // process lifetime
  return c;
}

}  // namespace

struct Text::Raster {
  int step = 0;
  std::shared_ptr<Sprite::Pixels> plain, fixed;
  Rect bounds;  // layout units from the rectangle's top-left, y down
  float pxW = 0, pxH = 0;
  long pixels = 0;
  uint64_t used = 0;
  std::shared_ptr<SharedRaster> shared;  // the label's claim on the shared raster it shows
};

struct Text::Cache {
  std::shared_ptr<const int> token = std::make_shared<const int>(0);  // what rasters know their maker by
  // Layout key.
  std::string text;
  TextSettings settings;
  Vec2 rect{-1, -1};
  int generation = -1;
  bool bold = false;
  bool valid = false;
  TextLayoutResult layout;
  int layoutVersion = 0;
  // Preferred sizes.
  std::string prefText;
  int prefGeneration = -1, prefSize = -1;
  bool prefBold = false, prefRich = true;
  float prefWidth = 0;
  float prefHeightWidth = -1, prefHeight = 0, prefSpacing = 1;
  HorizontalWrapMode prefWrap = HorizontalWrapMode::Wrap;
  int rasterVersion = -1;
  std::vector<Raster> rasters;
  uint64_t uses = 0;
  // Layouts (with their rasters) of texts the label showed lately: a label going back to a text it
  // showed (a countdown's digits, a switch's two words) takes it from here instead of laying it out
  // and rasterising it again. Only small labels keep them.
  struct Recent {
    bool valid = false;
    std::string text;
    TextSettings settings;
    Vec2 rect;
    int generation = -1;
    bool bold = false;
    TextLayoutResult layout;
    std::vector<Raster> rasters;
    uint64_t used = 0;
  };
  std::vector<Recent> recent;
};

namespace {
// Pixels the older rasters of one label may hold besides the one drawn.
constexpr long kRasterBudget = 1L << 17;
constexpr size_t kMaxRasters = 32;
// Texts a label keeps laid out besides its current one, and the most pixels of the raster each keeps.
constexpr size_t kRecentTexts = 12;
constexpr long kRecentPixels = 1L << 13;
}  // namespace

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("text", text_);
  v("fontSize", fontSize);
  v("alignment", alignment);
  v("lineSpacing", lineSpacing);
  v("horizontalOverflow", horizontalOverflow);
  v("verticalOverflow", verticalOverflow);
  v("bestFit", bestFit);
  v("bestFitMinSize", bestFitMinSize);
  v("bestFitMaxSize", bestFitMaxSize);
  v("richText", richText);
  v("bold", bold);
}

void Text::SetLanguage(const std::string& code) {
  if (code == gLanguage) return;
  gLanguage = code;
  ++gLanguageGeneration;
}

const std::string& Text::language() { return gLanguage; }

const TextMetrics& Text::CurrentMetrics(bool bold) { return MetricsFor(gLanguage, bold); }

const TextLayoutResult& Text::layout() {
  Cache& c = *cache_;
  TextSettings s;
  s.fontSize = float(fontSize);
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.bestFit = bestFit;
  s.minSize = bestFitMinSize;
  s.maxSize = bestFitMaxSize;
  s.richText = richText;
  s.language = gLanguage;
  Vec2 rect = rectTransform() ? rectTransform()->size() : Vec2{0, 0};
  auto sameKey = [&](const std::string& text, const TextSettings& o, Vec2 r, int generation, bool b) {
    return text == text_ && generation == gLanguageGeneration && b == bold && r.x == rect.x && r.y == rect.y &&
           o.fontSize == s.fontSize && o.lineSpacing == s.lineSpacing && o.alignment == s.alignment &&
           o.horizontalOverflow == s.horizontalOverflow && o.verticalOverflow == s.verticalOverflow &&
           o.bestFit == s.bestFit && o.minSize == s.minSize && o.maxSize == s.maxSize && o.richText == s.richText;
  };
  if (c.valid && sameKey(c.text, c.settings, c.rect, c.generation, c.bold)) return c.layout;
  // The text going out is kept among the recent ones, with the raster drawn last, if that is small.
  const Raster* last = nullptr;
  for (const Raster& r : c.rasters)
    if (!last || r.used > last->used) last = &r;
  const bool keep = c.valid && c.rasterVersion == c.layoutVersion && last && last->pixels <= kRecentPixels;
  if (keep) {
    const uint64_t lastUse = last->used;
    std::erase_if(c.rasters, [lastUse](const Raster& r) { return r.used != lastUse; });
  }
  auto swapWith = [&c](Cache::Recent& r) {
    std::swap(c.text, r.text);
    std::swap(c.settings, r.settings);
    std::swap(c.rect, r.rect);
    std::swap(c.generation, r.generation);
    std::swap(c.bold, r.bold);
    std::swap(c.layout, r.layout);
    std::swap(c.rasters, r.rasters);
  };
  for (Cache::Recent& r : c.recent)
    if (r.valid && sameKey(r.text, r.settings, r.rect, r.generation, r.bold)) {
      swapWith(r);
      r.valid = keep;
      r.used = ++c.uses;
      if (!keep) r.rasters.clear();
      ++c.layoutVersion;
      c.rasterVersion = c.layoutVersion;
      return c.layout;
    }
  if (keep) {
    Cache::Recent* slot = nullptr;
    for (Cache::Recent& r : c.recent)
      if (!r.valid) {
        slot = &r;
        break;
      }
    if (!slot && c.recent.size() < kRecentTexts) slot = &c.recent.emplace_back();
    if (!slot)
      slot = &*std::min_element(c.recent.begin(), c.recent.end(),
                                [](const Cache::Recent& a, const Cache::Recent& b) { return a.used < b.used; });
    swapWith(*slot);
    slot->valid = true;
    slot->used = ++c.uses;
  }
  c.layout = LayoutText(text_, s, rect, CurrentMetrics(bold));
  c.text = text_;
  c.settings = s;
  c.rect = rect;
  c.generation = gLanguageGeneration;
  c.bold = bold;
  c.valid = true;
  ++c.layoutVersion;
  ++layoutCount_;
  return c.layout;
}

float Text::preferredWidth() const {
  Cache& c = *cache_;
  if (c.prefText != text_ || c.prefGeneration != gLanguageGeneration || c.prefSize != fontSize || c.prefBold != bold ||
      c.prefRich != richText) {
    TextSettings s;
    s.fontSize = float(fontSize);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.richText = richText;
    s.language = gLanguage;
    c.prefWidth = LayoutText(text_, s, {1e9f, 1e9f}, CurrentMetrics(bold)).width;
    c.prefText = text_;
    c.prefGeneration = gLanguageGeneration;
    c.prefSize = fontSize;
    c.prefBold = bold;
    c.prefRich = richText;
    c.prefHeightWidth = -1;
  }
  return c.prefWidth;
}

float Text::preferredHeight() const {
  preferredWidth();  // refreshes the key
  Cache& c = *cache_;
  float w = rectTransform() ? rectTransform()->size().x : 0;
  if (c.prefHeightWidth != w || c.prefSpacing != lineSpacing || c.prefWrap != horizontalOverflow) {
    TextSettings s;
    s.fontSize = float(fontSize);
    s.lineSpacing = lineSpacing;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.richText = richText;
    s.language = gLanguage;
    c.prefHeight = LayoutText(text_, s, {w, 1e9f}, CurrentMetrics(bold)).height;
    c.prefHeightWidth = w;
    c.prefSpacing = lineSpacing;
    c.prefWrap = horizontalOverflow;
  }
  return c.prefHeight;
}

// The label's glyphs drawn at scale step `step` (sixteenths of an octave).
Text::Raster Text::Rasterise(const TextLayoutResult& L, int step) const {
  Raster out;
  out.step = step;
  float k = std::exp2(step / 16.0f);
  int pixelSize = std::max(1, int(std::lround(L.fontSize * k)));
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& g : L.glyphs) {
    if (g.space) continue;
    x0 = std::min(x0, g.x);
    x1 = std::max(x1, g.x + g.advance);
    y0 = std::min(y0, g.baseline - L.ascent);
    y1 = std::max(y1, g.baseline - L.ascent + L.lineHeight);
  }
  if (x1 <= x0) return out;
  // A little margin for glyphs that overhang their advance (italic-like shapes, accents).
  float margin = L.fontSize * 0.15f;
  x0 -= margin; x1 += margin;
  int pw = std::min(4096, int(std::ceil((x1 - x0) * k))), ph = std::min(4096, int(std::ceil((y1 - y0) * k)));
  out.bounds = {x0, y0, x1 - x0, y1 - y0};
  out.pxW = float(pw) / k;
  out.pxH = float(ph) / k;
  SDL_Surface* plain = nullptr;
  SDL_Surface* fixed = nullptr;
  TTF_Font* face = TextFaceStyled(gLanguage, pixelSize, bold);
  TTF_Font* emojiFont = EmojiFont();
  float emojiAscent = emojiFont ? float(TTF_FontAscent(emojiFont)) * pixelSize / kEmojiNativeSize : 0;
  for (auto& g : L.glyphs) {
    if (g.space || (g.tagged && g.color.a <= 0)) continue;
    int gx = int(std::lround((g.x - x0) * k));
    float basePx = (g.baseline - y0) * k;
    SDL_Surface* src;
    int gy;
    if (g.emoji) {
      src = ScaledEmoji(g.cluster, pixelSize);
      gy = int(std::lround(basePx - emojiAscent));
    } else {
      src = face ? GlyphSurface(face, pixelSize, g.cluster) : nullptr;
      gy = face ? int(std::lround(basePx)) - TTF_FontAscent(face) : 0;
    }
    if (!src) continue;
    bool isFixed = g.tagged || g.emoji;
    SDL_Surface*& layer = isFixed ? fixed : plain;
    if (!layer) layer = NewSurface(pw, ph);
    Color tint = !g.tagged ? Color::White() : g.emoji ? Color::White().WithAlpha(g.color.a) : g.color;
    BlendOnto(layer, src, gx, gy, tint);
  }
  if (plain) { out.plain = std::make_shared<Sprite::Pixels>(); out.plain->native = plain; }
  if (fixed) { out.fixed = std::make_shared<Sprite::Pixels>(); out.fixed->native = fixed; }
  out.pixels = long(pw) * ph * ((plain ? 1 : 0) + (fixed ? 1 : 0));
  return out;
}

void Text::PopulateMesh(Mesh& mesh, const MeshContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const TextLayoutResult& L = layout();
  Cache& c = *cache_;
  // Sixteenth-octave steps: a tweened scale re-rasterises now and then, not every frame.
  int step = std::clamp(int(std::ceil(std::log2(std::max(ctx.pixelsPerUnit, 1e-3f)) * 16 - 1e-3f)), -96, 64);
  if (c.rasterVersion != c.layoutVersion) {
    c.rasterVersion = c.layoutVersion;
    c.rasters.clear();
  }
  Raster* raster = nullptr;
  for (Raster& e : c.rasters)
    if (e.step == step) raster = &e;
  if (!raster) {
    const TextSettings& ks = c.settings;
    RasterKey key{c.text, ks.fontSize, ks.lineSpacing, int(ks.alignment), int(ks.horizontalOverflow),
                  int(ks.verticalOverflow), ks.minSize, ks.maxSize, ks.bestFit, ks.richText, c.bold,
                  c.rect.x, c.rect.y, c.generation, step};
    Raster made;
    if (std::shared_ptr<SharedRaster> shared = Rasters().Find(key)) {
      made.step = step;
      made.plain = shared->plain;
      made.fixed = shared->fixed;
      made.bounds = shared->bounds;
      made.pxW = shared->pxW;
      made.pxH = shared->pxH;
      made.pixels = shared->pixels;
      made.shared = std::move(shared);
    } else {
      made = Rasterise(L, step);
      made.shared = std::make_shared<SharedRaster>(
          SharedRaster{made.plain, made.fixed, made.bounds, made.pxW, made.pxH, made.pixels, 0, c.token});
      Rasters().Add(key, made.shared);
    }
    // Make room: the least recently drawn go first, while over the count or the pixel budget.
    long held = 0;
    for (const Raster& e : c.rasters) held += e.pixels;
    while (!c.rasters.empty() && (c.rasters.size() >= kMaxRasters || held > kRasterBudget)) {
      auto oldest = std::min_element(c.rasters.begin(), c.rasters.end(),
                                     [](const Raster& a, const Raster& b) { return a.used < b.used; });
      held -= oldest->pixels;
      c.rasters.erase(oldest);
    }
    c.rasters.push_back(std::move(made));
    raster = &c.rasters.back();
  }
  raster->used = ++c.uses;
  const Raster& R = *raster;
  if (!R.plain && !R.fixed) return;
  Rect r = rt->rect();
  Vec2 p0{r.x + R.bounds.x, r.yMax() - (R.bounds.y + R.pxH)};
  Vec2 p1{r.x + R.bounds.x + R.pxW, r.yMax() - R.bounds.y};
  if (R.plain) {
    Color col = color_;
    col.a *= ctx.alpha;
    if (col.a > 0) {
      mesh.SetTexture(R.plain.get(), 1);
      mesh.AddQuad(p0, p1, {0, 1}, {1, 0}, col);
    }
  }
  if (R.fixed) {
    Color col = Color::White().WithAlpha(color_.a * ctx.alpha);
    if (col.a > 0) {
      mesh.SetTexture(R.fixed.get(), 1);
      mesh.AddQuad(p0, p1, {0, 1}, {1, 0}, col);
    }
  }
}

}  // namespace zn
