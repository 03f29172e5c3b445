/*
 * Turns an object by a fixed step for each drag event and tests its angle only when the drag ends.
 * Each event compares the pointer with the point saved by the event before it, so the begin-drag
 * handler has to set that point first.
 */
#include "game/levels/catalogue/Level180.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/interaction/CustomEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level180)

void Level180::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("numDM", numDM);
  v("_speed", _speed);
  v("_lastPoint", _lastPoint);
}

float Level180::StepTurn(Vec2 from, Vec2 to, float speed) {
  // Either axis is enough and this test comes first: a step 4 left and 1 up still gives -speed.
  // Distance plays no part.
  if (to.x > from.x || to.y > from.y) return -speed;
  if (to.x < from.x || to.y < from.y) return speed;
  return 0;
}

bool Level180::UpsideDown(float z) {
  z = std::fmod(z, 360.0f);
  // fmod keeps the sign, so -170 becomes 190 here, which is 10 from 180 and passes.
  if (z < 0) z += 360;
  return std::fabs(z - 180) < 15;
}

void Level180::Start() {
  LevelBasePage::Start();
  if (!numDM) return;
  numDM->onBeginDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData& e) { _lastPoint = e.position; });
  numDM->onDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData& e) {
    Transform* t = numDM->transform();
    Vec3 a = t->localEulerAngles();
    t->SetLocalEulerAngles({a.x, a.y, a.z + StepTurn(_lastPoint, e.position, _speed)});
    _lastPoint = e.position;
  });
  numDM->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    if (UpsideDown(numDM->transform()->localEulerAngles().z)) Completion({});
  });
}

void Level180::Refresh() {
  LevelBasePage::Refresh();
  if (numDM) numDM->transform()->SetLocalEulerAngles({0, 0, 0});
}
