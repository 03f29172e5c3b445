// The level's play area: the band between the question and the bottom bar, drawn for 750x1334
// (y in [-440, 290]). On the frame's root, it places every direct child of the level root that the
// template gave no anchors so that its design position lands at the same place in the band on any
// screen height: on 3:4 (750x1000) the band lands in [-455, 140]; other heights move each point in
// proportion to the height difference, so taller screens spread the band the same way.
//
// Children taller than kStretchHeight stretch between their mapped edges, and their own unanchored
// children keep their share of the height. Objects with anchors (edge presets, "center") stay put.
// Placed objects keep the centre anchor, so their anchored positions compare with each other as
// local positions do. It acts on creation, before any level component (which comes after it on the
// root) records a home position; object paths do not change. When the screen height changes later,
// every placed object moves by the change of its mapping (a dragged picture keeps its offset).
//
// With `fit`, for levels whose pictures must keep their distances (mini-games), nothing is spread:
// on a screen shorter than the design the whole band shrinks evenly, positions and sizes alike, into
// the band's place there; on taller screens it stays as drawn. It is placed once, on creation: a
// later change of the screen height (a desktop window resized) leaves it where it is.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {
class RectTransform;
}

class PlayArea : public zn::Component {
  ZN_COMPONENT(PlayArea, zn::Component)
 public:
  static constexpr float kDesignHeight = 1334;
  static constexpr float kBandBottom = -440, kBandTop = 290;
  // Where the band lands on the short reference screen (750x1000).
  static constexpr float kShortHeight = 1000;
  static constexpr float kShortBottom = -455, kShortTop = 140;
  static constexpr float kStretchHeight = 300;

  // Shrink the band evenly instead of spreading it (set on the template).
  bool fit = false;

  uint8_t UpdateMask() const override { return kLateUpdate; }
  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;

  // Where a point drawn at design y lands on a screen `height` layout units high.
  static float MapY(float designY, float height);
  // The even shrink of a fitted band on a screen `height` high (1 from the design height up).
  static float FitScale(float height);

 private:
  struct Placed {
    zn::Ref<zn::RectTransform> rect;
    float designY = 0;       // the pivot's design y
    float designHeight = 0;  // a stretched picture's design height, else 0
    std::vector<std::pair<zn::Ref<zn::RectTransform>, float>> kids;  // a stretched picture's children, design y
    zn::Vec2 designPos;      // a fitted object's design position and scale
    zn::Vec3 designScale;
  };
  void Fit(Placed& p, float height);
  void Apply(Placed& p, float fromHeight, float toHeight);
  float Height() const;
  std::vector<Placed> placed_;
  float height_ = kDesignHeight;
};
