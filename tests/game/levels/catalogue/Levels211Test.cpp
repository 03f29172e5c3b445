// The rules of levels 211-240 that a walkthrough does not reach: restarts, exact limits, random rolls
// and odd cases.
#include "engine/input/Input.h"
#include "engine/core/Transform.h"
#include "game/levels/catalogue/Level220.h"
#include "game/levels/common/Level220LuckySpin.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels211 = LevelScene;

TEST(Level220LuckySpinTest, EachOrientationGivesItsStoppingAngle) {
  struct Case {
    DeviceOrientation o;
    float angle;
    DeviceOrientation recorded;
  } cases[] = {
      {DeviceOrientation::PortraitUpsideDown, 0, DeviceOrientation::PortraitUpsideDown},
      {DeviceOrientation::LandscapeLeft, 90, DeviceOrientation::LandscapeLeft},
      {DeviceOrientation::LandscapeRight, -90, DeviceOrientation::LandscapeRight},
      {DeviceOrientation::Portrait, 180, DeviceOrientation::Portrait},
      {DeviceOrientation::FaceUp, 180, DeviceOrientation::Portrait},
      {DeviceOrientation::FaceDown, 180, DeviceOrientation::Portrait},
      {DeviceOrientation::Unknown, 180, DeviceOrientation::Portrait},
  };
  for (const Case& c : cases) {
    DeviceOrientation got = DeviceOrientation::Unknown;
    EXPECT_EQ(Level220LuckySpin::TargetAngleFor(c.o, got), c.angle) << int(c.o);
    EXPECT_EQ(got, c.recorded) << int(c.o);
  }
}

TEST_F(Levels211, Level220WheelStopsWhereTheOrientationPointedItWhenItChose) {
  auto* l = Show<Level220>(220);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->luckySpin.get(), nullptr);
  EXPECT_EQ(l->luckySpin->delayToWaitFinishCall, 0);
  // Landscape while choosing: the wheel rests at -90 degrees and it is an error.
  Run("tap StartBtn\nwait 1.2\norientation landscape-right\nwait 0.6\norientation portrait\nwait 8\n");
  EXPECT_TRUE(l->luckySpin->IsStoped());
  EXPECT_EQ(l->luckySpin->_orientation, DeviceOrientation::LandscapeRight);
  EXPECT_NEAR(AbsLuckySpin::ClampAngle(l->luckySpin->transform()->localEulerAngles().z), 270, 1.5f);
  EXPECT_EQ(l->errorCount(), 1);
  // A second press while the wheel turns does not restart it: one spin, one answer.
  Run("orientation portrait-upside-down\ntap StartBtn\nwait 0.8\ntap StartBtn\nwait 8\n");
  EXPECT_TRUE(l->isLevelComplete);
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_NEAR(AbsLuckySpin::ClampAngle(l->luckySpin->transform()->localEulerAngles().z + 1), 1, 1.5f);
}

}  // namespace
}  // namespace zn::test
