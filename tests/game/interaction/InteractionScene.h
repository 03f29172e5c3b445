// Scaffolding for interaction tests: the interface test screen (1 pixel = 1 layout unit), pointer
// helpers that go through the input layer and the real event system, and frame stepping at 60 fps.
#pragma once

#include "engine/core/Time.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {

class InteractionScene : public UiScene {
 public:
  void Down(Vec2 layout, int id = 0) { Input::InjectPointerDown(id, Px(layout)); }
  void Move(Vec2 layout, int id = 0) { Input::InjectPointerMove(id, Px(layout)); }
  void Up(Vec2 layout, int id = 0) { Input::InjectPointerUp(id, Px(layout)); }
  // A press at `at` released `frames` frames after the frame that delivered it.
  void Press(Vec2 at, int frames, int id = 0) {
    Down(at, id);
    Frame();
    Frame(frames - 1);
    Up(at, id);
    Frame();
  }
  void Tap(Vec2 at, int id = 0) { Press(at, 1, id); }
  // Press at `from`, move in `steps` equal frames to `to`, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 4, int id = 0) {
    Down(from, id);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Move(from + (to - from) * (float(i) / float(steps)), id);
      Frame();
    }
    Up(to, id);
    Frame();
  }
  // The world point of a layout point on the test canvas.
  static Vec3 World(Vec2 layout) { return Vec3{layout.x / 100, layout.y / 100, 0}; }
};

}  // namespace zn::test
