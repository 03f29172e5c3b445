#include "engine/prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <variant>

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/core/World.h"

namespace zn {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";
// Saves are spaced at least this far apart (real seconds), well inside the one-second promise.
constexpr double kAutosaveInterval = 0.5;

using Value = std::variant<int, float, std::string>;

// Wall-clock seconds: a headless run steps game time faster than real time, and a crash costs real time.
double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Store {
  std::string dir;
  bool dirSet = false;
  bool loaded = false;
  bool dirty = false;
  bool installed = false;
  bool failing = false;  // the last save could not be written; autosave keeps retrying
  double lastSave = -1e9;
  std::function<void(const std::string& why)> onSaveFailed;
  std::map<std::string, Value, std::less<>> values;
};

Store& S() {
  static Store* s = new Store();
  return *s;
}

std::string FloatText(float f) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  std::string s(buf, r.ptr);
  // Keep it a JSON number that reads back as a float ("1" would still do, but "1.0" is clearer).
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  return s;
}

std::string Serialise(const Store& s) {
  auto key = [](const std::string& k) { return json(k).dump(-1, ' ', false, json::error_handler_t::replace); };
  std::string ints, floats, strings;
  for (auto& [k, v] : s.values) {
    if (auto* i = std::get_if<int>(&v)) ints += (ints.empty() ? "\n    " : ",\n    ") + key(k) + ": " + std::to_string(*i);
    else if (auto* f = std::get_if<float>(&v)) {
      if (!std::isfinite(*f)) continue;  // JSON has no NaN/infinity; such a value is not kept
      floats += (floats.empty() ? "\n    " : ",\n    ") + key(k) + ": " + FloatText(*f);
    } else {
      strings += (strings.empty() ? "\n    " : ",\n    ") + key(k) + ": " +
                 json(std::get<std::string>(v)).dump(-1, ' ', false, json::error_handler_t::replace);
    }
  }
  auto section = [](const std::string& body) { return body.empty() ? std::string("{}") : "{" + body + "\n  }"; };
  return "{\n  \"ints\": " + section(ints) + ",\n  \"floats\": " + section(floats) + ",\n  \"strings\": " +
         section(strings) + "\n}\n";
}

// Reads the document; false when it is not the shape this store writes.
bool Deserialise(const std::string& text, std::map<std::string, Value, std::less<>>& out, std::string& why) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    why = "not valid JSON";
    return false;
  }
  if (!doc.is_object()) {
    why = "not a JSON object";
    return false;
  }
  for (auto& [section, body] : doc.items()) {
    if (section != "ints" && section != "floats" && section != "strings") {
      why = "unknown section '" + section + "'";
      return false;
    }
    if (!body.is_object()) {
      why = "section '" + section + "' is not an object";
      return false;
    }
  }
  // Sections in a fixed order: a key found in two of them keeps its first value (ints, then floats,
  // then strings), whatever order the file lists them in.
  for (const char* section : {"ints", "floats", "strings"}) {
    auto body = doc.find(section);
    if (body == doc.end()) continue;
    for (auto& [k, v] : body->items()) {
      Value value;
      if (std::string_view(section) == "ints" && v.is_number_integer()) {
        if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT32_MAX)
                                   : v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
          Debug::LogWarning("preferences: ignoring '", k, "': ", v.dump(), " is out of range");
          continue;
        }
        value = v.get<int>();
      } else if (std::string_view(section) == "floats" && v.is_number()) {
        double d = v.get<double>();
        if (!std::isfinite(float(d))) {
          Debug::LogWarning("preferences: ignoring '", k, "': ", v.dump(), " is out of range");
          continue;
        }
        value = float(d);
      } else if (std::string_view(section) == "strings" && v.is_string()) {
        value = v.get<std::string>();
      } else {
        why = "bad value for '" + k + "' in '" + section + "'";
        return false;
      }
      if (!out.emplace(k, std::move(value)).second)
        Debug::LogWarning("preferences: '", k, "' is stored twice; keeping its first value");
    }
  }
  return true;
}

std::string Timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

void SetAside(const std::string& file, const std::string& why) {
  std::string aside = file + ".damaged-" + Timestamp();
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec)
    Debug::LogError("preferences: ", file, " is damaged (", why, ") and could not be moved aside (", ec.message(),
                    "); starting with defaults");
  else
    Debug::LogError("preferences: ", file, " is damaged (", why, "); kept as ", aside, ", starting with defaults");
}

void EnsureLoaded() {
  Store& s = S();
  if (s.loaded) return;
  s.loaded = true;
  // Just read, the store and the file agree: the spacing of saves counts from here, so the values a
  // start-up writes (a first run writes several in its first frames) share one save half a second
  // in, well inside the one-second promise, instead of one each.
  s.lastSave = Now();
  s.values.clear();
  std::string file = Prefs::filePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  if (!fs::is_regular_file(file, ec)) {
    SetAside(file, "not a file");
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    SetAside(file, "unreadable");
    return;
  }
  std::map<std::string, Value, std::less<>> values;
  std::string why;
  if (!Deserialise(text.str(), values, why)) {
    SetAside(file, why);
    return;
  }
  s.values = std::move(values);
}

void Changed() {
  S().dirty = true;
}

// Writing a value a key already holds changes nothing: no save follows (the game re-stores some
// values every second while a level is open).
void Put(const std::string& key, Value v) {
  auto& values = S().values;
  auto it = values.find(key);
  if (it != values.end() && it->second == v) return;
  if (it != values.end()) it->second = std::move(v);
  else values.emplace(key, std::move(v));
  Changed();
}

void Autosave() {
  Store& s = S();
  if (!s.dirty) return;
  if (Now() - s.lastSave < kAutosaveInterval) return;
  Prefs::Save();
}

}  // namespace

int Prefs::GetInt(const std::string& key, int def) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

float Prefs::GetFloat(const std::string& key, float def) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void Prefs::SetInt(const std::string& key, int value) {
  EnsureLoaded();
  Put(key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  Put(key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  Put(key, value);
}

int64_t Prefs::GetInt64(const std::string& key, int64_t def) {
  EnsureLoaded();
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  if (auto* t = std::get_if<std::string>(&it->second)) {
    int64_t v = 0;
    auto r = std::from_chars(t->data(), t->data() + t->size(), v);
    if (r.ec == std::errc() && r.ptr == t->data() + t->size() && !t->empty()) return v;
  }
  return def;
}

void Prefs::SetInt64(const std::string& key, int64_t value) {
  EnsureLoaded();
  if (value >= INT32_MIN && value <= INT32_MAX) Put(key, int(value));
  else Put(key, std::to_string(value));
}

bool Prefs::HasKey(const std::string& key) {
  EnsureLoaded();
  return S().values.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
  EnsureLoaded();
  if (S().values.erase(key)) Changed();
}

void Prefs::DeleteAll() {
  EnsureLoaded();
  S().values.clear();
  Changed();
}

bool Prefs::Save() {
  Store& s = S();
  if (!s.dirty) return true;
  EnsureLoaded();
  std::string why;
  s.lastSave = Now();
  if (!WriteFileAtomically(filePath(), Serialise(s), why)) {
    // Reported once per failing spell; autosave retries and says when it works again.
    if (!s.failing) Debug::LogError("preferences: progress could not be saved: ", why);
    s.failing = true;
    if (s.onSaveFailed) s.onSaveFailed(why);
    return false;
  }
  if (s.failing) Debug::LogError("preferences: saved again to ", filePath());
  s.failing = false;
  s.dirty = false;
  return true;
}

void Prefs::SetDataDir(const std::string& dir) {
  Store& s = S();
  if (s.dirty) Save();
  s.dir = dir;
  s.dirSet = true;
  s.loaded = false;
  s.dirty = false;
  s.failing = false;
  s.values.clear();
}

std::string Prefs::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "zephyr-nook").string();
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return (fs::path(home) / ".local" / "share" / "zephyr-nook").string();
  // No home: never a fixed shared path another user could plant; a folder only we can enter.
  std::string why;
  std::string dir = PrivateTempFolder("zephyr-nook", why);
  if (dir.empty()) Debug::LogError("preferences: no safe data folder (", why, "); progress will not be saved");
  return dir;
}

std::string Prefs::dataDir() { return S().dirSet ? S().dir : DefaultDataDir(); }

std::string Prefs::filePath() {
  std::string dir = dataDir();
  return dir.empty() ? std::string() : (fs::path(dir) / kFileName).string();
}

bool Prefs::dirty() { return S().dirty; }

bool Prefs::saveFailing() { return S().failing; }

void Prefs::SetSaveFailedHandler(std::function<void(const std::string& why)> handler) {
  S().onSaveFailed = std::move(handler);
}

void Prefs::Install() {
  Store& s = S();
  if (s.installed) return;
  s.installed = true;
  // A file-size limit must fail the write, not kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  World& w = World::Get();
  w.AddHook(FramePhase::EndOfFrame, [] { Autosave(); });
  w.applicationPaused.Add([](bool paused) {
    if (paused) Prefs::Save();
  });
  w.applicationQuitting.Add([] { Prefs::Save(); });
}

}  // namespace zn
