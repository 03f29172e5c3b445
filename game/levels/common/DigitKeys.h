// Keypad buttons named after their digit ("0" to "9").
#pragma once

#include <string>

// The digit a key's object name stands for; -1 when the name is not a single digit (a wrong key,
// never a crash).
inline int DigitOfKeyName(const std::string& name) {
  return name.size() == 1 && name[0] >= '0' && name[0] <= '9' ? name[0] - '0' : -1;
}
