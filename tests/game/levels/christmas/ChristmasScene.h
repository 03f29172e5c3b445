// Christmas levels in the test host: a clean event bus, the level shown from the Christmas list, and
// the tip popup's broadcast sequence (show, a spent tip, close).
#pragma once

#include <cmath>
#include <string>

#include "../catalogue/LevelHost.h"
#include "game/app/EventCenter.h"

namespace zn::test {

class ChristmasScene : public LevelScene {
 public:
  void SetUp() override {
    EventCenter::Clear();
    LevelScene::SetUp();
  }
  void TearDown() override {
    LevelScene::TearDown();
    EventCenter::Clear();
  }
  template <class T>
  T* ShowChristmas(int n) {
    std::string error;
    EXPECT_TRUE(host.ShowLevel(n, true, error)) << error;
    Frames(2);
    return host.root ? host.root->GetComponent<T>() : nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.StepFrame();
  }
  void Seconds(float s) { Frames(int(std::lround(s * 60))); }
  GameObject* Find(const std::string& path) {
    GameObject* g = host.root ? host.root->Find(path) : nullptr;
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  static void TipSequence(bool spent) {
    EventCenter::Broadcast(UtilsEventType::OnTipsDialogShow);
    if (spent) EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -1);
    EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  }
};

}  // namespace zn::test
