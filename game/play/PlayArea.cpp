#include "game/play/PlayArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(PlayArea)

float PlayArea::MapY(float y, float height) {
  // Position on the short screen, then a line through the design and short positions.
  const float scale = (kShortTop - kShortBottom) / (kBandTop - kBandBottom);
  const float onShort = kShortBottom + scale * (y - kBandBottom);
  return y + (y - onShort) * (height - kDesignHeight) / (kDesignHeight - kShortHeight);
}

float PlayArea::FitScale(float height) {
  if (height >= kDesignHeight) return 1;
  return (MapY(kBandTop, height) - MapY(kBandBottom, height)) / (kBandTop - kBandBottom);
}

void PlayArea::Fields(FieldVisitor& v) { v("fit", fit); }

void PlayArea::Fit(Placed& p, float height) {
  RectTransform* rt = p.rect.get();
  if (!rt) return;
  const float s = FitScale(height);
  const float centre = (kBandTop + kBandBottom) / 2;
  const float placedCentre = s < 1 ? (MapY(kBandTop, height) + MapY(kBandBottom, height)) / 2 : centre;
  rt->SetAnchoredPosition({p.designPos.x * s, placedCentre + (p.designPos.y - centre) * s});
  rt->SetLocalScale({p.designScale.x * s, p.designScale.y * s, p.designScale.z});
}

float PlayArea::Height() const {
  RectTransform* rt = rectTransform();
  float h = rt ? rt->rect().height : 0;
  return h > 0 ? h : kDesignHeight;
}

void PlayArea::Apply(Placed& p, float from, float to) {
  RectTransform* rt = p.rect.get();
  if (!rt) return;
  Vec2 pos = rt->anchoredPosition();
  if (p.designHeight <= 0) {
    rt->SetAnchoredPosition({pos.x, pos.y + MapY(p.designY, to) - MapY(p.designY, from)});
    return;
  }
  auto span = [&](float height, float& bottom, float& top) {
    const float b = p.designY - rt->pivot.y * p.designHeight;
    bottom = MapY(b, height);
    top = MapY(b + p.designHeight, height);
  };
  float b0, t0, b1, t1;
  span(from, b0, t0);
  span(to, b1, t1);
  const float pivot0 = b0 + (t0 - b0) * rt->pivot.y, pivot1 = b1 + (t1 - b1) * rt->pivot.y;
  rt->SetAnchoredPosition({pos.x, pos.y + pivot1 - pivot0});
  rt->sizeDelta.y = t1 - b1;
  // Children keep their share of the stretched height.
  for (auto& [kid, y] : p.kids)
    if (RectTransform* c = kid.get()) {
      Vec2 cp = c->anchoredPosition();
      c->SetAnchoredPosition({cp.x, cp.y + y * ((t1 - b1) - (t0 - b0)) / p.designHeight});
    }
}

void PlayArea::Awake() {
  GameObject* root = gameObject();
  height_ = Height();
  for (int i = 0; i < root->childCount(); ++i) {
    RectTransform* rt = root->GetChild(i)->rectTransform();
    if (!rt || rt->anchorsGiven) continue;
    Placed p;
    p.rect = Ref<RectTransform>(rt);
    p.designY = rt->anchoredPosition().y;
    if (fit) {
      p.designPos = rt->anchoredPosition();
      p.designScale = rt->localScale();
      Fit(p, height_);
      rt->anchorsGiven = true;
      placed_.push_back(std::move(p));
      continue;
    }
    if (rt->sizeDelta.y > kStretchHeight) {
      p.designHeight = rt->sizeDelta.y;
      GameObject* g = rt->gameObject();
      for (int k = 0; k < g->childCount(); ++k)
        if (RectTransform* c = g->GetChild(k)->rectTransform(); c && !c->anchorsGiven)
          p.kids.emplace_back(Ref<RectTransform>(c), c->anchoredPosition().y);
    }
    // The design positions are the positions on the design height; from there to this screen.
    Apply(p, kDesignHeight, height_);
    rt->anchorsGiven = true;  // placed once: a live copy of the level keeps these positions
    placed_.push_back(std::move(p));
  }
}

void PlayArea::LateUpdate() {
  const float h = Height();
  if (h == height_) return;
  // A fitted game took world positions (grid points, homes) from its first placement: moving it
  // now would strand them, so it stays as placed until the next level is made.
  if (!fit)
    for (auto& p : placed_) Apply(p, height_, h);
  height_ = h;
}
