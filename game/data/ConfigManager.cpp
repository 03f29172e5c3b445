/*
 * Loads the level records of one language and moves the game over to that language. Init leads to
 * CheckLanguage, which chooses the language and fills the text table, and then to SetLanguage,
 * which builds a ConfigModel and puts it in force. The table must be filled first, because
 * SetLanguage also selects a language in it. Load failures surface as QuestionConfigError with the
 * resource path in front.
 */
#include "game/data/ConfigManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Text.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/data/Localization.h"
#include "game/framework/ext/StringExtension.h"

// The data asset naming the Christmas question file of one language.
class ActivityQuestionConfig : public zn::DataAsset {
 public:
  std::shared_ptr<zn::TextAsset> christ;
  void Fields(zn::FieldVisitor& v) override { v("christ", christ); }
};
ZN_DATA_ASSET(ActivityQuestionConfig)

namespace {
// Parse errors name the file they come from.
QuestionModelList ParseList(const std::string& path, const std::string& text) {
  try {
    return QuestionModelList(text);
  } catch (const QuestionConfigError& e) {
    throw QuestionConfigError(path + ": " + e.what());
  }
}
}  // namespace

ConfigModel::ConfigModel(LanguageType type) : languageType(type) {
  const std::string lang = LanguageName(type);
  // The language name replaces {0}: for de the path is "Config/de/QuestionConfig".
  const std::string questionPath = StringExtension::Format(questionCfgPath, lang);
  auto text = zn::Resources::LoadText(questionPath);
  if (!text) throw QuestionConfigError(questionPath + ": the question file is missing");
  _questionModelList = ParseList(questionPath, text->text());

  const std::string activityPath = StringExtension::Format(activityCfgPath, lang);
  auto asset = zn::Resources::LoadData<ActivityQuestionConfig>(activityPath);
  if (!asset) throw QuestionConfigError(activityPath + ": the data asset is missing or malformed");
  if (!asset->christ) throw QuestionConfigError(activityPath + ": \"christ\" names no question file");
  _activityQuestionModel.christ = ParseList(asset->christ->path(), asset->christ->text());
}

// With 30 normal records this gives 31. GetQuestionModel wraps its index, so the extra place,
// index 30, reads record 0 again.
int ConfigModel::GetQuestionCount() const {
  const ConfigModel* m = ConfigManager::Current();
  if (!m) m = this;
  return Global::christmas ? m->_activityQuestionModel.christ.Count() : m->_questionModelList.Count() + 1;
}

// The reference belongs to the current model. Don't keep it across SetLanguage, which replaces
// that model.
const QuestionModel& ConfigModel::GetQuestionModel(int index) const {
  const ConfigModel* m = ConfigManager::Current();
  if (!m) m = this;
  return Global::christmas ? m->_activityQuestionModel.christ.GetModel(index) : m->_questionModelList.GetModel(index);
}

void ConfigManager::Init() {
  if (_inited) return;
  _inited = true;
  CheckLanguage();
}

void ConfigManager::CheckLanguage() {
  LanguageType language = LanguageUtil::LocalLanguage();
  // An override wins outright: the stored preference is then not even read.
  if (languageOverride) {
    language = *languageOverride;
  } else if (zn::Prefs::HasKey(LanguageKey)) {
    // A stored number outside the six languages would name no configuration folder.
    int stored = zn::Prefs::GetInt(LanguageKey, -1);
    // Valid numbers run from 0 (en) to 5 (ja). A stored 6 is logged and the device language stays.
    if (stored >= 0 && stored <= int(LanguageType::ja)) language = LanguageType(stored);
    else zn::Debug::LogWarning("ConfigManager: ignoring stored language ", stored);
  }
  auto table = zn::Resources::LoadText("Config/TextConfig");
  if (!table) throw QuestionConfigError("Config/TextConfig: the text table is missing");
  try {
    Localization::Init(table->text(), LanguageName(language));
  } catch (const std::exception& e) {
    throw QuestionConfigError("Config/TextConfig: " + std::string(e.what()));
  }
  SetLanguage(language);
}

void ConfigManager::SetLanguage(LanguageType language) {
  // Before the first call _language is empty, so even English passes this test and gets loaded.
  if (_language && *_language == language) return;
  auto model = std::make_unique<ConfigModel>(language);  // a failed load leaves the old model
  _language = language;
  _configModel = std::move(model);
  Localization::SetLanguage(LanguageName(language));
  // Labels take the language's face (Japanese and Chinese ideographs differ) and line-breaking rules.
  zn::Text::SetLanguage(LanguageName(language));
  // Sent last, so that listeners already find the new model, texts and label language in place.
  EventCenter::Broadcast(UtilsEventType::LanguageSwitch);
}

void ConfigManager::Reset() {
  // Must be cleared together with the model: otherwise SetLanguage would take the same language as
  // already in force and load nothing.
  _language.reset();
  _configModel.reset();
  _inited = false;
  languageOverride.reset();
}
