// Pointer projection onto interface rectangles and child-list helpers shared by levels and components.
#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Math.h"

namespace zn {
class PointerEventData;
}

class ComponentTool {
 public:
  // The pointer of the event projected onto the object's rectangle plane through the camera that
  // saw the press; zero when the object has no rectangle or the projection fails.
  static zn::Vec3 getPointPos(zn::GameObject* object, const zn::PointerEventData& eventData);
  // The same for a screen position, through the main camera.
  static zn::Vec3 getPointPos(zn::GameObject* object, zn::Vec2 screenPosition);
  // Where the finger went down, projected like getPointPos: the point a drag keeps under the finger
  // (the drag itself begins only after the threshold, a little way on).
  static zn::Vec3 getPressPointPos(zn::GameObject* object, const zn::PointerEventData& eventData);
  // Child `index`, or a new copy of child 0 appended as the last child. Null (with an error) when the
  // parent has no child to copy.
  static zn::Transform* GetChildFromGrid(zn::Transform* parent, int index);
  static void HidenChildren(zn::Transform* parent);
};
