// The seventeen interface notifications. A component receives one by deriving from its interface;
// the event system finds handlers with dynamic_cast on the components of the target object.
#pragma once

#include "engine/ui/EventData.h"

namespace zn {

// Common base of the handler interfaces. They inherit it non-virtually, so a component with two of
// them, such as Button, holds two copies; cast to the specific interface, as a cast to this base
// is ambiguous.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// Each use defines an abstract class with one pure virtual method, so a component that derives
// from it must implement that method before it can be created.
#define ZN_POINTER_HANDLER(Name, Method, Data)                         \
  class Name : public IEventSystemHandler {                    \
   public:                                                              \
    virtual void Method(Data& eventData) = 0;                           \
  };

// The data type must match what the event system sends: Execute deduces one D from both the record
// and the method pointer, so a mismatch doesn't compile.
ZN_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ZN_POINTER_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
ZN_POINTER_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ZN_POINTER_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ZN_POINTER_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
ZN_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
ZN_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ZN_POINTER_HANDLER(IDragHandler, OnDrag, PointerEventData)
ZN_POINTER_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
ZN_POINTER_HANDLER(IDropHandler, OnDrop, PointerEventData)
ZN_POINTER_HANDLER(IScrollHandler, OnScroll, PointerEventData)
ZN_POINTER_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
ZN_POINTER_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ZN_POINTER_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
ZN_POINTER_HANDLER(IMoveHandler, OnMove, AxisEventData)
ZN_POINTER_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
ZN_POINTER_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef ZN_POINTER_HANDLER

}  // namespace zn
