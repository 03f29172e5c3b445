// Levels of the catalogue as a player meets them, without the game screen: the level's real
// template under a screen-sized canvas, its configuration record from the real question file, the
// marks and popups recorded, and the automation language driving it through the input layer.
#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/app/Utils.h"
#include "game/automation/AutomationHost.h"
#include "game/automation/Script.h"
#include "game/data/Localization.h"
#include "game/data/QuestionModel.h"
#include "game/app/Global.h"
#include "game/engagement/ScorePopUp.h"
#include "game/play/ContentController.h"
#include "game/play/LevelBasePage.h"
#include "game/ui/PopUpManager.h"
#include "tests/game/play/FakeLevelServices.h"

namespace zn::test {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LevelHost : public AutomationHost {
 public:
  // language: one of the six codes; screen: the window in pixels (its aspect sets the layout height).
  void Open(const std::string& language = "en", int width = 750, int height = 1334) {
    World::Get().Reset();
    root = nullptr;
    level = nullptr;
    popups = nullptr;
    number = 0;
    services.Clear();
    LevelServices::Install(&services);
    Input::Reset();
    EventSystem::Install();
    Resources::SetRoot(ZN_SOURCE_DIR "/resources");
    // Pictures are real sprites (emoji and shapes), as in the game; the previous loader comes back on Close.
    if (!loaderSet) {
      oldLoader = Resources::SetSpriteLoader([](const std::string& id) { return Sprite::Load(id); });
      loaderSet = true;
    }
    prefsDir = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-zn_level_host")).string();
    std::filesystem::create_directories(prefsDir);
    Prefs::SetDataDir(prefsDir);
    Prefs::DeleteAll();
    Utils::Reset();
    Localization::Init(ReadFile(ZN_SOURCE_DIR "/resources/Config/TextConfig.csv"), language);
    Text::SetLanguage(language);
    questions = QuestionModelList(ReadFile(ZN_SOURCE_DIR "/resources/Config/" + language + "/QuestionConfig.json"));
    christQuestions = QuestionModelList(
        ReadFile(ZN_SOURCE_DIR "/resources/Config/" + language + "/Activity/ChristQuestionConfig.json"));
    Global::christmas = false;
    services.records = [this](int i) -> const QuestionModel* {
      const QuestionModelList& list = Global::christmas ? christQuestions : questions;
      return i >= 0 && i < list.Count() ? &list.GetModel(i) : nullptr;
    };
    Camera::main()->SetScreen(width, height);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform()->sizeDelta = Camera::main()->layoutSize();
    canvas->rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
    popups = GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
  }
  void Close() {
    services.Clear();
    LevelServices::Install(nullptr);
    Global::christmas = false;
    World::Get().Reset();
    Utils::Reset();
    root = nullptr;
    level = nullptr;
    if (loaderSet) Resources::SetSpriteLoader(oldLoader);
    loaderSet = false;
  }

  // Shows level n of the normal list or of the Christmas list, by its record, as the game screen does.
  bool ShowLevel(int n, bool christmas, std::string& error) override {
    const QuestionModelList& list = christmas ? christQuestions : questions;
    if (n < 1 || n > list.Count()) {
      error = "no " + std::string(christmas ? "Christmas " : "") + "level " + std::to_string(n);
      return false;
    }
    Global::christmas = christmas;
    const std::string path = ContentController::LevelPath(list.GetModel(n - 1).name, christmas);
    std::vector<ResourceError> problems;
    auto t = Resources::LoadTemplate(path, problems);
    for (auto& p : problems) error += p.ToString() + "\n";
    if (!t) {
      if (error.empty()) error = std::string("no template ") + path;
      return false;
    }
    if (root) GameObject::Destroy(root);
    root = Instantiate(t, canvas);
    level = root ? root->GetComponent<LevelBasePage>() : nullptr;
    if (!level) {
      error = std::string(path) + " has no level component";
      return false;
    }
    number = n;
    level->InitLevel(n);
    return true;
  }
  GameObject* LevelRoot() override { return root; }
  Component* LevelComponent() override { return level; }
  Component* FindScreenOrPopup(const std::string& name) override {
    if (name == ScorePopUp::kName) return score();
    return popups ? popups->Find(name) : nullptr;
  }
  bool LevelWon() override { return level && level->isLevelComplete; }
  int LevelErrors() override { return level ? level->_errorCount : 0; }
  int CurrentLevelNumber() override { return number; }
  int Tips() override { return 0; }
  bool PopupOpen(const std::string& name) override {
    if (name == "FinishPopUp" && !finishedLevels.empty() && finishedLevels.back() == number) return true;
    return popups && popups->IsOpen(name);
  }
  void StepFrame() override { World::Get().Step(1.0f / 60, 1.0 / 60); }
  bool Screenshot(const std::string& path, std::string& error) override {
    Camera* cam = Camera::main();
    if (RenderToPNG(path, cam->pixelWidth(), cam->pixelHeight())) return true;
    error = "could not render " + path;
    return false;
  }

  // Runs a script; 0 when every expect held. The runner's messages go to `log`.
  int Run(const std::string& source, std::string& log) {
    std::vector<ScriptCommand> commands;
    if (!ParseScript(source, commands, log)) return 2;
    std::ostringstream out;
    int rc = ScriptRunner(*this, out).Run(commands);
    log += out.str();
    return rc;
  }

  ScorePopUp* score() {
    GameObject* g = popups ? popups->GetPopUp(ScorePopUp::kName) : nullptr;
    return g ? g->GetComponent<ScorePopUp>() : nullptr;
  }

  QuestionModelList questions, christQuestions;
  GameObject* canvas = nullptr;
  GameObject* root = nullptr;
  LevelBasePage* level = nullptr;
  PopUpManager* popups = nullptr;
  int number = 0;
  // What the level reported (marks, the finish popup, sounds, adverts, events).
  FakeLevelServices services;
  std::vector<Vec3>& errorMarks = services.errorMarks;
  std::vector<Vec3>& successMarks = services.successMarks;
  std::vector<int>& finishedLevels = services.finishedLevels;
  std::string prefsDir;
  Resources::SpriteLoader oldLoader;
  bool loaderSet = false;
};

// A fixture that opens the host in English on a 9:16 screen.
class LevelScene : public ::testing::Test {
 public:
  void SetUp() override { host.Open(); }
  void TearDown() override { host.Close(); }
  template <class T>
  T* Show(int n) {
    std::string error;
    EXPECT_TRUE(host.ShowLevel(n, false, error)) << error;
    host.StepFrame();
    host.StepFrame();
    return host.root ? host.root->GetComponent<T>() : nullptr;
  }
  int Run(const std::string& script) {
    std::string log;
    int rc = host.Run(script, log);
    EXPECT_EQ(rc, 0) << log;
    return rc;
  }
  LevelHost host;
};

}  // namespace zn::test
