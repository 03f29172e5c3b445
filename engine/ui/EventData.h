// Records handed to interface event handlers.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Forward.h"

namespace zn {

class Graphic;

enum class MoveDirection { Left, Up, Right, Down, None };
enum class InputButton { Left, Right, Middle };

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler marks the event as consumed (the selection's key handling stops navigation this way).
  void Use() { used = true; }
  void Reset() { used = false; }
  bool used = false;
  GameObject* selectedObject() const;
};

class AxisEventData : public BaseEventData {
 public:
  Vec2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

// The element a pointer is over: the hit graphic's object and where it was hit.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Camera* camera = nullptr;
  Vec3 worldPosition;
  Vec2 screenPosition;
  int sortingLayer = 0;
  int sortingOrder = 0;
  int depth = 0;  // draw order inside its canvas (higher draws later)
  bool isValid() const { return static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult(); }
};

class PointerEventData : public BaseEventData {
 public:
  // Touches use their finger id; the mouse (hover, wheel and mouse buttons not coming from a touch) is -1.
  int pointerId = -1;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 delta;          // movement since the last frame
  Vec2 pressPosition;
  Vec2 scrollDelta;
  Camera* pressEventCamera = nullptr;
  Camera* enterEventCamera = nullptr;
  int clickCount = 0;
  float clickTime = 0;  // unscaled game time of the last press
  InputButton button = InputButton::Left;

  Ref<GameObject> pointerEnter;     // the hovered object (the hit object itself)
  Ref<GameObject> pointerPress;     // receiver of down/up/click
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;      // receiver of the drag notifications
  std::vector<Ref<GameObject>> hovered;

  bool dragging = false;
  bool useDragThreshold = true;
  bool eligibleForClick = false;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
  bool IsScrolling() const { return scrollDelta.SqrLength() > 0; }
};

}  // namespace zn
