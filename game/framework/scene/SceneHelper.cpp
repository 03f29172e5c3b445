/*
 * Runs a scene switch as one task chain: start action, the caller's wait, the load, then the end
 * action. Both LoadScene overloads record the scene being left and the start time and meet in
 * Begin. The _isLoading flag spans the whole switch, and requests made meanwhile are ignored.
 */
#include "game/framework/scene/SceneHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/framework/log/Log.h"
#include "game/framework/tasks/CoroutineTask.h"

// Progress goes straight to 0.9, so LoadSceneAsync's first loop finds this loader ready at once.
void TemplateSceneLoader::Begin(const std::string& name) {
  name_ = name;
  template_ = zn::Resources::LoadTemplate("Scenes/" + name);
  progress_ = 0.9f;
}

// The scene is switched first, so that the template's objects are created after the old scene has
// been replaced.
void TemplateSceneLoader::Activate() {
  zn::World::Get().LoadScene(name_);
  if (auto t = std::static_pointer_cast<zn::Template>(template_)) zn::Instantiate(t);
  progress_ = 1;
}

void SceneHelper::OnSingletonInit() {
  zn::World::Get().resetting.Add([this] { _isLoading = false; });
}

std::string SceneHelper::currentSceneName() {
  zn::Scene* s = zn::World::Get().activeScene();
  return s ? s->name() : std::string();
}

void SceneHelper::LoadScene(const std::string& name, float minTime, Action startAction, Action endAction,
                            std::function<void(Continuation)> wait) {
  if (_isLoading) return;
  lastSceneName = currentSceneName();
  // Taken before the caller prepares, so that time counts towards minTime: with a minTime of 2 and
  // 1.5 seconds of preparation, at most 0.5 seconds are left to wait out.
  double start = zn::Time::realtimeSinceStartup;
  Log::I(this, "switch to {0} start time:{1}", name, start);
  if (!wait) {
    Begin(name, start, minTime, std::move(startAction), std::move(endAction), zn::Routine());
    return;
  }
  // The caller prepares first; the switch starts when it calls the continuation (once).
  _isLoading = true;
  // Shared through a pointer because copies of the continuation must see the same flag. Until one
  // of them is called, _isLoading stays set and other requests are ignored.
  auto started = std::make_shared<bool>(false);
  wait([this, name, start, minTime, startAction, endAction, started] {
    if (*started) return;
    *started = true;
    Begin(name, start, minTime, startAction, endAction, zn::Routine());
  });
}

void SceneHelper::LoadScene(const std::string& name, float minTime, Action startAction, Action endAction,
                            zn::Routine wait) {
  if (_isLoading) return;
  lastSceneName = currentSceneName();
  double start = zn::Time::realtimeSinceStartup;
  Log::I(this, "switch to {0} start time:{1}", name, start);
  Begin(name, start, minTime, std::move(startAction), std::move(endAction), std::move(wait));
}

void SceneHelper::Begin(const std::string& name, double startTime, float minTime, Action startAction,
                        Action endAction, zn::Routine wait) {
  _isLoading = true;  // a call made while the task waits is ignored too
  beforeSceneChange.Invoke(lastSceneName, name);
  TaskHelper::Create<CoroutineTask>()
      ->Do([startAction] { if (startAction) startAction(); })
      ->Delay(std::move(wait))
      ->Delay(LoadSceneAsync(name, startTime, minTime))
      ->Do([endAction] { if (endAction) endAction(); })
      ->Execute();
}

// name is taken by value because the coroutine outlives the call that made it and uses the name
// after its waits.
zn::Routine SceneHelper::LoadSceneAsync(std::string name, double startTime, float minTime) {
  _isLoading = true;
  zn::Sprite::TrimCache();  // the memory collection before a load
  std::unique_ptr<SceneLoader> loader = makeLoader ? makeLoader() : std::make_unique<TemplateSceneLoader>();
  loader->Begin(name);
  while (loader->progress() < 0.9f) co_await zn::NextFrame();
  while (zn::Time::realtimeSinceStartup - startTime < double(minTime)) co_await zn::NextFrame();
  loader->Activate();
  Log::I(this, "switch to {0} end time:{1}", name, zn::Time::realtimeSinceStartup);
  // Cleared before the listeners run, so one of them may start the next switch. The end action of
  // this switch comes after them.
  _isLoading = false;
  afterSceneChange.Invoke(lastSceneName, name);
}
