// Resources by path without extension, under one root folder: object templates, text files, data
// assets, sprites and audio clips. Missing resources read as empty (null), never as a crash; every
// result is cached until SetRoot or ClearCache.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Forward.h"

namespace zn {

class DataAsset;

// One problem found while loading: "file: object/path: Type.field: message".
struct ResourceError {
  std::string file;
  std::string objectPath;
  std::string field;
  std::string message;
  std::string ToString() const;
};

// The contents of a .json, .csv or .txt file, as UTF-8 text.
class TextAsset {
 public:
  TextAsset(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
  const std::string& path() const { return path_; }
  const std::string& text() const { return text_; }

 private:
  std::string path_;
  std::string text_;
};

// A loaded object template: a finished tree kept outside any scene. Instantiate copies it.
class Template {
 public:
  ~Template();
  const std::string& path() const { return path_; }
  // The prototype tree; read it, never attach or change it.
  const GameObject* prototype() const { return root_.get(); }

 private:
  friend class Resources;
  friend struct TemplateBuilder;
  std::string path_;
  std::unique_ptr<GameObject> root_;
};

class Resources {
 public:
  // The folder resource paths are relative to (clears every cache).
  static void SetRoot(std::string dir);
  static const std::string& root();
  static void ClearCache();

  static std::shared_ptr<Template> LoadTemplate(const std::string& path);
  static std::shared_ptr<TextAsset> LoadText(const std::string& path);
  static std::shared_ptr<DataAsset> LoadData(const std::string& path);
  template <class T>
  static std::shared_ptr<T> LoadData(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadData(path));
  }
  // Through the registered loaders; null when there is no loader or the id cannot be made.
  static std::shared_ptr<Sprite> LoadSprite(const std::string& id);
  static std::shared_ptr<AudioClip> LoadAudio(const std::string& path);

  // Uncached loads that collect every problem instead of logging (the checker, tests).
  static std::shared_ptr<Template> LoadTemplate(const std::string& path, std::vector<ResourceError>& errors);
  static std::shared_ptr<DataAsset> LoadData(const std::string& path, std::vector<ResourceError>& errors);
  // A template from JSON text; `path` names it in errors and is where its base lookups start.
  static std::shared_ptr<Template> ParseTemplate(std::string_view json, const std::string& path,
                                                 std::vector<ResourceError>& errors);

  // The renderer and the audio system register how ids become sprites and clips.
  using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& id)>;
  using AudioLoader = std::function<std::shared_ptr<AudioClip>(const std::string& path)>;
  // Each returns the loader it replaces.
  static SpriteLoader SetSpriteLoader(SpriteLoader loader);
  static AudioLoader SetAudioLoader(AudioLoader loader);
  static bool hasSpriteLoader();
  static bool hasAudioLoader();
  // The id an asset was loaded by (sprites, clips, texts, templates); empty when unknown.
  static std::string AssetName(const std::shared_ptr<Sprite>& s);
  static std::string AssetName(const std::shared_ptr<AudioClip>& a);

  // The file of a resource path with the first matching extension (".json" ...), or empty.
  static std::string FindFile(std::string_view path, std::initializer_list<const char*> extensions);
};

// A copy of the template under parent (a scene root when null), keeping the template's local values.
// The tree is finished (fields set, references pointing into the copy) before it goes live, so
// creation entries see final values. Null when the template is null.
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Template>& t, GameObject* parent = nullptr);
// The same copy with its root switched off before it is attached: nothing in it wakes (no creation
// entries run) until the root is switched on. Null when the template is null.
GameObject* InstantiateDormant(const Template& t, GameObject* parent);
// A copy of a live object with its serialised fields; references into the original subtree point
// into the copy, others stay shared. worldPositionStays keeps the original's world pose.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);

}  // namespace zn
