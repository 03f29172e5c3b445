/*
 * Puts a tester's panel on screen and wires its two buttons. ShowDebug instantiates the template,
 * Start hides the content, and pause notifications later decide whether it shows.
 */
#include "game/services/DebugCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/app/AppSetting.h"
#include "game/app/EventCenter.h"
#include "game/app/UtilsEventType.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserModel.h"
#include "game/framework/log/UtilsLog.h"

ZN_REGISTER(DebugCanvas)

void DebugCanvas::Fields(zn::FieldVisitor& v) {
  v("content", content);
  v("addKeyButton", addKeyButton);
  v("UnlockButton", UnlockButton);
}

DebugCanvas* DebugCanvas::ShowDebug() {
  if (!AppSetting::debug) return nullptr;
  auto t = zn::Resources::LoadTemplate(kTemplatePath);
  if (!t) {
    UtilsLog::LogError(std::string("DebugCanvas: the template ") + kTemplatePath + " is missing");
    return nullptr;
  }
  zn::GameObject* go = zn::Instantiate(t);
  go->SetActive(true);
  return go->GetComponent<DebugCanvas>();
}

void DebugCanvas::Start() {
  if (content) content->SetActive(false);
  if (addKeyButton) addKeyButton->onClick.AddListener(zn::Callback<>::Bind(this, &DebugCanvas::AddKeys));
  if (UnlockButton) UnlockButton->onClick.AddListener(zn::Callback<>::Bind(this, &DebugCanvas::UnlockAll));
}

// The panel only broadcasts the change of 10; whoever listens to the event applies it.
void DebugCanvas::AddKeys() { EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 10); }

void DebugCanvas::UnlockAll() {
  const ConfigModel* config = ConfigManager::Current();
  // Without a loaded configuration there are no level counts to unlock up to, so the user data
  // stays untouched.
  if (!config) return;
  UserModel* user = UserModel::Get();
  user->levelMaxId = config->Questions().Count();
  user->christmasMaxId = config->Activities().christ.Count();
  UserModel::Save(user);  // a tester's unlock should survive a restart
}

void DebugCanvas::OnApplicationPause(bool) {
  ++pausedCount;
  // Counts 1 to 4 keep the content hidden, 5 shows it, 6 hides it again and 10 shows it next.
  if (content) content->SetActive(pausedCount > 0 && pausedCount % 5 == 0);
}
