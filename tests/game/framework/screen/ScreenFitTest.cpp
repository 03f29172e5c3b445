/*
 * Checks how the screen is measured against an ideal size and how a fit component then scales or
 * resizes its object. Measure feeds faked device readings to the shared size manager, and AddFit
 * puts a 200 by 100 object into the world, which applies the fit on creation. The manager keeps
 * its first measurement until Forget is called, so measuring has to come before adding a fit, and
 * each new set of readings needs a Forget first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/framework/screen/ScreenSizeManager.h"
#include "platform/native/DeviceInfo.h"

using zn::Vec2;

namespace {

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override { zn::World::Get().Reset(); }
  void TearDown() override {
    // These readings are static. With width and height at 0 the manager takes its size from the
    // camera, as ScreenSizeFollowsTheGameViewport expects.
    zn::ScreenDeviceInfo::width = 0;
    zn::ScreenDeviceInfo::height = 0;
    zn::ScreenDeviceInfo::safeArea = {};
    zn::ScreenDeviceInfo::orientation = zn::DeviceOrientation::Portrait;
    ScreenSizeManager::instance()->Forget();
    zn::World::Get().Reset();
  }
  ScreenSizeManager* Measure(int w, int h, Vec2 ideal, zn::Rect safe = {},
                             zn::DeviceOrientation o = zn::DeviceOrientation::Portrait) {
    zn::ScreenDeviceInfo::width = w;
    zn::ScreenDeviceInfo::height = h;
    zn::ScreenDeviceInfo::safeArea = safe;
    zn::ScreenDeviceInfo::orientation = o;
    ScreenSizeManager* m = ScreenSizeManager::instance();
    // Without this, Init would keep the earlier measurement and ignore the new readings.
    m->Forget();
    m->Init(ideal, 0.5f);
    return m;
  }
  ScreenFit* AddFit(FitType type, bool automatic = true, float match = 0.5f) {
    auto go = zn::GameObject::CreateDetached("Fit");
    go->rectTransform()->sizeDelta = {200, 100};
    auto* fit = go->AddComponent<ScreenFit>();  // not live yet: fields first, then creation
    fit->fitType = type;
    fit->auto_ = automatic;
    fit->matchWidthOrHeight = match;
    // Makes the object live, which runs the fit with the fields set above. Ownership moves to the
    // world, so the returned pointer lasts until the object is destroyed or the world reset.
    zn::GameObject::Attach(std::move(go), nullptr);
    return fit;
  }
};

TEST_F(ScreenFitTest, WiderThanIdealPortraitStretchesHeight) {
  ScreenSizeManager* m = Measure(300, 500, {200, 100});  // the sides may come in either order
  EXPECT_TRUE(m->IsPortrait());
  EXPECT_EQ(m->GetIdealSize(), Vec2(100, 200));
  // The side ratios are 300/100 = 3 and 500/200 = 2.5. A match of 0.5 takes their geometric mean,
  // about 2.7386, and the canvas is the screen divided by it: 109.54 by 182.57.
  EXPECT_NEAR(m->GetCanvasSize().x, 109.54f, 0.01f);
  EXPECT_NEAR(m->GetCanvasSize().y, 182.57f, 0.01f);
  EXPECT_NEAR(m->GetCanvasRealRatio(), 0.6f, 1e-5f);
  // The canvas ratio of 0.6 is above the ideal 0.5, which in portrait gives Height.
  EXPECT_EQ(m->GetStretchType(), StretchType::Height);
  EXPECT_TRUE(m->ShouldFix());
  EXPECT_FALSE(m->IsSpecificScreen());
  EXPECT_EQ(m->ToString(),
            "screenModle:Portrait\n idealRatio:0.5\n idealSize:(100.00, 200.00)\n screenRatio:0.6\n screenSize(300.00, 500.00)"
            "\n canvasRealRatio:0.6\n canvasRealSize:(109.54, 182.57)");

  ScreenFit* fit = AddFit(FitType::ChangeScale);
  // The automatic mode replaced the given 0.5 with 1, so the height ratio alone counts: 182.57 /
  // 200 = 0.9129.
  EXPECT_EQ(fit->matchWidthOrHeight, 1.0f);
  EXPECT_NEAR(fit->transform()->localScale().x, 0.9129f, 1e-4f);
  EXPECT_NEAR(fit->transform()->localScale().z, 0.9129f, 1e-4f);
}

TEST_F(ScreenFitTest, EachFitTypeChangesItsAxis) {
  Measure(300, 500, {100, 200});
  const float c = 0.91287f;
  // The scale types leave sizeDelta alone, and the size types multiply sizeDelta and leave the
  // scale at 1. Depth changes for ChangeScale alone.
  struct Case { FitType type; zn::Vec3 scale; Vec2 size; };
  const Case cases[] = {
      {FitType::ChangeScale, {c, c, c}, {200, 100}},
      {FitType::WidthScale, {c, 1, 1}, {200, 100}},
      {FitType::HeightScale, {1, c, 1}, {200, 100}},
      {FitType::ChangeSize, {1, 1, 1}, {200 * c, 100 * c}},
      {FitType::WidthSize, {1, 1, 1}, {200 * c, 100}},
      {FitType::HeightSize, {1, 1, 1}, {200, 100 * c}},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(int(k.type));
    ScreenFit* fit = AddFit(k.type);
    zn::Vec3 s = fit->transform()->localScale();
    EXPECT_NEAR(s.x, k.scale.x, 1e-4f);
    EXPECT_NEAR(s.y, k.scale.y, 1e-4f);
    EXPECT_NEAR(s.z, k.scale.z, 1e-4f);
    EXPECT_NEAR(fit->rectTransform()->sizeDelta.x, k.size.x, 1e-2f);
    EXPECT_NEAR(fit->rectTransform()->sizeDelta.y, k.size.y, 1e-2f);
  }
  // Without auto the given weighting counts: 0 uses the width ratio alone.
  ScreenFit* manual = AddFit(FitType::ChangeScale, false, 0);
  EXPECT_NEAR(manual->transform()->localScale().x, 109.545f / 100, 1e-3f);
}

TEST_F(ScreenFitTest, ExactlyTwiceTheIdealNeedsNoFit) {
  ScreenSizeManager* m = Measure(200, 400, {100, 200});
  // Both sides are exactly twice the ideal, so dividing by 2 gives the ideal size back and the fit
  // has nothing to change.
  EXPECT_EQ(m->GetCanvasSize(), Vec2(100, 200));
  EXPECT_EQ(m->GetStretchType(), StretchType::None);
  ScreenFit* fit = AddFit(FitType::ChangeSize);
  EXPECT_EQ(fit->rectTransform()->sizeDelta, Vec2(200, 100));
  EXPECT_EQ(fit->transform()->localScale(), zn::Vec3(1, 1, 1));
}

TEST_F(ScreenFitTest, CutOutsShrinkTheUsableCanvas) {
  // 2 px per layout unit; 80 px hidden at the top, 40 at the bottom.
  ScreenSizeManager* m = Measure(200, 400, {100, 200}, {0, 40, 200, 280});
  EXPECT_TRUE(m->IsSpecificScreen());
  EXPECT_EQ(m->GetCanvasSize(), Vec2(100, 200));
  // The visible 200 by 280 pixels divided by 2 give 100 by 140. The offset of 60 is the hidden 80
  // + 40 pixels in the same units.
  EXPECT_EQ(m->GetCanvasRealSize(), Vec2(100, 140));
  EXPECT_EQ(m->GetSpecificOffset(), Vec2(0, 60));
  EXPECT_EQ(m->GetStretchType(), StretchType::Height);  // usable area is wider than ideal
}

TEST_F(ScreenFitTest, LandscapeSwapsTheIdealSides) {
  // The ideal is turned to 200 by 100, and 800 by 400 has the same ratio of 2, hence no stretch.
  ScreenSizeManager* m = Measure(800, 400, {100, 200}, {}, zn::DeviceOrientation::LandscapeLeft);
  EXPECT_TRUE(m->IsLandscape());
  EXPECT_EQ(m->GetIdealSize(), Vec2(200, 100));
  EXPECT_EQ(m->GetStretchType(), StretchType::None);
  // 900 / 400 is 2.25 against the ideal 2, which in landscape gives Width.
  m = Measure(900, 400, {100, 200}, {}, zn::DeviceOrientation::LandscapeRight);
  EXPECT_EQ(m->GetStretchType(), StretchType::Width);
  // A face-up reading is taken from the screen's shape.
  m = Measure(400, 800, {100, 200}, {}, zn::DeviceOrientation::FaceUp);
  EXPECT_TRUE(m->IsPortrait());
  EXPECT_EQ(m->GetIdealSize(), Vec2(100, 200));
}

TEST_F(ScreenFitTest, ScreenSizeFollowsTheGameViewport) {
  zn::Camera::main()->SetScreen(600, 1200);
  ScreenSizeManager* m = ScreenSizeManager::instance();
  m->Forget();
  EXPECT_EQ(m->GetScreenSize(), Vec2(600, 1200));
  zn::Camera::main()->SetScreen(450, 800);
}

TEST_F(ScreenFitTest, MeasuresOnceAndReadsTheSetting) {
  ScreenSizeManager* m = Measure(300, 500, {100, 200});
  zn::ScreenDeviceInfo::width = 1000;
  // A second Init is ignored, although both the ideal size and the device width have changed.
  m->Init({10, 20}, 0);
  EXPECT_EQ(m->GetScreenSize(), Vec2(300, 500));
  EXPECT_EQ(ScreenSetting::instance().idealScreenSizeMin, 750);  // the shipped asset
  EXPECT_EQ(ScreenSetting::instance().idealScreenSizeMax, 1334);
  EXPECT_EQ(ScreenSetting::instance().defaultMatch, 0.5f);
}

}  // namespace
