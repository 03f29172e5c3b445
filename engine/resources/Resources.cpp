/*
 * Finds content by path under one root folder and keeps what it finds in a process-wide cache. The
 * loads without an error list share one pattern: look in the map for that kind, load on a miss,
 * then store the result even when it is null, so a failed path is not tried again until the cache
 * is cleared. Sprites and clips come from loaders registered at run time, and replacing a loader
 * empties its map. The functions at the end copy a template's prototype while it is detached,
 * adjust the copy, and attach it last.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/ResourcesInternal.h"

namespace zn {
namespace fs = std::filesystem;

namespace {

// Tried in order: the source tree's resources folder when the build names one and it exists, the
// folder beside the running executable, then "resources" under the working directory. Only the
// first is checked for existence.
std::string DefaultRoot() {
#ifdef ZN_SOURCE_DIR
  {
    std::error_code ec;
    fs::path p = fs::path(ZN_SOURCE_DIR) / "resources";
    if (fs::is_directory(p, ec)) return p.string();
  }
#endif
  // An installed game keeps resources/ next to its executable.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return (exe.parent_path() / "resources").string();
  return "resources";
}

struct Cache {
  std::string root = DefaultRoot();
  std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
  std::map<std::string, std::shared_ptr<TextAsset>, std::less<>> texts;
  std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> data;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  // Template paths whose load has begun and not ended; ClearCache leaves this set, the root and
  // the loaders alone.
  std::set<std::string, std::less<>> loading;
  Resources::SpriteLoader spriteLoader;
  Resources::AudioLoader audioLoader;
};

// Never destroyed: cached prototypes hold engine objects, which must not outlive the object table.
Cache& C() {
  static Cache* c = new Cache();
  return *c;
}

// Created on first use, so types can register during static initialisation whatever order the
// source files initialise in.
std::map<std::string, DataAssetTypes::Factory, std::less<>>& DataTypes() {
  static auto* m = new std::map<std::string, DataAssetTypes::Factory, std::less<>>();
  return *m;
}

// Compares whole segments: "a/../b" is refused, while "a..b" passes. An empty or absolute path is
// refused too.
bool SafeRelative(std::string_view path) {
  // Resource paths come from our own data, but never let one climb out of the root.
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

std::string ResourceError::ToString() const {
  std::string s = file;
  if (!objectPath.empty()) s += ": " + objectPath;
  if (!field.empty()) s += ": " + field;
  s += ": " + message;
  return s;
}

Template::~Template() = default;

void DataAssetTypes::Register(std::string name, Factory make) { DataTypes()[std::move(name)] = std::move(make); }

std::unique_ptr<DataAsset> DataAssetTypes::Create(std::string_view name) {
  auto it = DataTypes().find(name);
  if (it == DataTypes().end()) return nullptr;
  return it->second();
}

bool DataAssetTypes::Has(std::string_view name) { return DataTypes().count(name) > 0; }

void Resources::SetRoot(std::string dir) {
  ClearCache();
  C().root = std::move(dir);
}

const std::string& Resources::root() { return C().root; }

void Resources::ClearCache() {
  Cache& c = C();
  c.templates.clear();
  c.texts.clear();
  c.data.clear();
  c.sprites.clear();
  c.clips.clear();
}

// The order of extensions decides when several files share a path: LoadText asks for .json, .csv,
// .txt, so notes.json hides notes.txt. An extension of "" accepts a path that already carries one.
std::string Resources::FindFile(std::string_view path, std::initializer_list<const char*> extensions) {
  if (!SafeRelative(path)) return {};
  std::error_code ec;
  for (const char* ext : extensions) {
    fs::path p = fs::path(C().root) / (std::string(path) + ext);
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

namespace detail {

bool ReadFile(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  out = std::move(s).str();
  return true;
}

// False when the path is already in the set, which means a template leads back to itself; the
// caller must then not call EndTemplateLoad, since the entry belongs to the outer load.
bool BeginTemplateLoad(const std::string& path) { return C().loading.insert(path).second; }
void EndTemplateLoad(const std::string& path) { C().loading.erase(path); }

}  // namespace detail

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) {
  Cache& c = C();
  if (auto it = c.templates.find(path); it != c.templates.end()) return it->second;
  std::vector<ResourceError> errors;
  std::shared_ptr<Template> t = LoadTemplate(path, errors);
  for (auto& e : errors) Debug::LogError("template ", e.ToString());
  // One problem rejects the whole template, and the null is cached, so the errors are logged once
  // rather than on each call.
  if (!errors.empty()) t = nullptr;
  c.templates[path] = t;
  return t;
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
  Cache& c = C();
  if (auto it = c.texts.find(path); it != c.texts.end()) return it->second;
  std::shared_ptr<TextAsset> t;
  std::string file = FindFile(path, {".json", ".csv", ".txt"});
  std::string text;
  if (!file.empty()) {
    if (detail::ReadFile(file, text)) t = std::make_shared<TextAsset>(path, std::move(text));
    else Debug::LogWarning("text resource '", path, "': cannot read ", file);
  }
  c.texts[path] = t;
  return t;
}

std::shared_ptr<DataAsset> Resources::LoadData(const std::string& path) {
  Cache& c = C();
  if (auto it = c.data.find(path); it != c.data.end()) return it->second;
  std::vector<ResourceError> errors;
  std::shared_ptr<DataAsset> d = LoadData(path, errors);
  for (auto& e : errors) Debug::LogError("data asset ", e.ToString());
  if (!errors.empty()) d = nullptr;
  c.data[path] = d;
  return d;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& id) {
  Cache& c = C();
  // Checked before the cache and without storing anything, so an id asked for too early still
  // loads once a loader is registered.
  if (!c.spriteLoader) return nullptr;
  if (auto it = c.sprites.find(id); it != c.sprites.end()) return it->second;
  auto s = c.spriteLoader(id);
  c.sprites[id] = s;
  return s;
}

std::shared_ptr<AudioClip> Resources::LoadAudio(const std::string& path) {
  Cache& c = C();
  if (!c.audioLoader) return nullptr;
  if (auto it = c.clips.find(path); it != c.clips.end()) return it->second;
  auto a = c.audioLoader(path);
  c.clips[path] = a;
  return a;
}

Resources::SpriteLoader Resources::SetSpriteLoader(SpriteLoader loader) {
  // After the swap the parameter holds the previous loader, which is what gets returned. The
  // cached sprites, nulls included, came from that loader and are dropped.
  std::swap(C().spriteLoader, loader);
  C().sprites.clear();
  return loader;
}

Resources::AudioLoader Resources::SetAudioLoader(AudioLoader loader) {
  std::swap(C().audioLoader, loader);
  C().clips.clear();
  return loader;
}

bool Resources::hasSpriteLoader() { return static_cast<bool>(C().spriteLoader); }
bool Resources::hasAudioLoader() { return static_cast<bool>(C().audioLoader); }

std::string Resources::AssetName(const std::shared_ptr<Sprite>& s) { return s ? s->id() : std::string(); }

std::string Resources::AssetName(const std::shared_ptr<AudioClip>& a) {
  if (!a) return {};
  // Matches by pointer and prefers the path the clip was cached under; a clip absent from the map
  // gives its own name.
  for (auto& [name, clip] : C().clips)
    if (clip == a) return name;
  return a->name();
}

GameObject* Instantiate(const Template& t, GameObject* parent) {
  if (!t.prototype()) return nullptr;
  std::unique_ptr<GameObject> copy = detail::CloneDetached(t.prototype());
  copy->SetName(copy->name() + "(Clone)");
  return GameObject::Attach(std::move(copy), parent);
}

GameObject* InstantiateDormant(const Template& t, GameObject* parent) {
  if (!t.prototype()) return nullptr;
  std::unique_ptr<GameObject> copy = detail::CloneDetached(t.prototype());
  copy->SetName(copy->name() + "(Clone)");
  // Must come before Attach, which is where an active tree would go live.
  copy->SetActive(false);
  return GameObject::Attach(std::move(copy), parent);
}

GameObject* Instantiate(const std::shared_ptr<Template>& t, GameObject* parent) {
  return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace zn
