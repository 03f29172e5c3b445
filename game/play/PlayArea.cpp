#include "game/play/PlayArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(PlayArea)

namespace {
// The anchor's reference point on the design height, computed as the layout computes it, so that an
// object sits exactly at its design y there.
float DesignReference(float f) { return -0.5f * PlayArea::kDesignHeight + PlayArea::kDesignHeight * f; }
}  // namespace

float PlayArea::AnchorFor(float y) {
  // Position on the short screen, then the fraction that moves y there linearly with the height.
  const float scale = (kShortTop - kShortBottom) / (kBandTop - kBandBottom);
  const float onShort = kShortBottom + scale * (y - kBandBottom);
  return 0.5f + (y - onShort) / (kDesignHeight - kShortHeight);
}

void PlayArea::Place(RectTransform& rt) {
  const float h = rt.sizeDelta.y;
  const float py = rt.anchoredPosition().y;  // the pivot's design y (the centre anchor refers to 0)
  const Vec2 pos = rt.anchoredPosition();
  if (h <= kStretchHeight) {
    const float f = AnchorFor(py);
    rt.SetAnchors({rt.anchorMin.x, f}, {rt.anchorMax.x, f});
    rt.SetAnchoredPosition({pos.x, py - DesignReference(f)});
    rt.anchorsGiven = true;
    return;
  }
  const float bottom = py - rt.pivot.y * h, top = bottom + h;
  const float fb = AnchorFor(bottom), ft = AnchorFor(top);
  rt.SetAnchors({rt.anchorMin.x, fb}, {rt.anchorMax.x, ft});
  rt.sizeDelta.y = h - (ft - fb) * kDesignHeight;
  const float ref = fb + (ft - fb) * rt.pivot.y;
  rt.SetAnchoredPosition({pos.x, py - DesignReference(ref)});
  // Children keep their share of the stretched height.
  rt.anchorsGiven = true;  // placed once: a live copy of the level keeps these anchors
  GameObject* g = rt.gameObject();
  for (int i = 0; i < g->childCount(); ++i) {
    RectTransform* c = g->GetChild(i)->rectTransform();
    if (!c || c->anchorsGiven) continue;
    const Vec2 cp = c->anchoredPosition();
    // The centre anchor refers to the middle of the parent; its share of the height from the bottom.
    const float share = 0.5f + cp.y / h;
    c->SetAnchors({c->anchorMin.x, share}, {c->anchorMax.x, share});
    c->SetAnchoredPosition({cp.x, 0});
    c->anchorsGiven = true;
  }
}

void PlayArea::Awake() {
  GameObject* root = gameObject();
  for (int i = 0; i < root->childCount(); ++i) {
    RectTransform* rt = root->GetChild(i)->rectTransform();
    if (rt && !rt->anchorsGiven) Place(*rt);
  }
}
