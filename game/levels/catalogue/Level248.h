// Level 248: a claw machine that grabs the figure by its head. Pin the head to the body first, or the
// head comes up alone.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMoveEventTrigger;

class Level248 : public LevelBasePage {
  ZN_COMPONENT(Level248, LevelBasePage)
 public:
  // XMove is the one state that sweeps and accepts a tap; a win or an error stays in Up until
  // Refresh.
  enum class TongsState { XMove = 0, Down = 1, Up = 2 };
  // Show follows a drop off the head, and Rely lasts until Refresh. Lift treats Hide and Show
  // alike, as unpinned.
  enum class NeedleState { Hide = 0, Show = 1, Rely = 2 };
  // Passed from Lift to ClawUp; None means that the head was out of reach.
  enum class UpState { None = 0, Error = 1, Win = 2 };

  zn::Ref<zn::RectTransform> tongsGroup;
  zn::Ref<zn::RectTransform> line;
  zn::Ref<zn::RectTransform> tongs;
  zn::Ref<DragMoveEventTrigger> needle;
  zn::Ref<DragMoveEventTrigger> head;
  zn::Ref<DragMoveEventTrigger> body;
  zn::Ref<zn::Button> tongsBtn;
  zn::Ref<zn::Image> _needleImg;
  // Saved by Start, before the claw moves, as the rest position that Lift and Refresh go back to.
  zn::Vec3 _tongsOriginPos;
  zn::Vec2 _lineOriginSize;
  int _needleIndex = 0;
  TongsState _tongsState = TongsState::XMove;
  bool _isTongsLeftMove = false;
  float _tongXMoveSpeed = 75;
  float _tongXMoveBound = 250;
  float _tongDownDuration = 0.5f;
  // Shared by the drop of the tongs, the growth of the line and the rise of a caught head, which
  // must match.
  float _tongDownDistance = 280;
  float _tongGrapXOffset = 25;
  NeedleState _needleState = NeedleState::Hide;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void Drop();

 private:
  void Lift();
  void ClawUp(UpState outcome);
  void SetRopeHeight(float h);
};

ZN_ENUM_NAMES(Level248::TongsState, "XMove, Down, Up")
ZN_ENUM_NAMES(Level248::NeedleState, "Hide, Show, Rely")
