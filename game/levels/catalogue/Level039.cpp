#include "game/levels/catalogue/Level039.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/Guidance.h"

using namespace zn;

ZN_REGISTER(Level039)

void Level039::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("textBtn", textBtn);
  v("jButton", jButton);
}

void Level039::Start() {
  LevelBasePage::Start();
  if (textBtn) textBtn->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
  if (jButton)
    jButton->onClick.AddListener(Callback<>([this] {
      // The guide counter only ever moves one level at a time, from the level right after it.
      GuidenceManager& guide = GuidenceManager::Instance();
      if (levelIndex == guide.guideCount() + 1) guide.SetGuideCount(guide.guideCount() + 1);
      CompletionWithMousePosition();
    }));
}
