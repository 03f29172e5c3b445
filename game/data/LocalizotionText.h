// Puts a localised interface text, or a language's variant of a picture, on a scene object when it
// is created. Neither follows later language changes.
#pragma once

#include <string>

#include "engine/core/Component.h"

// On an object with a text label: shows Localization::GetText(key).
class LocalizotionText : public zn::Component {
  ZN_COMPONENT(LocalizotionText, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override { v("key", key); }
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  std::string key;
};

// Activates exactly the variant of the current language; there is none for cn (all inactive).
class LanguageItemSwitch : public zn::Component {
  ZN_COMPONENT(LanguageItemSwitch, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  zn::Ref<zn::GameObject> enGo, ptGo, esGo, deGo, jaGo;
};

// Marks a label whose template text is the same in every language (a name, a sign, a number the code
// fills in): the layout check does not ask for a localisation key for it.
class LanguageNeutral : public zn::Component {
  ZN_COMPONENT(LanguageNeutral, zn::Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};
