// Switches engine scenes: loads the next one in the background, holds it back until a minimum time
// has passed, and tells listeners before and after the switch.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "game/framework/core/Singleton.h"

// How a scene is prepared in the background and then made active.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual void Begin(const std::string& name) = 0;
  // 0 … 1; 0.9 means everything is loaded and the scene waits for activation.
  virtual float progress() = 0;
  virtual void Activate() = 0;
};

// Scenes are object templates under "Scenes/<name>" (a scene without one starts empty).
class TemplateSceneLoader : public SceneLoader {
 public:
  void Begin(const std::string& name) override;
  float progress() override { return progress_; }
  void Activate() override;

 private:
  std::string name_;
  std::shared_ptr<void> template_;
  float progress_ = 0;
};

class SceneHelper : public Singleton<SceneHelper> {
 public:
  using Action = std::function<void()>;
  using Continuation = std::function<void()>;

  zn::Delegate<const std::string&, const std::string&> beforeSceneChange;
  zn::Delegate<const std::string&, const std::string&> afterSceneChange;
  std::string lastSceneName;

  static std::string currentSceneName();
  // wait receives a continuation to call when the caller's own preparation is done (empty: start now).
  void LoadScene(const std::string& name, float minTime, Action startAction, Action endAction,
                 std::function<void(Continuation)> wait);
  // wait runs before loading (an empty routine waits one frame).
  void LoadScene(const std::string& name, float minTime, Action startAction, Action endAction, zn::Routine wait);
  zn::Routine LoadSceneAsync(std::string name, double startTime, float minTime);
  bool isLoading() const { return _isLoading; }
  // A world reset ends any load in flight (its routine is gone).
  void OnSingletonInit() override;

  // The loader used for every switch (templates by default; tests install their own).
  static inline std::function<std::unique_ptr<SceneLoader>()> makeLoader;

 private:
  void Begin(const std::string& name, double startTime, float minTime, Action startAction, Action endAction,
             zn::Routine wait);
  bool _isLoading = false;
};
