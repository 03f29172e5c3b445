// Font files, faces per language and the colour emoji font. Paths are fixed with a fallback search,
// so nothing depends on a font configuration service.
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#endif

#include <climits>

#include <filesystem>
#include <map>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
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

// Font files are mapped once and read from memory: the font library reads a face in many small
// pieces, and from a file each piece is a seek and a read of its own (thousands at start-up).
TTF_Font* OpenFontFile(const std::string& path, int px, long index) {
#ifdef __EMSCRIPTEN__
  return TTF_OpenFontIndex(path.c_str(), px, index);  // the page's files are in memory already
#else
  struct Mapped {
    const void* data = nullptr;
    size_t size = 0;
  };
  static auto& maps = *new std::map<std::string, Mapped>();
  auto it = maps.find(path);
  if (it == maps.end()) {
    Mapped m;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {
      void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) m = {p, size_t(st.st_size)};
    }
    if (fd >= 0) ::close(fd);
    // Not mappable: read as a file, as before.
    if (!m.data) return TTF_OpenFontIndex(path.c_str(), px, index);
    it = maps.emplace(path, m).first;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(it->second.data, int(it->second.size));
  return rw ? TTF_OpenFontIndexRW(rw, 1, px, index) : nullptr;
#endif
}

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
    face.font = OpenFontFile(path, px, index);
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
    TTF_Font* f = OpenFontFile(path, kEmojiNativeSize, 0);
    if (!f) Debug::LogWarning("Text: cannot open the emoji font: ", TTF_GetError());
    else TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return f;
  }();
  return font;
}

namespace {
uint64_t gPicturesDecoded = 0;

#ifndef __EMSCRIPTEN__
// A single emoji code point (optionally with the emoji presentation selector) is one glyph of the
// colour font: its bitmap is read with the font library directly, measured without decoding it and
// decoded once when drawn. Through the text library a measure and a render each decode the glyph's
// picture. Where the glyph fills the line box exactly (every bitmap glyph of the usual colour emoji
// font), the text library's rendering of it is that bitmap copied as it is, so the pixels are the
// same. Sequences (flags, joined emoji, keycaps) and anything else go through the text library.
class DirectEmoji {
 public:
  static DirectEmoji& Get() {
    static DirectEmoji* d = new DirectEmoji();
    return *d;
  }
  // The glyph for a lone code point, or 0 when the cluster is not one (or the font is not usable).
  FT_UInt GlyphFor(const std::string& utf8) {
    if (!face_) return 0;
    std::u32string cps = DecodeUtf8(utf8);
    if (cps.size() == 2 && cps[1] == U'\uFE0F') cps.pop_back();
    if (cps.size() != 1 || cps[0] < 0x80) return 0;
    return FT_Get_Char_Index(face_, FT_ULong(cps[0]));
  }
  // Size of the glyph's bitmap when it fills the line box as the text library would place it.
  bool Size(FT_UInt glyph, int& w, int& h) {
    if (!glyph || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) != 0) return false;
    return Fits(w, h);
  }
  SDL_Surface* Render(FT_UInt glyph) {
    int w = 0, h = 0;
    if (!glyph || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0 || !Fits(w, h)) return nullptr;
    const FT_Bitmap& b = face_->glyph->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_BGRA || !b.buffer) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // The colour font's pixels are B, G, R, A bytes: ARGB8888 words on this (little-endian) machine.
    for (int y = 0; y < h; ++y) {
      auto* dst = static_cast<Uint8*>(s->pixels) + y * s->pitch;
      const unsigned char* src = b.buffer + y * b.pitch;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
      std::memcpy(dst, src, size_t(w) * 4);
#else
      for (int x = 0; x < w; ++x) {
        const unsigned char* p = src + x * 4;
        reinterpret_cast<Uint32*>(dst)[x] = Uint32(p[3]) << 24 | Uint32(p[2]) << 16 | Uint32(p[1]) << 8 | p[0];
      }
#endif
    }
    return s;
  }

 private:
  DirectEmoji() {
    TTF_Font* ttf = EmojiFont();
    const std::string& path = Files().emoji;
    if (!ttf || path.empty() || FT_Init_FreeType(&library_) != 0) return;
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
      face_ = nullptr;
      return;
    }
    // Only a font of bitmaps at the size the text library opens it at, with its line box.
    if (FT_HAS_FIXED_SIZES(face_) == 0 || FT_IS_SCALABLE(face_) || !FT_HAS_COLOR(face_) || FT_Select_Size(face_, 0) != 0 ||
        face_->size->metrics.x_ppem != kEmojiNativeSize) {
      FT_Done_Face(face_);
      face_ = nullptr;
      return;
    }
    ascent_ = TTF_FontAscent(ttf);
    height_ = TTF_FontHeight(ttf);
  }
  bool Fits(int& w, int& h) const {
    const FT_GlyphSlot g = face_->glyph;
    const int width = int(g->bitmap.width), rows = int(g->bitmap.rows);
    if (g->format != FT_GLYPH_FORMAT_BITMAP || g->bitmap_left != 0 || g->bitmap_top != ascent_ || rows != height_ ||
        width <= 0 || FT_Pos(width) * 64 != g->advance.x)
      return false;
    w = width;
    h = rows;
    return true;
  }
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int ascent_ = 0, height_ = 0;
};
#endif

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
  if (!f || utf8.empty()) return false;
#ifndef __EMSCRIPTEN__
  DirectEmoji& direct = DirectEmoji::Get();
  if (FT_UInt glyph = direct.GlyphFor(utf8); glyph && direct.Size(glyph, w, h)) return true;
#endif
  // The rendered surface is exactly the measured size.
  return TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 && w > 0 && h > 0;
}

SDL_Surface* EmojiSurface(const std::string& utf8) {
  auto& cache = EmojiCache();
  if (auto it = cache.find(utf8); it != cache.end()) return it->second;
  SDL_Surface* s = nullptr;
  CountPictureDecoded();
#ifndef __EMSCRIPTEN__
  if (EmojiFont()) {
    DirectEmoji& direct = DirectEmoji::Get();
    if (FT_UInt glyph = direct.GlyphFor(utf8)) s = direct.Render(glyph);
  }
#endif
  if (TTF_Font* f = s ? nullptr : EmojiFont()) {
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
