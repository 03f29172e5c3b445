#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/RenderInternal.h"

namespace zn {

namespace {

std::unordered_set<Sprite::Pixels*>& LivePixels() {
  static auto* s = new std::unordered_set<Sprite::Pixels*>();
  return *s;
}

std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
  static auto* c = new std::unordered_map<std::string, std::shared_ptr<Sprite>>();
  return *c;
}

std::string& Root() {
  static std::string r = std::string(ZN_SOURCE_DIR) + "/resources";
  return r;
}

std::shared_ptr<Sprite> MakeShape(const std::string& id, const std::string& body) {
  ShapeSpec shape;
  std::string error;
  if (!ParseShapeId(body, shape, error)) {
    Debug::LogError("Sprite \"", id, "\": ", error);
    return nullptr;
  }
  auto px = std::make_shared<Sprite::Pixels>();
  bool gradient = shape.name.rfind("gradient", 0) == 0 || shape.name == "rect";
  // A scalable shape is rasterised only at the sizes it is drawn at: a loaded template's shapes
  // that never show cost nothing.
  px->flat = shape.name == "rect";
  if (gradient) px->native = RasteriseShape(shape, 1);
  else px->generate = [shape](float scale) { return RasteriseShape(shape, scale); };
  return std::make_shared<Sprite>(id, shape.width, shape.height, 1.0f, shape.border, px);
}

std::shared_ptr<Sprite> MakeEmoji(const std::string& id, const std::string& text) {
  SDL_Surface* s = text.empty() ? nullptr : EmojiSurface(text);
  if (!s) {
    Debug::LogError("Sprite \"", id, "\": no colour emoji for it");
    return nullptr;
  }
  auto px = std::make_shared<Sprite::Pixels>();
  px->native = SDL_DuplicateSurface(s);
  int w = s->w, h = s->h;
  SDL_Surface* src = px->native;
  // Bitmap emoji: shrink with area averaging; enlarging beyond the bitmap gains nothing.
  px->generate = [src, w, h](float scale) {
    scale = std::min(scale, 1.0f);
    return ResizeSurface(src, std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale))));
  };
  return std::make_shared<Sprite>(id, w, h, 1.0f, Vec4{}, px);
}

std::shared_ptr<Sprite> MakePng(const std::string& id) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> candidates;
  fs::path p(id);
  if (p.is_absolute()) candidates.push_back(p);
  else {
    candidates.push_back(fs::path(Root()) / p);
    if (p.extension() != ".png") candidates.push_back(fs::path(Root()) / (id + ".png"));
  }
  for (auto& c : candidates) {
    if (!fs::is_regular_file(c, ec)) continue;
    SDL_Surface* raw = IMG_Load(c.string().c_str());
    if (!raw) {
      Debug::LogError("Sprite \"", id, "\": ", IMG_GetError());
      return nullptr;
    }
    auto px = std::make_shared<Sprite::Pixels>();
    px->native = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!px->native) return nullptr;
    SDL_SetSurfaceBlendMode(px->native, SDL_BLENDMODE_BLEND);
    return std::make_shared<Sprite>(id, px->native->w, px->native->h, 1.0f, Vec4{}, px);
  }
  Debug::LogError("Sprite \"", id, "\": no such picture under ", Root());
  return nullptr;
}

}  // namespace

namespace {
uint64_t gNextPixelsSerial = 1;
}  // namespace

Sprite::Pixels::Pixels() : serial(gNextPixelsSerial++) { LivePixels().insert(this); }

namespace {
void DropRaster(Sprite::Pixels& px, Sprite::Pixels::Tex& t) {
  if (t.texture) {
    ForgetScaledCopies(t.texture);
    SDL_DestroyTexture(t.texture);
  }
  if (t.surface && t.surface != px.native) {
    ForgetScaledCopies(t.surface);
    SDL_FreeSurface(t.surface);
  }
}
}  // namespace

Sprite::Pixels::~Pixels() {
  LivePixels().erase(this);
  for (auto& t : textures) DropRaster(*this, t);
  if (native) {
    ForgetScaledCopies(native);
    SDL_FreeSurface(native);
  }
}

namespace {
// Textures of one picture per renderer: at most this many (more than the steps there are, so the
// pixels decide), their pixels at most this many times the largest one's.
constexpr int kMaxTextures = 32;
constexpr long kHeldTimesLargest = 4;

bool IsOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 255) { opaque = false; break; }
  }
  SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

SDL_Texture* Sprite::Pixels::Acquire(SDL_Renderer* r, float scale, bool* opaque) {
  Tex* t = AcquireRaster(r, scale, true);
  if (!t) return nullptr;
  if (opaque) *opaque = t->opaque;
  return t->texture;
}

Sprite::Pixels::Tex* Sprite::Pixels::AcquireRaster(SDL_Renderer* r, float scale, bool texture) {
  const int step = generate ? ScaleStep(scale) : 0;
  const uint64_t frame = CurrentDrawFrame();
  auto make = [&]() { return generate ? generate(StepScale(step)) : native; };
  for (auto& t : textures)
    if (t.renderer == r && t.step == step) {
      t.lastFrame = frame;
      // Made for the other kind of drawing: what this one needs is added.
      if (texture && !t.texture) {
        SDL_Surface* s = t.surface ? t.surface : make();
        if (!s) return nullptr;
        t.texture = SDL_CreateTextureFromSurface(r, s);
        if (!t.surface) t.surface = s;
        if (!t.texture) return nullptr;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
      }
      if (!texture && !t.surface && !(t.surface = make())) return nullptr;
      return &t;
    }
  SDL_Surface* s = make();
  if (!s) return nullptr;
  SDL_Texture* tex = nullptr;
  if (texture) {
    tex = SDL_CreateTextureFromSurface(r, s);
    if (!tex) {
      if (s != native) SDL_FreeSurface(s);
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  }
  const bool isOpaque = IsOpaque(s);
  const long pixels = long(s->w) * s->h;
  // A texture holds its own copy of the pixels: ours go unless the renderer blits from them.
  if (texture && s != native) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  // Keep the sizes met lately, within a few times the largest one's pixels: a picture tweened in size
  // back and forth (a pulse, a pop-in replayed) meets the same quarter-octave steps again and again,
  // and their pixels shrink geometrically, so every step of a range fits. Beyond that the one drawn
  // longest ago goes, unless every one was drawn in this frame (one picture shown at many sizes at
  // once would otherwise be made anew in every frame).
  for (;;) {
    int count = 0;
    long held = 0, largest = pixels;
    auto oldest = textures.end();
    for (auto it = textures.begin(); it != textures.end(); ++it) {
      if (it->renderer != r) continue;
      ++count;
      held += it->pixels;
      largest = std::max(largest, it->pixels);
      if (it->lastFrame != frame && (oldest == textures.end() || it->lastFrame < oldest->lastFrame)) oldest = it;
    }
    if ((count < kMaxTextures && held <= kHeldTimesLargest * largest) || oldest == textures.end()) break;
    DropRaster(*this, *oldest);
    textures.erase(oldest);
  }
  textures.push_back({r, step, tex, s, isOpaque, frame, pixels});
  return &textures.back();
}

void Sprite::Pixels::ReleaseFor(SDL_Renderer* r) {
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->renderer == r) {
      DropRaster(*this, *it);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void ReleaseAllTextures(SDL_Renderer* r) {
  for (auto* p : LivePixels()) p->ReleaseFor(r);
  ForgetScaledCopiesFor(r);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& id) {
  if (id.empty()) return nullptr;
  auto& cache = Cache();
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  EnsureMediaLibraries();
  std::shared_ptr<Sprite> s;
  if (id.rfind("shape:", 0) == 0) s = MakeShape(id, id.substr(6));
  else if (id.rfind("emoji:", 0) == 0) s = MakeEmoji(id, id.substr(6));
  else s = MakePng(id);
  if (s) cache[id] = s;
  return s;
}

void Sprite::SetResourceRoot(const std::string& dir) { Root() = dir; }
const std::string& Sprite::resourceRoot() { return Root(); }

void Sprite::TrimCache() {
  auto& cache = Cache();
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second.use_count() == 1) it = cache.erase(it);
    else ++it;
  }
}

}  // namespace zn
