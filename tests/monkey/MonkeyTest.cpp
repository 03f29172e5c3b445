// Seeded random input over every level: taps, drags, holds, several fingers, shakes, tilts, turns and
// keys. Nothing may crash (the sanitizer build runs this too) and nothing may log an error.
#include "../game/play/PlayScene.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace zn::test {

using Monkey = PlayScene;

namespace {

struct Finger {
  bool down = false;
  Vec2 pos;
};

Vec2 RandomPoint(uint64_t& state) {
  auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return float((state >> 33) & 0xFFFFFF) / float(0xFFFFFF);
  };
  Camera* cam = Camera::main();
  return {next() * float(cam->pixelWidth()), next() * float(cam->pixelHeight())};
}

constexpr KeyCode kKeys[] = {KeyCode::Space, KeyCode::Q, KeyCode::W, KeyCode::UpArrow, KeyCode::DownArrow,
                             KeyCode::Return, KeyCode::Backspace, KeyCode::A, KeyCode::Alpha3};
constexpr DeviceOrientation kTurns[] = {DeviceOrientation::Portrait, DeviceOrientation::PortraitUpsideDown,
                                        DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight,
                                        DeviceOrientation::FaceUp, DeviceOrientation::FaceDown};

// Every level of one mode's list, 600 frames of seeded input each. Returns how many levels saw a
// right or wrong answer; the first error line logged fails the test.
int PlayEveryLevel(Monkey& m, bool christmas, int count, uint64_t salt) {
  std::vector<std::string> errors;
  auto oldSink = Debug::SetSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  int touched = 0;
  for (int level = 1; level <= count; ++level) {
    SCOPED_TRACE(std::string(christmas ? "Christmas level " : "level ") + std::to_string(level));
    // Random taps may have switched the mode (the Christmas button, a tile of either select).
    Global::christmas = christmas;
    m.Show(level);
    bool answered = false;
    uint64_t state = 0x9E3779B97F4A7C15ULL ^ uint64_t(level) ^ salt;
    auto roll = [&state](int n) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return int((state >> 33) % uint64_t(n));
    };
    Finger fingers[3];
    for (int frame = 0; frame < 600; ++frame) {
      for (int f = 0; f < 3; ++f) {
        Finger& fi = fingers[f];
        int r = roll(100);
        if (!fi.down && r < (f == 0 ? 12 : 3)) {
          fi.down = true;
          fi.pos = RandomPoint(state);
          Input::InjectPointerDown(f, fi.pos);
        } else if (fi.down && r < 45) {
          fi.pos = fi.pos + Vec2(float(roll(61) - 30), float(roll(61) - 30));
          Input::InjectPointerMove(f, fi.pos);
        } else if (fi.down && r > 88) {
          fi.down = false;
          Input::InjectPointerUp(f, fi.pos);
        }
      }
      int s = roll(200);
      if (s < 6) Input::SetAcceleration({float(roll(7) - 3), float(roll(7) - 3), float(roll(3) - 1)});
      else if (s < 8) Input::SetDeviceOrientation(kTurns[roll(6)]);
      else if (s < 10) Input::InjectKey(kKeys[roll(9)], roll(2) == 0);
      else if (s < 11) Input::InjectText("7");
      else if (s < 12) Input::SetBattery(0.5f, roll(2) ? BatteryStatus::Charging : BatteryStatus::Discharging);
      m.Frame();
      if (LevelBasePage* l = m.Level()) answered = answered || l->isLevelComplete || m.host.LevelErrors() > 0;
    }
    touched += answered;
    for (int f = 0; f < 3; ++f)
      if (fingers[f].down) Input::InjectPointerUp(f, fingers[f].pos);
    for (KeyCode k : kKeys) Input::InjectKey(k, false);
    Input::SetAcceleration({0, -1, 0});
    Input::SetDeviceOrientation(DeviceOrientation::Portrait);
    m.Frame(3);
    if (!errors.empty()) break;
  }
  Debug::SetSink(oldSink);
  EXPECT_TRUE(errors.empty()) << errors.front();
  return touched;
}

}  // namespace

TEST_F(Monkey, RandomInputOnEveryLevelNeitherCrashesNorLogsErrors) {
  Start(50);
  int count = ConfigManager::Current()->GetQuestionCount();
  ASSERT_GT(count, 0);
  int touched = PlayEveryLevel(*this, false, count, 0);
  // The input really reached the levels: a good share of them saw a right or wrong answer.
  EXPECT_GT(touched, count / 4);
}

TEST_F(Monkey, RandomInputOnEveryChristmasLevelNeitherCrashesNorLogsErrors) {
  Start(50);
  int count = ConfigManager::Current()->Activities().christ.Count();
  ASSERT_GT(count, 0);
  int touched = PlayEveryLevel(*this, true, count, 0xC4415);
  EXPECT_GT(touched, 0);
}

}  // namespace zn::test
