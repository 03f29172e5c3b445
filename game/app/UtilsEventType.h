// Identifiers of the events on the event bus.
#pragma once

#include <cstdint>

enum class UtilsEventType : int32_t {
  LanguageSwitch = 0,       // no argument
  NextLevel = 1,            // no argument
  BgSoundSwitch = 2,        // bool: background music on
  OnTipsDialogShow = 3,     // no argument
  OnTipsDialogClose = 4,    // no argument
  OnTipNumModify = 5,       // int: change of the tip counter
  OnQuestionMutiError = 6,  // no argument
};

// The member name ("NextLevel"); the number for a value outside the enumeration.
const char* ToString(UtilsEventType type);
