/*
 * Tests the calls into the platform's native code, along with two small helpers for graphics chips
 * and ad worth. NativeApi and NativeAndroid reach the plug-in through whichever NativeBridge is
 * installed, either a fake with scripted methods or the desktop bridge, which reads a backlight
 * folder. NativeAndroid keeps the plug-in object once it has it, so a new bridge must be followed
 * by ResetInstance. The bridge, that object and the log sink are static, and the tests put them
 * back after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/app/AppSetting.h"
#include "game/services/NativeApi.h"
#include "game/services/SystemInfoUtil.h"
#include "game/services/UtilJavaDebug.h"
#include "platform/native/NativeBridge.h"

namespace {

class NativeApiTest : public ::testing::Test {
 protected:
  void TearDown() override {
    zn::NativeBridge::Install(nullptr);
    NativeAndroid::ResetInstance();
  }
  // The bridge owns the fake; the returned pointer lets the test script its methods until another
  // bridge is installed.
  zn::FakeNativeBridge* InstallFake() {
    auto fake = std::make_unique<zn::FakeNativeBridge>();
    auto* raw = fake.get();
    zn::NativeBridge::Install(std::move(fake));
    NativeAndroid::ResetInstance();
    return raw;
  }
};

TEST_F(NativeApiTest, BrightnessComesFromThePlugin) {
  auto* fake = InstallFake();
  std::string cls = NativeAndroid::kClassName;
  // The fake's methods are keyed by class name, a dot and the method name.
  fake->objectMethods[cls + ".getInstance"] = true;
  fake->floatMethods[cls + ".getBrightness"] = [] { return 0.75f; };
  bool debugArg = false;
  fake->voidMethods[cls + ".setDebug"] = [&](bool b) { debugArg = b; };
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 0.75f);
  NativeAndroid::SetDebug(true);
  EXPECT_TRUE(debugArg);
  // The three calls are getInstance, getBrightness and setDebug. Fetching the object for each use
  // would make it four.
  EXPECT_EQ(fake->calls, 3);  // the plug-in object is obtained once
}

// A failed lookup is not remembered: both calls without the plug-in log an error, which makes 2,
// and the call after it appears succeeds without a reset.
TEST_F(NativeApiTest, MissingPluginReadsZeroAndIsRetried) {
  auto* fake = InstallFake();
  AppSetting::debug = true;  // the plug-in's error lines are debug-build diagnostics
  int errors = 0;
  auto prev = zn::Debug::SetSink([&](zn::LogLevel l, const std::string& m) {
    if (l == zn::LogLevel::Error && m.starts_with("[NativeAndroid]:")) ++errors;
  });
  EXPECT_EQ(NativeAndroid::GetBrightness(), 0.0f);
  NativeAndroid::SetDebug(true);  // does nothing
  EXPECT_EQ(errors, 2);
  // The plug-in appears: the next call finds it.
  std::string cls = NativeAndroid::kClassName;
  fake->objectMethods[cls + ".getInstance"] = true;
  fake->floatMethods[cls + ".getBrightness"] = [] { return 0.5f; };
  EXPECT_FLOAT_EQ(NativeAndroid::GetBrightness(), 0.5f);
  // The test's sink refers to the local counter, so it must be taken out before the function ends.
  zn::Debug::SetSink(prev);
  AppSetting::debug = false;
}

TEST_F(NativeApiTest, OtherPlatformAnswersAreFixed) {
  EXPECT_EQ(NativeiOS::GetBrightness(), -1.0f);
  NativeiOS::SetBrightness(0.3f);
  EXPECT_EQ(NativeiOS::GetLocaleCountryCode(), "US");
  EXPECT_FALSE(NativeiOS::GetiOSDebug());
}

// Runs twice over the same folder path: first while it does not exist, so the simulated value is
// used, then with a device in it, whose reading takes precedence.
TEST_F(NativeApiTest, DesktopReadsTheBacklightElseTheSimulatedValue) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("zn-backlight-" + std::to_string(::getpid()));
  fs::remove_all(root);
  float simulated = 0.25f;
  // The lambda reads the variable by reference, so changing simulated later changes the answer
  // without a new bridge.
  auto bridge = std::make_unique<zn::DesktopNativeBridge>([&] { return simulated; }, root.string());
  auto* desk = bridge.get();
  zn::NativeBridge::Install(std::move(bridge));
  NativeAndroid::ResetInstance();
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 0.25f);  // no backlight device
  simulated = 0.75f;  // the simulated keys act at once
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 0.75f);
  NativeAndroid::SetDebug(true);
  EXPECT_TRUE(desk->debug());
  // A class the bridge does not know raises an error rather than giving the simulated value.
  EXPECT_THROW(desk->CallStaticFloat("other.Class", "getBrightness"), zn::NativeError);

  fs::create_directories(root / "panel0");
  std::ofstream(root / "panel0" / "brightness") << "300\n";
  std::ofstream(root / "panel0" / "max_brightness") << "1200\n";
  double now = 100;
  auto withDevice = std::make_unique<zn::DesktopNativeBridge>([&] { return simulated; }, root.string());
  // A clock controlled by the test lets the reading interval pass without waiting.
  withDevice->SetClock([&] { return now; });
  zn::NativeBridge::Install(std::move(withDevice));
  NativeAndroid::ResetInstance();
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 0.25f);  // 300 / 1200
  // The file now stands for 1200 / 1200 = 1.0, yet the kept reading of 0.25 is returned until the
  // clock moves on.
  std::ofstream(root / "panel0" / "brightness") << "1200\n";
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 0.25f);  // read again only after the interval
  now += zn::DesktopNativeBridge::kBacklightReadSeconds;
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 1.0f);
  fs::remove(root / "panel0" / "brightness");  // a device gone falls back to the simulated value
  now += zn::DesktopNativeBridge::kBacklightReadSeconds;
  EXPECT_FLOAT_EQ(NativeApi::GetBrightness(), 0.75f);
  fs::remove_all(root);
}

// An Adreno model number decides alone: 330 is refused despite 4096 of memory, and 500 is accepted
// with 0. Other names go by memory, where 2048 is enough and 512 is not. An empty name is refused
// whatever the memory.
TEST(SystemInfoUtil, BlurDependsOnTheChipOrItsMemory) {
  struct Case { const char* name; int memory; bool blur; };
  const Case cases[] = {
      {"Adreno (TM) 640", 0, true},
      {"Adreno (TM) 330", 4096, false},
      {"Adreno (TM) 500", 0, true},
      {"Adreno  (TM)  ", 2048, true},   // no model number: memory decides
      {"Mali-G76", 2048, true},
      {"Mali-G76", 512, false},
      {"", 4096, false},
  };
  for (auto& c : cases) EXPECT_EQ(SystemInfoUtil::IsGpuSupportBlur(c.name, c.memory), c.blur) << c.name << " " << c.memory;
}

// The worth is read from data.worth, as a number or as a numeric string. A missing data or worth
// entry gives 0, and so does text that is not JSON, without an exception reaching the caller.
TEST(UtilJavaDebug, ReadsTheWorthAndKeepsAWrappingTimer) {
  EXPECT_FLOAT_EQ(UtilJavaDebug::getWorth(R"({"info":"ok","status":1,"data":{"worth":0.006}})"), 0.006f);
  EXPECT_FLOAT_EQ(UtilJavaDebug::getWorth(R"({"data":{"worth":"1.5"}})"), 1.5f);
  EXPECT_EQ(UtilJavaDebug::getWorth(R"({"info":"ok"})"), 0.0f);
  EXPECT_EQ(UtilJavaDebug::getWorth(R"({"data":{"value":3}})"), 0.0f);
  EXPECT_EQ(UtilJavaDebug::getWorth("not json"), 0.0f);

  zn::World::Get().Reset();
  std::vector<std::string> errors;
  auto prev = zn::Debug::SetSink([&](zn::LogLevel l, const std::string& m) { if (l == zn::LogLevel::Error) errors.push_back(m); });
  auto* d = zn::GameObject::Create("Debug")->AddComponent<UtilJavaDebug>();
  zn::World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_EQ(errors, std::vector<std::string>{"aa:0.006"});
  zn::Debug::SetSink(prev);
  // With the step above this makes 240 frames of 1/60 s, hence 4 s; the tolerance allows for
  // rounding in the float sum.
  for (int i = 0; i < 239; ++i) zn::World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_NEAR(d->ti(), 4.0f, 0.001f);
  float highest = 0;
  int wraps = 0;
  // Another 120 frames would bring the timer to 6 s. It must fall back once on passing 5 instead,
  // which shows as a value lower than the one before the step.
  for (int i = 0; i < 120; ++i) {
    float before = d->ti();
    zn::World::Get().Step(1.0f / 60, 1.0 / 60);
    highest = std::max(highest, d->ti());
    if (d->ti() < before) ++wraps;
  }
  EXPECT_LE(highest, 5.0f);
  EXPECT_EQ(wraps, 1);
  zn::World::Get().Reset();
}

}  // namespace
