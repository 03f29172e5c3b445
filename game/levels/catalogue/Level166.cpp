/*
 * Hides the winning button until a long press. The press handler set in Start blackens the
 * background and activates successBtn, whose method tapToShowSuccess completes the level. Refresh
 * restores the white background and hides the button again.
 */
#include "game/levels/catalogue/Level166.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/interaction/PressTriggers.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level166)

void Level166::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("press", press);
  v("successBtn", successBtn);
}

// Exposed by its string name; no code in this class calls it directly, so renaming the string can
// break a binding.
void Level166::Methods(MethodRegistrar<Level166>& r) { r.Add("tapToShowSuccess", &Level166::tapToShowSuccess); }

void Level166::Start() {
  LevelBasePage::Start();
  if (levelQuestionText) ResizeQuestionKeepingTop(*levelQuestionText, {430, 520});
  if (press)
    press->onLongPress = CallbackSlot<>::CallbackType([this] {
      if (contentBGImg) contentBGImg->SetColor(Color::Black());
      if (successBtn) successBtn->gameObject()->SetActive(true);
    });
}

void Level166::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  // Must follow the base call, because it rewrites whatever text the label holds by then.
  if (levelQuestionText) levelQuestionText->SetText(WithLineBreaks(levelQuestionText->text()));
}

void Level166::tapToShowSuccess() { Completion({}); }

void Level166::Refresh() {
  LevelBasePage::Refresh();
  if (contentBGImg) contentBGImg->SetColor(Color::White());
  if (successBtn) successBtn->gameObject()->SetActive(false);
  if (press) press->ResetFinish();
}
