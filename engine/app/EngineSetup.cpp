/*
 * Hands the engine its sprite and audio loaders and the cloner for list rows as callbacks, then
 * lets input, events, tweens and preferences install themselves.
 */
#include "engine/app/EngineSetup.h"

#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListView.h"

namespace zn {

void InstallEngine() {
  static bool done = false;
  // The flag is set before the work, so later calls return here and nothing is installed twice.
  if (done) return;
  done = true;
  Resources::SetSpriteLoader([](const std::string& id) { return Sprite::Load(id); });
  Resources::SetAudioLoader([](const std::string& path) { return AudioClip::Load(path); });
  // Rows of authored lists are live copies of their item template.
  ListView::SetCloner([](GameObject* item, GameObject* parent) { return Instantiate(item, parent); });
  Input::Install();
  EventSystem::Install();
  Tweens::Install();
  Prefs::Install();
}

}  // namespace zn
