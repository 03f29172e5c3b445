// A picture's pointer notifications as argument-free callbacks, plus drag positions in world space and
// swipe directions. A click here has no time limit: any release that was neither a drag nor a long
// press. Subclasses make the picture draggable, flip it, drive it or let it bob.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/interaction/CallbackSlot.h"

enum class SwipeDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
ZN_ENUM_NAMES(SwipeDirection, "None, Up, Down, Left, Right")

class EventCallBack : public zn::Component,
                      public zn::IPointerDownHandler,
                      public zn::IPointerUpHandler,
                      public zn::IPointerClickHandler,
                      public zn::IBeginDragHandler,
                      public zn::IDragHandler,
                      public zn::IEndDragHandler {
  ZN_COMPONENT(EventCallBack, zn::Component)
 public:
  float _currentPressTime = 0;
  CallbackSlot<> onDragEnd;
  CallbackSlot<> onClick;
  CallbackSlot<zn::Vec3> onDragDraging;
  CallbackSlot<zn::Vec3> onDragDragingWithOutOffset;
  CallbackSlot<> onDragBegin;
  CallbackSlot<> onPointerDown;
  CallbackSlot<zn::PointerEventData&> OnPointDown;
  CallbackSlot<> onPointerUp;
  CallbackSlot<> onLongPress;
  CallbackSlot<SwipeDirection> onSwipe;
  CallbackSlot<SwipeDirection> onSwipeRepeat;
  float swipeDistance = 10;
  SwipeDirection _swipeDirection = SwipeDirection::None;
  zn::Vec2 lastDragPos;
  zn::Vec3 offsetDragPos;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }

  bool isPressing() const { return isPressing_; }
  bool isLongPress() const { return isLongPress_; }
  bool isDraging() const { return isDraging_; }
  float needPressTime() const { return needPressTime_; }
  void SetNeedPressTime(float s) { needPressTime_ = s; }

  static SwipeDirection GetSwipeDirection(zn::Vec2 v);

  void Awake() override {}
  void Update() override;

  void OnPointerDown(zn::PointerEventData& e) final;
  void OnPointerUp(zn::PointerEventData& e) final;
  void OnPointerClick(zn::PointerEventData& e) final;
  void OnBeginDrag(zn::PointerEventData& e) final;
  void OnDrag(zn::PointerEventData& e) final;
  void OnEndDrag(zn::PointerEventData& e) final;

 protected:
  // The long-press step of the per-frame entry (subclasses that replace Update may call it).
  void LongPressStep();

  bool isPressing_ = false;
  bool isLongPress_ = false;
  bool isDraging_ = false;
  float needPressTime_ = 2;
};

// Follows the finger inside a reference rectangle inset by offsetX / offsetY.
class DragMove : public EventCallBack {
  ZN_COMPONENT(DragMove, EventCallBack)
 public:
  float offsetX = 0;
  float offsetY = 0;
  zn::Ref<zn::RectTransform> mRefRect;
  bool enabelDrag = true;
  zn::Vec3 _originPos;
  zn::Ref<zn::RectTransform> _rectTransform;
  CallbackSlot<> onDrag;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<DragMove>& r);
  void Awake() override;
  void Start() override;

  zn::RectTransform* rectTransform();
  zn::Vec3 GetOriginPos() const { return _originPos; }
  void RefreshOriginPos();
  void Return2OriginPos();
  zn::Tween Return2OriginPos(float duration);
  void SetEnabelDrag(bool on) { enabelDrag = on; }
  static zn::Vec3 RangeVector(zn::Vec3 v, float x, float y, float w, float h);

 protected:
  void FollowStep(zn::Vec3 aim);
};

// Like DragMove inside the parent's rectangle, dragging mFollowObj along.
class DragMoveFollow : public EventCallBack {
  ZN_COMPONENT(DragMoveFollow, EventCallBack)
 public:
  zn::Ref<zn::RectTransform> mFollowObj;
  float offsetX = 0;
  float offsetY = 0;
  bool enabelDrag = true;
  zn::Vec3 _originPos;
  zn::Ref<zn::RectTransform> _rectTransform;
  CallbackSlot<> onDrag;
  zn::Vec3 followObjDisVec;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<DragMoveFollow>& r);
  void Awake() override;
  void Start() override;

  zn::RectTransform* rectTransform();
  zn::Vec3 GetOriginPos() const { return _originPos; }
  void RefreshOriginPos();
  void Return2OriginPos();
  zn::Tween Return2OriginPos(float duration);
  static zn::Vec3 RangeVector(zn::Vec3 v, float x, float y, float w, float h) {
    return DragMove::RangeVector(v, x, y, w, h);
  }

 private:
  void FollowStep(zn::Vec3 aim);
};

// Flips by 180 degrees when the player starts to drag it; never follows the finger.
class RotateNum : public DragMove {
  ZN_COMPONENT(RotateNum, DragMove)
 public:
  bool enableRotate = true;
  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  // The angle a flip turns to from local z angle a (degrees).
  static float FlipTarget(float a);

 private:
  void Flip();
};

// Drives right on its own, speed local units per frame.
class CommonCar : public EventCallBack {
  ZN_COMPONENT(CommonCar, EventCallBack)
 public:
  bool isAutoMove = true;
  float speed = 0.2f;
  void Fields(zn::FieldVisitor& v) override;
  void Update() override;
};

// Bobs up and down and floats back home when dropped.
class Balloon_ : public DragMove {
  ZN_COMPONENT(Balloon_, DragMove)
 public:
  zn::Tween _tweener;
  bool _isAnim = false;
  zn::Vec3 _orgLoc;
  float _process = 0.5f;
  int dir = 1;
  float animDistance = 0;
  float animTime = 3;
  zn::Vec3 _startPos;
  zn::Vec3 _endPos;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Balloon_>& r);
  void Start() override;
  void Update() override;
  void Refresh();

 private:
  void ReturnHome();
};

// Counts quick presses: a report on press needPointCount + 1 of a chain and every quick press after.
class MutiClickEventCallBack : public zn::Component, public zn::IPointerDownHandler {
  ZN_COMPONENT(MutiClickEventCallBack, zn::Component)
 public:
  int pointCount = 0;
  int needPointCount = 0;
  float _intervalTime = 0.5f;
  float _lastTime = 0;
  CallbackSlot<> onMutiClick;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void OnPointerDown(zn::PointerEventData& e) override;
};
