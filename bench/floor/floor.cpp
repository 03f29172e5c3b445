// The floor the game's start-up is measured against: only what any SDL game of this kind must do
// for its first frame as a picture. An offscreen frame (a surface) with the software renderer, the
// CJK text face and the colour emoji font opened, the configuration files read and parsed, one frame
// drawn and written as a PNG with the game's own settings (zlib level 1, one filter).
// With --window SECONDS it draws that frame in a desktop window instead (the renderer the game's
// window asks for) and stays up that long: the floor of a window's memory.
// Usage: zn_startup_floor RESOURCE_DIR [OUT.png | --window SECONDS]
#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WritePng(const char* path, SDL_Surface* s) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(s->w), png_uint_32(s->h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_bgr(png);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < s->h; ++y) png_write_row(png, static_cast<png_bytep>(s->pixels) + y * s->pitch);
    png_write_end(png, nullptr);
    ok = true;
  }
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: zn_startup_floor RESOURCE_DIR\n");
    return 2;
  }
  const std::string root = argv[1];
  const bool windowed = argc > 3 && std::string(argv[2]) == "--window";
  if (TTF_Init() != 0) return 1;
  SDL_Window* window = nullptr;
  SDL_Surface* frame = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (windowed) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  } else {
    frame = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_BGRA32);
    renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
  }
  if (!renderer) return 1;
  TTF_Font* text = TTF_OpenFontIndex("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 36, 2);
  TTF_Font* emoji = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
  if (!text || !emoji) return 1;
  nlohmann::json questions = nlohmann::json::parse(ReadAll(root + "/Config/en/QuestionConfig.json"), nullptr, false);
  std::string texts = ReadAll(root + "/Config/TextConfig.csv");
  if (questions.is_discarded() || texts.empty()) return 1;

  SDL_SetRenderDrawColor(renderer, 250, 246, 238, 255);
  SDL_RenderClear(renderer);
  SDL_Surface* line = TTF_RenderUTF8_Blended(text, "Level 1", SDL_Color{60, 52, 72, 255});
  SDL_Surface* icon = TTF_RenderUTF8_Blended(emoji, "\xF0\x9F\x90\x94", SDL_Color{255, 255, 255, 255});
  for (SDL_Surface* s : {line, icon}) {
    if (!s) return 1;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_Rect dst{100, 100 + (s == icon ? 80 : 0), s->w, s->h};
    SDL_RenderCopy(renderer, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
  SDL_RenderPresent(renderer);
  if (windowed) {
    Uint32 until = SDL_GetTicks() + Uint32(std::atoi(argv[3]) * 1000);
    SDL_Event e;
    while (SDL_GetTicks() < until)
      if (SDL_WaitEventTimeout(&e, 100) && e.type == SDL_QUIT) break;
  } else if (argc > 2 && !WritePng(argv[2], frame)) {
    return 1;
  }
  TTF_CloseFont(emoji);
  TTF_CloseFont(text);
  SDL_DestroyRenderer(renderer);
  if (frame) SDL_FreeSurface(frame);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
