#include "game/data/LocalizotionText.h"

#include "engine/render/Text.h"
#include "game/data/Localization.h"

ZN_REGISTER(LocalizotionText)

void LocalizotionText::Awake() {
  if (key.empty()) return;
  if (auto* t = GetComponent<zn::Text>()) t->SetText(Localization::GetText(key));
}
