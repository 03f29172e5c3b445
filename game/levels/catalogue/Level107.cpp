#include "game/levels/catalogue/Level107.h"

#include "engine/input/Input.h"

using namespace zn;

ZN_REGISTER(Level107)

namespace {
constexpr float kFaceDown = 0.8f;
constexpr const char* kRoutine = "mUpdate";
}  // namespace

void Level107::Start() {
  LevelBasePage::Start();
  StartRoutine(MUpdate(), kRoutine);
}

Routine Level107::MUpdate() {
  for (;;) {
    if (Input::acceleration().z > kFaceDown) {
      Completion({});
      co_return;
    }
    co_await NextFrame();
  }
}

// A restart watches the sensor afresh (the routine has ended if the level was already won).
void Level107::Refresh() {
  LevelBasePage::Refresh();
  StopRoutine(kRoutine);
  if (!isLevelComplete) StartRoutine(MUpdate(), kRoutine);
}
