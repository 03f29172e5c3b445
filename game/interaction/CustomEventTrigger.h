// An interface element's pointer notifications as public callback slots, with a tap defined as a
// press of at most POINT_CLICK_TIME seconds. Subclasses add long presses, multi-taps and dragging.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/interaction/CallbackSlot.h"

class CustomEventTrigger : public zn::Component,
                           public zn::IBeginDragHandler,
                           public zn::ICancelHandler,
                           public zn::IDeselectHandler,
                           public zn::IDragHandler,
                           public zn::IDropHandler,
                           public zn::IEndDragHandler,
                           public zn::IInitializePotentialDragHandler,
                           public zn::IMoveHandler,
                           public zn::IPointerClickHandler,
                           public zn::IPointerDownHandler,
                           public zn::IPointerEnterHandler,
                           public zn::IPointerExitHandler,
                           public zn::IPointerUpHandler,
                           public zn::IScrollHandler,
                           public zn::ISelectHandler,
                           public zn::ISubmitHandler,
                           public zn::IUpdateSelectedHandler {
  ZN_COMPONENT(CustomEventTrigger, zn::Component)
 public:
  static constexpr float POINT_CLICK_TIME = 0.2f;

  CallbackSlot<zn::PointerEventData&> onBeginDrag;
  CallbackSlot<zn::BaseEventData&> onCancel;
  CallbackSlot<zn::BaseEventData&> onDeselect;
  CallbackSlot<zn::PointerEventData&> onDrag;
  CallbackSlot<zn::PointerEventData&> onDrop;
  CallbackSlot<zn::PointerEventData&> onEndDrag;
  CallbackSlot<zn::PointerEventData&> onInitializePotentialDrag;
  CallbackSlot<zn::AxisEventData&> onMove;
  CallbackSlot<zn::PointerEventData&> onPointerClick;
  CallbackSlot<zn::PointerEventData&> onPointerDown;
  CallbackSlot<zn::PointerEventData&> onPointerEnter;
  CallbackSlot<zn::PointerEventData&> onPointerExit;
  CallbackSlot<zn::PointerEventData&> onPointerUp;
  CallbackSlot<zn::PointerEventData&> onScroll;
  CallbackSlot<zn::BaseEventData&> onSelect;
  CallbackSlot<zn::BaseEventData&> onSubmit;
  CallbackSlot<zn::BaseEventData&> onUpdateSelected;

  zn::Ref<zn::RectTransform> _rectTransform;
  float pointDownTime = 0;
  float pointUpTime = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  // The element's rectangle transform (cached), or null on a plain transform.
  zn::RectTransform* rectTransform();
  bool isPress() const { return isPress_; }
  // Whether a press of this length is a tap (inclusive bound).
  static bool IsTapDuration(float pressSeconds);

  void Awake() override;
  void Start() override {}

  void OnBeginDrag(zn::PointerEventData& e) override;
  void OnCancel(zn::BaseEventData& e) override;
  void OnDeselect(zn::BaseEventData& e) override;
  void OnDrag(zn::PointerEventData& e) override;
  void OnDrop(zn::PointerEventData& e) override;
  void OnEndDrag(zn::PointerEventData& e) override;
  void OnInitializePotentialDrag(zn::PointerEventData& e) override;
  void OnMove(zn::AxisEventData& e) override;
  void OnPointerClick(zn::PointerEventData& e) override;
  void OnPointerDown(zn::PointerEventData& e) override;
  void OnPointerEnter(zn::PointerEventData& e) override;
  void OnPointerExit(zn::PointerEventData& e) override;
  void OnPointerUp(zn::PointerEventData& e) override;
  void OnScroll(zn::PointerEventData& e) override;
  void OnSelect(zn::BaseEventData& e) override;
  void OnSubmit(zn::BaseEventData& e) override;
  void OnUpdateSelected(zn::BaseEventData& e) override;

 protected:
  bool isPress_ = false;
};

// Times on the game clock are float sums of frame steps; a bound stated in seconds is compared with
// this much slack so that a press of exactly N frames meets a bound of exactly N frames.
constexpr float kTimeSlack = 1e-4f;
