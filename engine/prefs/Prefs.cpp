#include "engine/prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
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
#include <variant>

#include "engine/core/Log.h"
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
  double lastSave = -1e9;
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
    for (auto& [k, v] : body.items()) {
      if (section == "ints" && v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
        out[k] = v.get<int>();
      else if (section == "floats" && v.is_number())
        out[k] = v.get<float>();
      else if (section == "strings" && v.is_string())
        out[k] = v.get<std::string>();
      else {
        why = "bad value for '" + k + "' in '" + section + "'";
        return false;
      }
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
    Debug::LogWarning("preferences: ", file, " is damaged (", why, ") and could not be moved aside (", ec.message(),
                      "); starting with defaults");
  else
    Debug::LogWarning("preferences: ", file, " is damaged (", why, "); kept as ", aside, ", starting with defaults");
}

void EnsureLoaded() {
  Store& s = S();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  std::string file = Prefs::filePath();
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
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

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

bool AtomicWrite(const std::string& file, const std::string& data, std::string& why) {
  fs::path path(file);
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::string tmp = file + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  if (!ok) why = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
    ok = false;
    why = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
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
  S().values[key] = value;
  Changed();
}

void Prefs::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  S().values[key] = value;
  Changed();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  S().values[key] = value;
  Changed();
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
  if (!AtomicWrite(filePath(), Serialise(s), why)) {
    Debug::LogWarning("preferences: cannot write ", filePath(), ": ", why);
    return false;
  }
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
  s.values.clear();
}

std::string Prefs::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return (fs::path(xdg) / "zephyr-nook").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "zephyr-nook").string();
  return (fs::temp_directory_path() / "zephyr-nook").string();
}

std::string Prefs::dataDir() { return S().dirSet ? S().dir : DefaultDataDir(); }

std::string Prefs::filePath() { return (fs::path(dataDir()) / kFileName).string(); }

bool Prefs::dirty() { return S().dirty; }

void Prefs::Install() {
  Store& s = S();
  if (s.installed) return;
  s.installed = true;
  World& w = World::Get();
  w.AddHook(FramePhase::EndOfFrame, [] { Autosave(); });
  w.applicationPaused.Add([](bool paused) {
    if (paused) Prefs::Save();
  });
  w.applicationQuitting.Add([] { Prefs::Save(); });
}

}  // namespace zn
