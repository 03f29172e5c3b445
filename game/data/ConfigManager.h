// The per-language level configuration and the language choice.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/data/LanguageType.h"
#include "game/data/QuestionModel.h"

class ConfigModel {
 public:
  static constexpr const char* questionCfgPath = "Config/{0}/QuestionConfig";
  static constexpr const char* activityCfgPath = "Config/{0}/Activity/ActivityQuestionConfig";

  // Loads both lists of the language; a missing or malformed file throws QuestionConfigError.
  explicit ConfigModel(LanguageType languageType);

  LanguageType languageType;
  const QuestionModelList& Questions() const { return _questionModelList; }
  const ActivityQuestionModel& Activities() const { return _activityQuestionModel; }

  // Christmas records in the Christmas mode, otherwise normal records + 1 (the place after the last).
  int GetQuestionCount() const;
  // Both consult the current ConfigManager model, whichever model they are called on.
  const QuestionModel& GetQuestionModel(int index) const;

 private:
  QuestionModelList _questionModelList;
  ActivityQuestionModel _activityQuestionModel;
};

class ConfigManager {
 public:
  static constexpr const char* LanguageKey = "LanguageType";

  // First call only: CheckLanguage.
  static void Init();
  // Stored "LanguageType" preference, else the device language; text table; SetLanguage.
  static void CheckLanguage();
  // Rebuilds the model and broadcasts LanguageSwitch unless the language is already in force.
  static void SetLanguage(LanguageType language);
  static LanguageType GetLanguage() { return _language.value_or(LanguageType::en); }
  static const ConfigModel* Current() { return _configModel.get(); }
  static bool Inited() { return _inited; }
  // When set, CheckLanguage uses it in place of the stored and the device language (--lang).
  static inline std::optional<LanguageType> languageOverride;
  // Back to the state before Init (tests).
  static void Reset();

 private:
  static inline std::optional<LanguageType> _language;
  static inline std::unique_ptr<ConfigModel> _configModel;
  static inline bool _inited = false;
};
