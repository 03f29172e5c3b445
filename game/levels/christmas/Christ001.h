// Christmas level 1: a sliding-block puzzle. Blocks are dragged through the physics engine, so they
// cannot pass through each other, and rest on the grid points of their own grid. The level is won
// when the gift box touches the door while level with it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "game/levels/christmas/ChristBaseLevel.h"

namespace zn {
class Image;
class Rigidbody2D;
}  // namespace zn
class Christ001KlotskiBlock;

class Christ001 : public ChristBaseLevel {
  ZN_COMPONENT(Christ001, ChristBaseLevel)
 public:
  // The level now alive; the door reaches the level through it.
  static inline zn::Ref<Christ001> instance;

  zn::Ref<Christ001KlotskiBlock> giftBox;
  std::vector<zn::Ref<Christ001KlotskiBlock>> _allKlotskiBlocks;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ001>& r);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Refresh() override;
  void OnTipsDialogCloseWithTipsUsed() override { RemoveBlock(); }

  // The tip: the first active block that is not the gift box leaves the board.
  void RemoveBlock();
  // The door's rule, on every physics step it is touched.
  void OnDoorTouched(zn::GameObject* other, zn::Transform* door);
  // The gift box may leave when it is at most this far above or below the door.
  static constexpr float kDoorTolerance = 10;
};

class Christ001KlotskiBlock : public zn::Component,
                              public zn::IBeginDragHandler,
                              public zn::IDragHandler,
                              public zn::IEndDragHandler {
  ZN_COMPONENT(Christ001KlotskiBlock, zn::Component)
 public:
  zn::Ref<zn::Transform> gridTrans;
  bool isLevelCompletion = false;
  float _moveSpeed = 50;
  zn::Vec3 _lastMousePos;
  zn::Vec3 _currentPos;
  zn::Ref<zn::Rigidbody2D> _rigidbody;
  zn::Vec3 _originPos;
  std::vector<zn::Vec2> _gridList;

  // Drag velocity is clamped per axis (world units per second), the block's position on its board
  // (layout units from the board's centre).
  static constexpr float kMaxSpeed = 10;
  static constexpr float kLimitX = 228, kLimitY = 170;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ001KlotskiBlock>& r);
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void OnBeginDrag(zn::PointerEventData& e) override;
  void OnDrag(zn::PointerEventData& e) override;
  void OnEndDrag(zn::PointerEventData& e) override;

  void Return2OriginPos();
  void OnLevelCompletion();
  // Index of the nearest point (the first of equally near ones), or -1 for an empty list.
  static int NearestPoint(const std::vector<zn::Vec2>& points, zn::Vec2 p);

 private:
  void Rest();
};

// The exit. Tells the level about every physics step something touches it.
class Christ001OutDoor : public zn::Component {
  ZN_COMPONENT(Christ001OutDoor, zn::Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
  void OnTriggerStay2D(zn::Collider2D* other) override;
  void OnCollisionStay2D(const zn::Collision2D& c) override;
};

// Keeps an object in the scene (its collider, its place) without drawing its image.
class Christ001ImageHide : public zn::Component {
  ZN_COMPONENT(Christ001ImageHide, zn::Component)
 public:
  zn::Ref<zn::Image> img;
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
};

// Marks a grid in the template (its children are the points); no behaviour in the game.
class Christ001PointGizmo : public zn::Component {
  ZN_COMPONENT(Christ001PointGizmo, zn::Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};
