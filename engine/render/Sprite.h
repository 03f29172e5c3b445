// A picture: a PNG file, a colour emoji ("emoji:🐔") or an engine-drawn shape ("shape:circle").
// Created through Sprite::Load (cached); its pixels become a texture when first drawn.
// Shape ids: "shape:NAME[:PARAM]" with NAME one of rect, roundrect[:radius] (nine-sliced panel),
// circle, ring[:thickness 0..1], star[:points], tick, cross, line, arrow, triangle,
// gradient-v / gradient-h [:#TOP_OR_LEFT:#BOTTOM_OR_RIGHT]. Shapes and emoji are white (or their own
// colours) and are re-rasterised at the size they are drawn, so they stay sharp at any scale.
// PNG ids are paths relative to the resource root ("Textures/bg" or "Textures/bg.png") or absolute.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace zn {

class Sprite {
 public:
  // Looks up (and caches) a sprite by id; null when it cannot be made.
  static std::shared_ptr<Sprite> Load(const std::string& id);
  // Where PNG ids are looked up (default: <source dir>/resources).
  static void SetResourceRoot(const std::string& dir);
  static const std::string& resourceRoot();
  // Drops cached sprites that nothing holds any more (textures go with them).
  static void TrimCache();

  const std::string& id() const { return id_; }
  // Size in pixels; native size in layout units is pixels / pixelsPerUnit.
  int width() const { return width_; }
  int height() const { return height_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 nativeSize() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }
  // Nine-slice borders in pixels (left, bottom, right, top); zero when not sliced.
  Vec4 border() const { return border_; }

  // Renderer-owned data (surface, texture), opaque to game code.
  struct Pixels;
  Pixels* pixels() const { return pixels_.get(); }

  Sprite(std::string id, int w, int h, float ppu, Vec4 border, std::shared_ptr<Pixels> px)
      : id_(std::move(id)), width_(w), height_(h), pixelsPerUnit_(ppu), border_(border), pixels_(std::move(px)) {}

 private:
  std::string id_;
  int width_ = 0, height_ = 0;
  float pixelsPerUnit_ = 1;
  Vec4 border_{};
  std::shared_ptr<Pixels> pixels_;
};

}  // namespace zn
