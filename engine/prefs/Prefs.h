// The preference store: int, float and string values by key, kept in one file in the data folder.
// Writes are atomic (temporary file, flush, rename), so a crash never leaves a half-written file.
// After Install() the store saves itself within a second of any change (saves are spaced half a
// second apart, counted from the last save or from reading the file), and on pause and quit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zn {

class Prefs {
 public:
  // A value stored with another type reads as the default.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // Moments and other 64-bit numbers: kept as an int while they fit (so older files read the same),
  // as decimal text beyond (past 2038); a stored text that is not a whole number reads as the default.
  static int64_t GetInt64(const std::string& key, int64_t defaultValue = 0);
  static void SetInt64(const std::string& key, int64_t value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file now (when there are unsaved changes); false when it could not be written.
  static bool Save();

  // The data folder (--data-dir). Unsaved changes go to the old folder first; then the store reads
  // the new one. Default: $XDG_DATA_HOME/zephyr-nook, else ~/.local/share/zephyr-nook, else a folder
  // private to this user in the temporary folder.
  static void SetDataDir(const std::string& dir);
  static std::string dataDir();
  static std::string DefaultDataDir();
  static std::string filePath();
  static bool dirty();
  // True while the latest save could not be written (autosave keeps retrying).
  static bool saveFailing();
  // Called after every save that could not be written, with the reason (for a notice on screen).
  static void SetSaveFailedHandler(std::function<void(const std::string& why)> handler);

  // Adds the autosave, pause and quit hooks to the world (once, however often it is called).
  static void Install();
};

}  // namespace zn
