/*
 * Tests two components that fit an object to the current language as it comes live: one fills a
 * label from the text table, the other leaves active only the child made for that language. Both
 * are set up on a detached object and then attached to the world, because their fields must be
 * filled in before they act. World, ConfigManager and Localization are reset around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "game/app/EventCenter.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/LocalizotionText.h"

namespace {

class LocalizotionTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    EventCenter::Clear();
    ConfigManager::Reset();
    Localization::Init("Key,en,de\nhello,Hello,Hallo\n", "de");
  }
  void TearDown() override {
    zn::World::Get().Reset();
    ConfigManager::Reset();
    Localization::Clear();
  }
};

TEST_F(LocalizotionTextTest, LabelShowsTheKeysTextWhenCreated) {
  auto go = zn::GameObject::CreateDetached("Label");
  auto* label = go->AddComponent<zn::Text>();
  label->SetText("?");
  go->AddComponent<LocalizotionText>()->key = "hello";
  // Attach takes over ownership and go is empty afterwards, so the test continues with the
  // returned pointer. No world step is needed before the text is there.
  zn::GameObject* live = zn::GameObject::Attach(std::move(go), nullptr);
  EXPECT_EQ(live->GetComponent<zn::Text>()->text(), "Hallo");
  Localization::SetLanguage("en");
  EXPECT_EQ(live->GetComponent<zn::Text>()->text(), "Hallo") << "does not follow later changes";
}

TEST_F(LocalizotionTextTest, OnlyTheCurrentLanguagesVariantIsActive) {
  zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  struct Case {
    LanguageType lang;
    bool en, de;
  };
  for (Case c : {Case{LanguageType::en, true, false}, Case{LanguageType::de, false, true},
                 Case{LanguageType::cn, false, false}}) {
    SCOPED_TRACE(LanguageName(c.lang));
    ConfigManager::SetLanguage(c.lang);
    auto root = zn::GameObject::CreateDetached("Pic");
    zn::GameObject* en = zn::GameObject::Create("en", root.get());
    zn::GameObject* de = zn::GameObject::Create("de", root.get());
    // In the de case the de child starts inactive and must be switched on; in the en and cn cases
    // it starts active and must be switched off.
    de->SetActive(c.lang != LanguageType::de);  // starts the wrong way round
    auto* sw = root->AddComponent<LanguageItemSwitch>();
    sw->enGo = en;
    sw->deGo = de;
    // Only ownership moves here, not the objects, so en and de still point at the children.
    zn::GameObject::Attach(std::move(root), nullptr);
    EXPECT_EQ(en->activeSelf(), c.en);
    EXPECT_EQ(de->activeSelf(), c.de);
  }
}

}  // namespace
