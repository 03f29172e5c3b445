// The level's play area: the band between the question and the bottom bar, drawn for 750x1334
// (y in [-440, 290]). On the frame's root, it places every direct child of the level root that the
// template gave no anchors so that its design position lands at the same place in the band on any
// screen height: on 3:4 (750x1000) the band lands in [-455, 140]; other heights move each point in
// proportion to the height difference, so taller screens spread the band the same way.
//
// Children taller than kStretchHeight stretch between their mapped edges, and their own unanchored
// children keep their share of the height. Objects with anchors (edge presets, "center") stay put.
// It acts on creation, before any level component (which comes after it on the root) records a
// home position; object paths do not change.
#pragma once

#include "engine/core/Component.h"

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

  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;

  // Fraction of the parent's height the anchor of a point drawn at design y takes, so that the
  // point sits at y on the design height and follows the band on any other.
  static float AnchorFor(float designY);
  // Turns one rectangle drawn at its design position into the anchored form described above.
  static void Place(zn::RectTransform& rt);
};
