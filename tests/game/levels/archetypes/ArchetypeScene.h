// Level archetype tests: a level template from tests/data/interaction instantiated on the interface
// test screen, with fake level services recording marks, and the game's resources as the resource root.
#pragma once

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "game/play/LevelBasePage.h"
#include "tests/game/play/FakeLevelServices.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {

class ArchetypeScene : public InteractionScene {
 public:
  void SetUp() override {
    InteractionScene::SetUp();
    oldRoot_ = Resources::root();
    Resources::SetRoot(ZN_SOURCE_DIR "/resources");
    services.Clear();
    LevelServices::Install(&services);
  }
  void TearDown() override {
    LevelServices::Install(nullptr);
    InteractionScene::TearDown();
    Resources::SetRoot(oldRoot_);
  }
  // Instantiates tests/data/interaction/<name>.json under the canvas and runs its first frame.
  template <class T>
  T* Level(const std::string& name) {
    std::ifstream in(std::string(ZN_TEST_DATA) + "/interaction/" + name + ".json");
    std::stringstream s;
    s << in.rdbuf();
    std::vector<ResourceError> problems;
    auto t = Resources::ParseTemplate(s.str(), "Test/" + name, problems);
    for (auto& p : problems) ADD_FAILURE() << p.ToString();
    if (!t) return nullptr;
    root = Instantiate(t, canvas);
    Frame();
    return root ? root->GetComponent<T>() : nullptr;
  }
  // Centre of a child, in layout units (the level fills the canvas, so local = layout).
  Vec2 At(const std::string& path) const {
    GameObject* g = root->Find(path);
    EXPECT_NE(g, nullptr) << path;
    return g ? (g->transform()->position() * 100).xy() : Vec2{};
  }
  void TapAt(const std::string& path) { Tap(At(path)); }

  GameObject* root = nullptr;
  FakeLevelServices services;
  std::vector<Vec3>& errors = services.errorMarks;
  std::vector<Vec3>& successes = services.successMarks;

 private:
  std::string oldRoot_;
};

}  // namespace zn::test
