// Font files, faces per language and the colour emoji font. Paths are fixed with a fallback search,
// so nothing depends on a font configuration service.
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <filesystem>
#include <map>
#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/RenderInternal.h"

namespace zn {

namespace {

std::string FindFont(const std::vector<std::string>& fixed, const std::vector<std::string>& names) {
  std::error_code ec;
  for (auto& p : fixed)
    if (std::filesystem::exists(p, ec)) return p;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!std::filesystem::exists(root, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
      std::string f = it->path().filename().string();
      for (auto& n : names)
        if (f == n) return it->path().string();
    }
  }
  return {};
}

struct FontFiles {
  std::string regular, bold, emoji, latin;
  FontFiles() {
    regular = FindFont({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}, {"NotoSansCJK-Regular.ttc"});
    bold = FindFont({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}, {"NotoSansCJK-Bold.ttc"});
    emoji = FindFont({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}, {"NotoColorEmoji.ttf"});
    if (regular.empty()) {
      latin = FindFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, {"DejaVuSans.ttf", "LiberationSans-Regular.ttf"});
      Debug::LogError("Text: the CJK font was not found; ", latin.empty() ? "text will not be drawn" : "using " + latin);
    }
    if (emoji.empty()) Debug::LogWarning("Text: the colour emoji font was not found; emoji will not be drawn");
  }
};

const FontFiles& Files() {
  static FontFiles f;
  return f;
}

// Face index in the CJK collection: 0 Japanese, 2 Simplified Chinese.
long FaceIndexFor(const std::string& lang) { return lang == "ja" ? 0 : 2; }

#ifdef __EMSCRIPTEN__
// The browser build ships the faces cut down to the characters the game's texts use, one file per
// face (web/subset-fonts.py): the Latin languages' in the first download, Chinese and Japanese
// fetched when the language is chosen (the page fetches the starting language's before the game
// starts; a later choice waits here for its files).
EM_JS(void, zn_fetch_fonts, (const char* group), { Module.znFetchFonts(UTF8ToString(group)); });

std::string FaceGroup(const std::string& lang) { return lang == "cn" || lang == "ja" ? lang : "latin"; }

std::string WebFacePath(const std::string& lang, bool bold) {
  std::string group = FaceGroup(lang);
  std::string path = "/fonts/" + group + (bold ? "-Bold.otf" : "-Regular.otf");
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) zn_fetch_fonts(group.c_str());
  if (!std::filesystem::exists(path, ec)) path = std::string("/fonts/latin") + (bold ? "-Bold.otf" : "-Regular.otf");
  return path;
}
#endif

}  // namespace

bool EnsureMediaLibraries() {
  static bool ok = [] {
    bool good = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Debug::LogError("Text: font library failed to start: ", TTF_GetError());
      good = false;
    }
    return good;
  }();
  return ok;
}

TTF_Font* TextFace(const std::string& lang, int px) {
  return TextFaceStyled(lang, px, false);
}

TTF_Font* TextFaceStyled(const std::string& lang, int px, bool bold) {
  if (!EnsureMediaLibraries()) return nullptr;
  px = std::clamp(px, 1, 1024);
#ifdef __EMSCRIPTEN__
  struct WebFace {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  static auto& faces = *new std::map<std::pair<std::string, bool>, WebFace>();
  auto [at, opened] = faces.try_emplace(std::make_pair(FaceGroup(lang), bold));
  WebFace& web = at->second;
  if (opened) {
    std::string file = WebFacePath(lang, bold);
    web.font = TTF_OpenFont(file.c_str(), px);
    web.size = px;
    if (!web.font) Debug::LogError("Text: cannot open ", file, ": ", TTF_GetError());
    else {
      TTF_SetFontKerning(web.font, 0);
      TTF_SetFontHinting(web.font, TTF_HINTING_LIGHT);
    }
  }
  if (web.font && web.size != px && TTF_SetFontSize(web.font, px) == 0) web.size = px;
  return web.font;
#endif
  const FontFiles& f = Files();
  const std::string& path = f.regular.empty() ? f.latin : (bold && !f.bold.empty() ? f.bold : f.regular);
  if (path.empty()) return nullptr;
  long index = f.regular.empty() ? 0 : FaceIndexFor(lang);
  // One face per file, weight and language, opened on first use and resized per use: every open of
  // the large CJK collections costs megabytes, and texts come in many sizes.
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  // Keyed by which file (the path follows from it) and face index: a lookup per text copies nothing.
  const int file = &path == &f.bold ? 1 : 0;
  static auto& cache = *new std::map<std::pair<int, long>, Face>();
  auto [it, fresh] = cache.try_emplace(std::make_pair(file, index));
  Face& face = it->second;
  if (fresh) {
    face.font = TTF_OpenFontIndex(path.c_str(), px, index);
    face.size = px;
    if (!face.font) {
      static bool logged = false;
      if (!logged) Debug::LogError("Text: cannot open ", path, ": ", TTF_GetError());
      logged = true;
    } else {
      TTF_SetFontKerning(face.font, 0);  // layout sums single advances; the raster must agree
      TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    }
  }
  if (face.font && face.size != px && TTF_SetFontSize(face.font, px) == 0) face.size = px;
  return face.font;
}

TTF_Font* EmojiFont() {
  static TTF_Font* font = [] () -> TTF_Font* {
#ifdef __EMSCRIPTEN__
    const std::string path = "/fonts/emoji.ttf";  // cut down to the emoji the game shows
#else
    const std::string& path = Files().emoji;
#endif
    if (!EnsureMediaLibraries() || path.empty()) return nullptr;
    TTF_Font* f = TTF_OpenFont(path.c_str(), kEmojiNativeSize);
    if (!f) Debug::LogWarning("Text: cannot open the emoji font: ", TTF_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
  }();
  return font;
}

namespace {
uint64_t gPicturesDecoded = 0;

std::unordered_map<std::string, SDL_Surface*>& EmojiCache() {
  static auto& cache = *new std::unordered_map<std::string, SDL_Surface*>();
  return cache;
}
}  // namespace

uint64_t PicturesDecoded() { return gPicturesDecoded; }
void CountPictureDecoded() { ++gPicturesDecoded; }

bool EmojiSize(const std::string& utf8, int& w, int& h) {
  auto& cache = EmojiCache();
  if (auto it = cache.find(utf8); it != cache.end()) {
    if (!it->second) return false;
    w = it->second->w;
    h = it->second->h;
    return true;
  }
  TTF_Font* f = EmojiFont();
  // The rendered surface is exactly the measured size.
  return f && !utf8.empty() && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 && w > 0 && h > 0;
}

SDL_Surface* EmojiSurface(const std::string& utf8) {
  auto& cache = EmojiCache();
  if (auto it = cache.find(utf8); it != cache.end()) return it->second;
  SDL_Surface* s = nullptr;
  CountPictureDecoded();
  if (TTF_Font* f = EmojiFont()) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (raw) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  cache[utf8] = s;
  return s;
}

}  // namespace zn
