/*
 * Checks that the desktop SDK finishes Init from the world's frame steps, not inside the call, and
 * records logged events with their parameters.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "platform/social/SocialSdk.h"

namespace {

TEST(SocialSdkTest, DesktopInitCompletesOnALaterFrame) {
  zn::World::Get().Reset();
  auto* sdk = new zn::DesktopSocialSdk();
  auto old = zn::SocialSdk::Install(std::unique_ptr<zn::SocialSdk>(sdk));
  int done = 0;
  sdk->Init([&] { ++done; });
  sdk->Init([&] { ++done; });  // while pending: ignored
  EXPECT_FALSE(sdk->IsInitialized());
  EXPECT_EQ(done, 0) << "never inside Init";
  zn::World::Get().Step(1.f / 60, 1.0 / 60);
  zn::World::Get().Step(1.f / 60, 1.0 / 60);
  EXPECT_TRUE(sdk->IsInitialized());
  // Init was called twice, yet only the first callback runs; the one passed while pending is
  // dropped.
  EXPECT_EQ(done, 1);

  sdk->LogAppEvent("level_start", {{"level", "3"}});
  ASSERT_EQ(sdk->events.size(), 1u);
  EXPECT_EQ(sdk->events[0].name, "level_start");
  EXPECT_EQ(sdk->events[0].params.at("level"), "3");
  zn::SocialSdk::Install(std::move(old));
  zn::World::Get().Reset();
}

}  // namespace
