/*
 * Applies the current language to scene objects once, in Awake, so the text table and the language
 * must be set before these objects are created.
 */
#include "game/data/LocalizotionText.h"

#include "engine/render/Text.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"

ZN_REGISTER(LocalizotionText)
ZN_REGISTER(LanguageItemSwitch)
ZN_REGISTER(LanguageNeutral)

void LocalizotionText::Awake() {
  // Without a key the label keeps its template text; an unknown key blanks it, because GetText
  // then returns its empty default.
  if (key.empty()) return;
  if (auto* label = GetComponent<zn::Text>()) label->SetText(Localization::GetText(key));
}

void LanguageItemSwitch::Fields(zn::FieldVisitor& v) {
  v("enGo", enGo);
  v("ptGo", ptGo);
  v("esGo", esGo);
  v("deGo", deGo);
  v("jaGo", jaGo);
}

void LanguageItemSwitch::Awake() {
  const LanguageType lang = ConfigManager::GetLanguage();
  const std::pair<zn::GameObject*, LanguageType> variants[] = {
      {enGo.get(), LanguageType::en}, {ptGo.get(), LanguageType::pt}, {esGo.get(), LanguageType::es},
      {deGo.get(), LanguageType::de}, {jaGo.get(), LanguageType::ja}};
  for (auto& [go, l] : variants)
    if (go) go->SetActive(lang == l);
}
