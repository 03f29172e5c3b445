// Small props that level templates share: a swipe that bridges a gap, a tilt-steered pointer that
// signals hits, constant spinners and a forwarder of 2-D physics contacts.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/interaction/CallbackSlot.h"

// A picture of a gap: a horizontal swipe across its middle 40 % from one side to the other connects it.
class ConnectLine : public zn::Component, public zn::IBeginDragHandler, public zn::IDragHandler,
                    public zn::IEndDragHandler {
  ZN_COMPONENT(ConnectLine, zn::Component)
 public:
  zn::Ref<zn::RectTransform> point;
  zn::Ref<zn::RectTransform> rect;
  CallbackSlot<> TriggerConnect;
  float xMin = 0;
  float xMax = 0;
  float startDragx = 0;
  float endDragx = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Start() override;
  void OnBeginDrag(zn::PointerEventData& e) override;
  void OnDrag(zn::PointerEventData& e) override;
  void OnEndDrag(zn::PointerEventData& e) override;
  // The crossing rule on the two marker positions and the picture's width.
  static bool Crosses(float startX, float endX, float width);

 private:
  void MovePointTo(zn::PointerEventData& e);
};

// Turns only about z, following the device's tilt, and tells CallBackObj when something enters it.
class FirePoint : public zn::Component {
  ZN_COMPONENT(FirePoint, zn::Component)
 public:
  zn::Ref<zn::GameObject> CallBackObj;
  bool isFire = false;
  bool gyinfo = false;
  bool go = false;  // the gyroscope this component switched on

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(zn::Collider2D* other) override;
};

class rotate : public zn::Component {
  ZN_COMPONENT(rotate, zn::Component)
 public:
  float speed = 3;  // degrees per frame
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override;
};

class rotateLight : public zn::Component {
  ZN_COMPONENT(rotateLight, zn::Component)
 public:
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void FixedUpdate() override;
};

class ColliderUtil : public zn::Component {
  ZN_COMPONENT(ColliderUtil, zn::Component)
 public:
  CallbackSlot<zn::GameObject*> onCollisionEnter2D;
  CallbackSlot<zn::GameObject*> onCollisionExit2D;
  CallbackSlot<zn::GameObject*> onCollisionStay2D;
  CallbackSlot<zn::GameObject*> onTriggerEnter2D;
  CallbackSlot<zn::GameObject*> onTriggerStay2D;
  CallbackSlot<zn::GameObject*> onTriggerExit2D;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void OnCollisionEnter2D(const zn::Collision2D& c) override;
  void OnCollisionStay2D(const zn::Collision2D& c) override;
  void OnCollisionExit2D(const zn::Collision2D& c) override;
  void OnTriggerEnter2D(zn::Collider2D* other) override;
  void OnTriggerStay2D(zn::Collider2D* other) override;
  void OnTriggerExit2D(zn::Collider2D* other) override;
};
