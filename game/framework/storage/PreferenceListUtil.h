// Lists and 64-bit values in the preference store.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

class PreferenceListUtil {
 public:
  static constexpr char split = ',';

  // Stores the items' texts joined by sep; null items store the empty text.
  template <class T>
  static void SetStrings(const std::string& key, const std::vector<T>* items, char sep = split) {
    std::string text;
    if (items) {
      for (size_t i = 0; i < items->size(); ++i) {
        if (i) text.push_back(sep);
        text += TextOf((*items)[i]);
      }
    }
    zn::Prefs::SetString(key, text);
  }
  template <class T>
  static void SetStrings(const std::string& key, const std::vector<T>& items, char sep = split) {
    SetStrings(key, &items, sep);
  }
  static std::vector<std::string> GetStrings(const std::string& key);
  // Parts that are not whole numbers are skipped, each with an error line.
  static std::vector<int> GetInts(const std::string& key, char sep = split);
  static void SetLong(const std::string& key, int64_t value);
  static int64_t GetLong(const std::string& key);

 private:
  static const std::string& TextOf(const std::string& s) { return s; }
  static std::string TextOf(const char* s) { return s ? s : ""; }
  template <class T>
  static std::string TextOf(const T& v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
  }
};
