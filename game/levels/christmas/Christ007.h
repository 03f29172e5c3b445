// Christmas level 7: candy shooter. A snowball turns above the launcher; every shot sticks a candy
// in it, and a candy that touches one already stuck ends the attempt. Nine candies win.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "game/levels/christmas/ChristBaseLevel.h"

namespace zn {
// Only the names are needed here, because the classes below hold these types through Ref handles;
// code that uses their members must include the full headers.
class Button;
class Rigidbody2D;
class Text;
}  // namespace zn

class Christ007Candy : public zn::Component {
  ZN_COMPONENT(Christ007Candy, zn::Component)
 public:
  enum class State { Idle = 0, Moving = 1, Rotate = 2 };

  State state = State::Idle;
  zn::Ref<zn::Rigidbody2D> rigibody;
  zn::Ref<zn::RectTransform> rectTransform;
  // Both callbacks are empty until someone assigns them, so test them before a call: calling an
  // empty std::function throws std::bad_function_call. Through them the candy can report to its
  // owner without holding a reference to the level.
  std::function<void(Christ007Candy*)> onClick;
  std::function<void()> onCollisionEnter;

  void Fields(zn::FieldVisitor& v) override;
  // The candy overrides no per-frame Update and returns 0 here; the level returns kUpdate and
  // overrides Update.
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnCollisionEnter2D(const zn::Collision2D&) override;
  float halfHight() const;
};

class Christ007Snowball : public zn::Component {
  ZN_COMPONENT(Christ007Snowball, zn::Component)
 public:
  zn::Ref<zn::RectTransform> rectTransform;
  zn::Vec2 _originSize;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void Start() override;
  float radius() const;
};

class Christ007 : public ChristBaseLevel {
  ZN_COMPONENT(Christ007, ChristBaseLevel)
 public:
  // _leftCandy starts from this constant, so a change here also changes the starting count.
  static constexpr int kCandies = 9;
  static constexpr float kGrowth = 1.2f;

  zn::Ref<Christ007Candy> candyTemplate;
  zn::Ref<zn::GameObject> snowmanTemplate;
  zn::Ref<Christ007Snowball> snowball;
  zn::Ref<zn::Text> leftcandyText;
  zn::Ref<zn::Button> moveCandyBtn;
  std::vector<zn::Ref<Christ007Candy>> _candies;
  std::vector<zn::Ref<Christ007Candy>> _rotateCandies;
  zn::Ref<zn::GameObject> _snowman;
  int _leftCandy = kCandies;
  int _leftBigger = 5;
  // The unit z axis: a turn about it stays in the x-y plane, so a flat picture keeps facing the
  // viewer.
  zn::Vec3 _rotateAxis{0, 0, 1};
  float _rotateAngle = 150;
  float _rotateAngleCut = 10;
  float _candyBallOffset = 20;
  float _candyMoveDuration = 0.1f;
  bool _isDead = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void OnTipsDialogCloseWithTipsUsed() override;

  // The waiting candy (the last one made), or null.
  Christ007Candy* waitingCandy() const;

 private:
  void CreateCandy();
  void Shoot(Christ007Candy* candy);
  void OnHit();
  void ShowLeft();
  void Enlarge();
};
