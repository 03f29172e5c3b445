/*
 * Projects screen points onto an element's rectangle plane and treats a parent's children as a
 * growing list of reusable items. The public projections differ in the point and camera they pick
 * and share one helper. The child helpers hide items without destroying them, so a later lookup by
 * index finds the same ones again.
 */
#include "game/interaction/ComponentTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventData.h"

using namespace zn;

namespace {
Vec3 Project(GameObject* object, Camera* cam, Vec2 screen) {
  RectTransform* rt = object ? object->rectTransform() : nullptr;
  if (!rt) {
    Debug::LogError("get pos from eventData error");
    return {};
  }
  Vec3 world;
  // A missing camera or a failed projection gives zero without a log entry, so callers cannot tell
  // it from a real hit at the origin.
  if (!cam || !cam->ScreenPointToWorldPointInRectangle(rt, screen, world)) return {};
  return world;
}
}  // namespace

Vec3 ComponentTool::getPointPos(GameObject* object, const PointerEventData& eventData) {
  Camera* cam = eventData.pressEventCamera ? eventData.pressEventCamera : Camera::main();
  return Project(object, cam, eventData.position);
}

Vec3 ComponentTool::getPressPointPos(GameObject* object, const PointerEventData& eventData) {
  Camera* cam = eventData.pressEventCamera ? eventData.pressEventCamera : Camera::main();
  return Project(object, cam, eventData.pressPosition);
}

Vec3 ComponentTool::getPointPos(GameObject* object, Vec2 screenPosition) {
  return Project(object, Camera::main(), screenPosition);
}

Transform* ComponentTool::GetChildFromGrid(Transform* parent, int index) {
  if (!parent || parent->childCount() == 0) {
    Debug::LogError("use this method the parent at least need one child Template");
    return nullptr;
  }
  // The child is returned without being activated, so one hidden by HidenChildren stays hidden
  // until the caller shows it.
  if (index >= 0 && index < parent->childCount()) return parent->GetChild(index);
  Transform* first = parent->GetChild(0);
  // One copy is made per call, whatever the index: with 3 children, index 7 adds a single child,
  // which lands at index 3. A negative index also adds a copy.
  GameObject* copy = Instantiate(first->gameObject(), parent->gameObject(), false);
  if (!copy) return nullptr;
  Transform* t = copy->transform();
  t->SetLocalScale(first->localScale());
  t->SetLocalEulerAngles(first->localEulerAngles());
  t->SetAsLastSibling();
  return t;
}

void ComponentTool::HidenChildren(Transform* parent) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}
