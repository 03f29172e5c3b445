// Colour and alpha tweens of graphics and canvas groups.
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/tween/TweenData.h"

namespace zn {
namespace {

// Builds property tweens for a graphic's colour and for the alpha of a graphic or canvas group, by
// handing plain read and write functions to the shared property builder. A null target logs a
// warning and gives an empty handle.
TweenValue GetColor(Object* o) { return static_cast<Graphic*>(o)->color(); }
void SetColor(Object* o, const TweenValue& v) { static_cast<Graphic*>(o)->SetColor(v.color()); }
TweenValue GetGroupAlpha(Object* o) { return static_cast<CanvasGroup*>(o)->alpha; }
void SetGroupAlpha(Object* o, const TweenValue& v) { static_cast<CanvasGroup*>(o)->alpha = v.v[0]; }

bool Check(const void* target) {
  if (!target) Debug::LogWarning("tween: a fade needs a target");
  return target != nullptr;
}

}  // namespace

Tween Tweens::Color(Graphic* g, zn::Color to, float duration) {
  if (!Check(g)) return {};
  return detail::MakePropertyTween(g, GetColor, SetColor, to, 4, 0xF, duration);
}

Tween Tweens::Fade(Graphic* g, float alpha, float duration) {
  if (!Check(g)) return {};
  TweenValue to;
  to.v[3] = alpha;
  // Mask 0x8 writes component 3 alone. Apply reads the other three back at every write, so a
  // colour change made during the fade survives.
  return detail::MakePropertyTween(g, GetColor, SetColor, to, 4, 0x8, duration);
}

Tween Tweens::Fade(CanvasGroup* g, float alpha, float duration) {
  if (!Check(g)) return {};
  return detail::MakePropertyTween(g, GetGroupAlpha, SetGroupAlpha, alpha, 1, 0x1, duration);
}

}  // namespace zn
