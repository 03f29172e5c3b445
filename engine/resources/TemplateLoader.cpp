// JSON templates and data assets: base merging, strict field loading, reference resolution.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesInternal.h"

namespace zn {

using json = nlohmann::json;
namespace fs = std::filesystem;

struct TemplateBuilder {
  static std::shared_ptr<Template> Make(const std::string& path, std::unique_ptr<GameObject> root) {
    auto t = std::make_shared<Template>();
    t->path_ = path;
    t->root_ = std::move(root);
    return t;
  }
};

namespace {

// Worded to follow "got" or "is" in an error message. The JSON library keeps signed and unsigned
// integers as separate types; both read as a whole number here, while 3.0 is just a number.
const char* KindOf(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "an unknown value";
  }
}

// Deeper than any template needs (ours reach 15); a limit keeps the recursive builder on the stack.
constexpr size_t kMaxJsonDepth = 64;
constexpr size_t kMaxBaseChain = 16;

// Counts nested arrays and objects, with the root as level 1 and plain values adding nothing:
// {"a": [1]} gives 2. It keeps its own stack instead of recursing, because it must cope with the
// very depth it is there to detect.
size_t JsonDepth(const json& root) {
  size_t deepest = 0;
  std::vector<std::pair<const json*, size_t>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth);
    // Past the limit the exact depth no longer matters, so the walk stops; the result is then 65,
    // enough for ParseJson to refuse.
    if (depth > kMaxJsonDepth) break;
    for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
  }
  return deepest;
}

bool ParseJson(const std::string& text, json& out, std::string& error) {
  try {
    out = json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::exception& e) {
    error = std::string("invalid JSON: ") + e.what();
    return false;
  }
  if (JsonDepth(out) > kMaxJsonDepth) {
    out = nullptr;
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  return true;
}

// A member that must be text; anything else reads as `fallback` (the builder reports the type).
std::string TextMember(const json& object, const char* key, const std::string& fallback = {}) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool IsTemplateKey(const std::string& k) {
  return k == "name" || k == "active" || k == "tag" || k == "layer" || k == "rect" || k == "transform" ||
         k == "components" || k == "children" || k == "base";
}

// Where a value sits, for error messages.
struct Where {
  std::string objectPath;
  std::string field;
};

// Builds objects from one JSON document and notes each problem instead of stopping at the first,
// so a single run can list many. References are only recorded while the tree is built;
// ResolveFixups settles them afterwards. The caller must set root before that call, and must keep
// both the document and the tree alive until it returns.
struct Loader {
  std::string file;
  std::vector<ResourceError>* errors;
  GameObject* root = nullptr;
  bool allowSceneRefs = true;  // data assets have no tree to point into

  // A reference waiting for its target: either field is set, or call is non-null and arg goes with
  // it. field.ptr and call point into the object being built and arg into the JSON document, so
  // none of these may move or be freed before ResolveFixups.
  struct Fixup {
    FieldRef field;                      // ObjectRef / ComponentRef
    PersistentCall* call = nullptr;      // or a wired call
    const json* arg = nullptr;
    std::string path;
    Where where;
  };
  std::vector<Fixup> fixups;

  void Error(const Where& w, std::string message) {
    errors->push_back({file, w.objectPath, w.field, std::move(message)});
  }

  // ---- plain values ----

  bool Floats(const json& v, float* out, size_t minN, size_t maxN, const Where& w, const char* what) {
    // Reads minN to maxN numbers into out and leaves the elements past v.size() untouched, which
    // is how callers supply defaults. On a bad element the earlier ones have already been written,
    // so callers use out only after a true result.
    if (!v.is_array() || v.size() < minN || v.size() > maxN) {
      Error(w, std::string("expected ") + what + ", got " + KindOf(v));
      return false;
    }
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) {
        Error(w, std::string("expected ") + what + ", element " + std::to_string(i) + " is " + KindOf(v[i]));
        return false;
      }
      out[i] = v[i].get<float>();
    }
    return true;
  }

  bool ReadVec2(const json& v, Vec2& out, const Where& w) {
    float f[2];
    if (!Floats(v, f, 2, 2, w, "[x, y]")) return false;
    out = {f[0], f[1]};
    return true;
  }

  bool ReadVec3(const json& v, Vec3& out, const Where& w, float defaultZ = 0) {
    // [3, 4] fills the first two elements and keeps defaultZ for the third: 0 for a position, 1
    // for a scale.
    float f[3] = {0, 0, defaultZ};
    if (!Floats(v, f, 2, 3, w, "[x, y] or [x, y, z]")) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }

  // z degrees, [x, y, z] Euler degrees, or [x, y, z, w] quaternion.
  bool ReadRotation(const json& v, Quat& out, const Where& w) {
    if (v.is_number()) {
      out = Quat::Euler(0, 0, v.get<float>());
      return true;
    }
    float f[4];
    if (!Floats(v, f, 3, 4, w, "z degrees, [x, y, z] degrees or [x, y, z, w]")) return false;
    // With three numbers f[3] was never written, so the size picks the form before it is read.
    // Quaternions are normalised, so [0, 0, 2, 2] means the same rotation as [0, 0, 0.7071,
    // 0.7071].
    out = v.size() == 3 ? Quat::Euler(f[0], f[1], f[2]) : Quat(f[0], f[1], f[2], f[3]).Normalized();
    return true;
  }

  // A number (uniform), [x, y] (z = 1) or [x, y, z].
  bool ReadScale(const json& v, Vec3& out, const Where& w) {
    if (v.is_number()) {
      float s = v.get<float>();
      out = {s, s, s};
      return true;
    }
    return ReadVec3(v, out, w, 1);
  }

  bool ReadColor(const json& v, Color& out, const Where& w) {
    if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      unsigned r, g, b, a = 255;
      int n = 0;
      // The length and digit checks come first because sscanf alone would accept blanks or signs
      // inside %2x. "#FF8000" converts three values and keeps a at 255, giving (255, 128, 0, 255);
      // with nine characters the fourth pair replaces a.
      bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
      if (ok) n = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
      if (ok && n >= 3) {
        out = Color::FromRGBA8(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
        return true;
      }
      Error(w, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
      return false;
    }
    float f[4] = {1, 1, 1, 1};
    if (!Floats(v, f, 3, 4, w, "a colour \"#RRGGBBAA\" or [r, g, b, a]")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }

  // Object paths are relative to the template root; "" and "." name the root.
  static std::string NormalisePath(std::string p) {
    if (p == ".") return {};
    if (p.rfind("./", 0) == 0) p.erase(0, 2);
    return p;
  }

  bool CheckSprite(const std::string& id, const Where& w) {
    // Used when no sprite loader is registered, so ids can still be checked without making a
    // sprite. The emoji: and shape: forms need something after the colon; other ids must name a
    // file, with or without the .png ending.
    if (id.rfind("emoji:", 0) == 0 || id.rfind("shape:", 0) == 0) {
      if (id.find(':') + 1 < id.size()) return true;
      Error(w, "sprite '" + id + "' names nothing after the colon");
      return false;
    }
    if (!Resources::FindFile(id, {"", ".png"}).empty()) return true;
    Error(w, "no sprite '" + id + "' (not emoji:, shape: or a PNG under the resources)");
    return false;
  }

  void Apply(const json& v, const FieldRef& f, const Where& w) {
    // Stores one JSON value in the field f describes; f.ptr must point at an object of the type
    // f.kind stands for. A value of the wrong type adds an error and leaves the field as it was,
    // and null for a reference or asset does the same without an error.
    switch (f.kind) {
      case FieldKind::Bool:
        if (v.is_boolean()) *static_cast<bool*>(f.ptr) = v.get<bool>();
        else Error(w, std::string("expected true or false, got ") + KindOf(v));
        return;
      case FieldKind::Int:
        if (v.is_number_integer()) {
          int64_t x = v.get<int64_t>();
          // get<int64_t> would wrap a huge unsigned value: 18446744073709551615 would turn into -1
          // and pass the range test. Such values become INT32_MAX + 1 instead, which the test
          // below refuses.
          if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX)) x = int64_t(INT32_MAX) + 1;
          if (x < INT32_MIN || x > INT32_MAX) Error(w, "whole number out of range");
          else *static_cast<int*>(f.ptr) = int(x);
        } else {
          Error(w, std::string("expected a whole number, got ") + KindOf(v));
        }
        return;
      case FieldKind::Float:
        if (v.is_number()) *static_cast<float*>(f.ptr) = v.get<float>();
        else Error(w, std::string("expected a number, got ") + KindOf(v));
        return;
      case FieldKind::String:
        if (v.is_string()) *static_cast<std::string*>(f.ptr) = v.get<std::string>();
        else Error(w, std::string("expected a string, got ") + KindOf(v));
        return;
      case FieldKind::Vec2: ReadVec2(v, *static_cast<Vec2*>(f.ptr), w); return;
      case FieldKind::Vec3: ReadVec3(v, *static_cast<Vec3*>(f.ptr), w); return;
      case FieldKind::Quat: ReadRotation(v, *static_cast<Quat*>(f.ptr), w); return;
      case FieldKind::Color: ReadColor(v, *static_cast<Color*>(f.ptr), w); return;
      case FieldKind::Rect: {
        float r[4];
        if (Floats(v, r, 4, 4, w, "[x, y, width, height]")) *static_cast<Rect*>(f.ptr) = {r[0], r[1], r[2], r[3]};
        return;
      }
      case FieldKind::Enum: {
        const EnumInfo* info = f.type->enumInfo;
        int value = 0;
        if (v.is_string() && info->ValueOf(v.get_ref<const std::string&>(), value)) {
          f.type->setEnum(f.ptr, value);
          return;
        }
        std::string names;
        for (auto& [n, x] : info->values) names += (names.empty() ? "" : ", ") + n;
        Error(w, "expected one of " + info->name + " {" + names + "}, got " +
                     (v.is_string() ? "\"" + v.get<std::string>() + "\"" : std::string(KindOf(v))));
        return;
      }
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        if (v.is_null()) return;
        if (!v.is_string()) {
          Error(w, std::string("expected an object path, got ") + KindOf(v));
          return;
        }
        if (!allowSceneRefs) {
          Error(w, "a data asset cannot refer to scene objects");
          return;
        }
        // The target may be an object further on in the document that has not been built yet, so
        // only its path is kept here.
        fixups.push_back({f, nullptr, nullptr, NormalisePath(v.get<std::string>()), w});
        return;
      case FieldKind::Sprite: {
        if (v.is_null()) return;
        if (!v.is_string()) {
          Error(w, std::string("expected a sprite id, got ") + KindOf(v));
          return;
        }
        const std::string& id = v.get_ref<const std::string&>();
        if (Resources::hasSpriteLoader()) {
          auto s = Resources::LoadSprite(id);
          if (s) *static_cast<std::shared_ptr<Sprite>*>(f.ptr) = s;
          else Error(w, "cannot load sprite '" + id + "'");
        } else {
          CheckSprite(id, w);
        }
        return;
      }
      case FieldKind::Audio: {
        if (v.is_null()) return;
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
          Error(w, std::string("expected an audio clip path, got ") + KindOf(v));
          return;
        }
        const std::string& id = v.get_ref<const std::string&>();
        if (Resources::hasAudioLoader()) {
          auto a = Resources::LoadAudio(id);
          if (a) *static_cast<std::shared_ptr<AudioClip>*>(f.ptr) = a;
          else Error(w, "cannot load audio clip '" + id + "'");
        }
        return;
      }
      case FieldKind::TextAsset: {
        if (v.is_null()) return;
        if (!v.is_string()) {
          Error(w, std::string("expected a text resource path, got ") + KindOf(v));
          return;
        }
        auto t = Resources::LoadText(v.get<std::string>());
        if (t) *static_cast<std::shared_ptr<TextAsset>*>(f.ptr) = t;
        else Error(w, "no text resource '" + v.get<std::string>() + "'");
        return;
      }
      case FieldKind::Template: {
        if (v.is_null()) return;
        if (!v.is_string()) {
          Error(w, std::string("expected a template path, got ") + KindOf(v));
          return;
        }
        // Goes through the cached load, which logs the other template's own problems, so only a
        // summary is added here. If that template refers back to one still loading, its load fails
        // as a cycle and this one is refused in turn.
        auto t = Resources::LoadTemplate(v.get<std::string>());
        if (t) *static_cast<std::shared_ptr<Template>*>(f.ptr) = t;
        else Error(w, "template '" + v.get<std::string>() + "' is missing or broken");
        return;
      }
      case FieldKind::List: {
        if (!v.is_array()) {
          Error(w, std::string("expected an array, got ") + KindOf(v));
          return;
        }
        // Sized once before any element is applied: fixups made inside elements keep pointers to
        // them, and a later resize could move the elements away.
        f.type->resize(f.ptr, v.size());
        for (size_t i = 0; i < v.size(); ++i)
          Apply(v[i], f.type->at(f.ptr, i), {w.objectPath, w.field + "[" + std::to_string(i) + "]"});
        return;
      }
      case FieldKind::Record: {
        if (!v.is_object()) {
          Error(w, std::string("expected an object, got ") + KindOf(v));
          return;
        }
        ApplyFields(v, [&](FieldVisitor& vis) { f.type->visit(f.ptr, vis); }, w, {});
        return;
      }
      case FieldKind::Event: ApplyEvent(v, *static_cast<std::vector<PersistentCall>*>(f.ptr), w); return;
    }
  }

  void ApplyEvent(const json& v, std::vector<PersistentCall>& calls, const Where& w) {
    if (!v.is_array()) {
      Error(w, std::string("expected an array of {\"target\", \"method\", \"arg\"}, got ") + KindOf(v));
      return;
    }
    if (!allowSceneRefs) {
      Error(w, "a data asset cannot wire calls");
      return;
    }
    // Fixups below take &calls[i], so the vector gets its final size first. An entry that is
    // skipped as bad stays default-made, but its error already rejects the whole template.
    calls.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      Where cw{w.objectPath, w.field + "[" + std::to_string(i) + "]"};
      const json& c = v[i];
      if (!c.is_object()) {
        Error(cw, std::string("expected {\"target\", \"method\", \"arg\"}, got ") + KindOf(c));
        continue;
      }
      bool ok = true;
      for (auto& [k, x] : c.items())
        if (k != "target" && k != "method" && k != "arg") {
          Error(cw, "unknown key '" + k + "' in a wired call");
          ok = false;
        }
      auto target = c.find("target");
      auto method = c.find("method");
      if (target == c.end() || !target->is_string()) {
        Error(cw, "a wired call needs \"target\": an object path");
        ok = false;
      }
      if (method == c.end() || !method->is_string() || method->get_ref<const std::string&>().empty()) {
        Error(cw, "a wired call needs \"method\": a method name");
        ok = false;
      }
      if (!ok) continue;
      calls[i].method = method->get<std::string>();
      auto arg = c.find("arg");
      // arg still points into the JSON here: its expected type depends on the method, which is
      // known only when the target has been found.
      fixups.push_back({{}, &calls[i], arg == c.end() ? nullptr : &*arg, NormalisePath(target->get<std::string>()), cw});
    }
  }

  // Applies the keys of obj to the visited fields; any other key (but `skip`) is an error.
  template <class VisitFn>
  void ApplyFields(const json& obj, VisitFn&& visit, const Where& w, std::initializer_list<const char*> skip) {
    // The fields drive the reading: visit offers each field by name, V looks the name up in the
    // JSON, and a field with no key keeps its default. Names that matched are collected in used,
    // and what is left over in the JSON afterwards is reported, which catches misspelt keys.
    struct V : FieldVisitor {
      Loader* self;
      const json* obj;
      const Where* w;
      std::vector<std::string> used;
      std::initializer_list<const char*> skip;
      void Visit(const char* name, const FieldRef& f) override {
        // Reserved keys ("type" names the component) are never field values, even where a field has that name.
        for (const char* s : skip)
          if (std::string_view(name) == s) return;
        auto it = obj->find(name);
        if (it == obj->end()) return;
        used.emplace_back(name);
        std::string prefix = w->field.empty() ? "" : w->field + ".";
        self->Apply(*it, f, {w->objectPath, prefix + name});
      }
    } v;
    v.self = this;
    v.obj = &obj;
    v.w = &w;
    v.skip = skip;
    visit(v);
    for (auto& [k, x] : obj.items()) {
      bool known = std::find(v.used.begin(), v.used.end(), k) != v.used.end();
      for (const char* s : skip) known = known || k == s;
      if (!known) Error({w.objectPath, w.field.empty() ? k : w.field + "." + k}, "unknown field '" + k + "'");
    }
  }

  // ---- objects ----

  void ApplyRect(const json& r, RectTransform* rt, const Where& w) {
    if (!r.is_object()) {
      Error(w, std::string("\"rect\" must be an object, got ") + KindOf(r));
      return;
    }
    // Found out before the loop, because the anchor is applied before the size: nlohmann's default
    // object type iterates in key order, not file order. After a base merge this covers the base's
    // keys too, so a size given by the base also counts.
    bool sizeGiven = r.contains("size");
    for (auto& [k, v] : r.items()) {
      Where kw{w.objectPath, "rect." + k};
      if (k == "pos") {
        Vec3 p;
        if (ReadVec3(v, p, kw)) rt->SetAnchoredPosition3D(p);
      } else if (k == "size") {
        ReadVec2(v, rt->sizeDelta, kw);
      } else if (k == "pivot") {
        ReadVec2(v, rt->pivot, kw);
      } else if (k == "anchor") {
        ApplyAnchor(v, rt, sizeGiven, kw);
      } else if (k == "rot") {
        Quat q;
        if (ReadRotation(v, q, kw)) rt->SetLocalRotation(q);
      } else if (k == "scale") {
        Vec3 s;
        if (ReadScale(v, s, kw)) rt->SetLocalScale(s);
      } else {
        Error(kw, "unknown rect key '" + k + "' (pos, size, anchor, pivot, rot, scale)");
      }
    }
  }

  void ApplyAnchor(const json& v, RectTransform* rt, bool sizeGiven, const Where& w) {
    if (v.is_string()) {
      // Rect only serves as four numbers here: x, y are the minimum anchor and width, height the
      // maximum one. "stretch-top" is min (0, 1), max (1, 1): it spans the parent's width along
      // the top edge.
      static const std::pair<const char*, Rect> presets[] = {
          {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"stretch", {0, 0, 1, 1}},
          {"top", {0.5f, 1, 0.5f, 1}},          {"bottom", {0.5f, 0, 0.5f, 0}},
          {"left", {0, 0.5f, 0, 0.5f}},         {"right", {1, 0.5f, 1, 0.5f}},
          {"top-left", {0, 1, 0, 1}},           {"top-right", {1, 1, 1, 1}},
          {"bottom-left", {0, 0, 0, 0}},        {"bottom-right", {1, 0, 1, 0}},
          {"stretch-x", {0, 0.5f, 1, 0.5f}},    {"stretch-y", {0.5f, 0, 0.5f, 1}},
          {"stretch-top", {0, 1, 1, 1}},        {"stretch-bottom", {0, 0, 1, 0}},
      };
      const std::string& s = v.get_ref<const std::string&>();
      for (auto& [name, a] : presets)
        if (s == name) {
          SetAnchors(rt, {a.x, a.y}, {a.width, a.height}, sizeGiven);
          return;
        }
      Error(w, "unknown anchor preset '" + s + "'");
      return;
    }
    float f[4];
    // Floats takes two to four numbers, so three have to be turned away separately. A value Floats
    // refused already has its message; the inner test adds one only for an array of three.
    if (!Floats(v, f, 2, 4, w, "[x, y], [minX, minY, maxX, maxY] or a preset name") || v.size() == 3) {
      if (v.is_array() && v.size() == 3) Error(w, "anchor takes 2 or 4 numbers");
      return;
    }
    if (v.size() == 2) SetAnchors(rt, {f[0], f[1]}, {f[0], f[1]}, sizeGiven);
    else SetAnchors(rt, {f[0], f[1]}, {f[2], f[3]}, sizeGiven);
  }

  static void SetAnchors(RectTransform* rt, Vec2 min, Vec2 max, bool sizeGiven) {
    rt->SetAnchors(min, max);
    rt->anchorsGiven = true;
    // A stretched axis fills its parent unless a size (an inset) is given.
    if (!sizeGiven) {
      // An axis stretches when its two anchors differ. For "stretch-x", min.x 0 and max.x 1 zero
      // the width, while min.y and max.y are both 0.5 and the height keeps its value.
      if (min.x != max.x) rt->sizeDelta.x = 0;
      if (min.y != max.y) rt->sizeDelta.y = 0;
    }
  }

  void ApplyTransform(const json& t, Transform* tr, const Where& w) {
    if (!t.is_object()) {
      Error(w, std::string("\"transform\" must be an object, got ") + KindOf(t));
      return;
    }
    for (auto& [k, v] : t.items()) {
      Where kw{w.objectPath, "transform." + k};
      if (k == "pos") {
        Vec3 p;
        if (ReadVec3(v, p, kw)) tr->SetLocalPosition(p);
      } else if (k == "rot") {
        Quat q;
        if (ReadRotation(v, q, kw)) tr->SetLocalRotation(q);
      } else if (k == "scale") {
        Vec3 s;
        if (ReadScale(v, s, kw)) tr->SetLocalScale(s);
      } else {
        Error(kw, "unknown transform key '" + k + "' (pos, rot, scale)");
      }
    }
  }

  void ApplyComponent(const json& c, GameObject* go, const std::string& objPath, size_t index) {
    Where w{objPath, "components[" + std::to_string(index) + "]"};
    if (!c.is_object()) {
      Error(w, std::string("a component must be an object, got ") + KindOf(c));
      return;
    }
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) {
      Error(w, "a component needs \"type\": a component class name");
      return;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    w.field = typeName;
    const TypeInfo* info = TypeRegistry::Get().Find(typeName);
    if (!info) {
      Error(w, "unknown component type '" + typeName + "'");
      return;
    }
    // The transform is made together with the object, in the kind BuildObject chose, so a second
    // one cannot be listed.
    if (info->IsA(Transform::StaticType())) {
      Error(w, "a transform is set with \"rect\" or \"transform\", not as a component");
      return;
    }
    if (!info->create) {
      Error(w, "component type '" + typeName + "' cannot be created (abstract)");
      return;
    }
    Component* comp = go->AddComponent(*info);
    if (!comp) return;
    if (auto en = c.find("enabled"); en != c.end()) {
      if (en->is_boolean()) comp->SetEnabled(en->get<bool>());
      else Error({objPath, typeName + ".enabled"}, std::string("expected true or false, got ") + KindOf(*en));
    }
    Where fw{objPath, typeName};
    // "type" and "enabled" have been dealt with above and are kept from the fields, so a
    // component's own field with either name cannot be set from JSON.
    ApplyFields(c, [comp](FieldVisitor& v) { comp->Fields(v); }, fw, {"type", "enabled"});
  }

  std::unique_ptr<GameObject> BuildObject(const json& node, bool parentIsRect, const std::string& parentPath,
                                          const std::string& defaultName) {
    if (!node.is_object()) {
      Error({parentPath, ""}, std::string("an object must be a JSON object, got ") + KindOf(node));
      return nullptr;
    }
    std::string name = defaultName;
    if (auto n = node.find("name"); n != node.end()) {
      if (n->is_string()) name = n->get<std::string>();
      else Error({parentPath, "name"}, std::string("expected a string, got ") + KindOf(*n));
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    bool hasRect = node.contains("rect"), hasTransform = node.contains("transform");
    if (hasRect && hasTransform) Error({path, ""}, "an object has either \"rect\" or \"transform\", not both");
    // An object that says nothing takes the kind of its parent; "rect" wins when both keys are
    // present, and the transform key is then skipped below. For the root, BuildChecked passes
    // true, so a plain root has a rect.
    bool isRect = hasRect || (!hasTransform && parentIsRect);
    std::unique_ptr<GameObject> go = GameObject::CreateDetached(name, isRect);

    for (auto& [k, v] : node.items()) {
      if (k == "name" || k == "components" || k == "children") continue;
      if (k == "active") {
        if (v.is_boolean()) go->SetActive(v.get<bool>());
        else Error({path, "active"}, std::string("expected true or false, got ") + KindOf(v));
      } else if (k == "tag") {
        if (v.is_string()) go->SetTag(v.get<std::string>());
        else Error({path, "tag"}, std::string("expected a string, got ") + KindOf(v));
      } else if (k == "layer") {
        if (v.is_number_integer()) go->SetLayer(v.get<int>());
        else Error({path, "layer"}, std::string("expected a whole number, got ") + KindOf(v));
      } else if (k == "rect") {
        if (isRect) ApplyRect(v, go->rectTransform(), {path, "rect"});
      } else if (k == "transform") {
        if (!hasRect) ApplyTransform(v, go->transform(), {path, "transform"});
      } else if (k == "base") {
        // By now ResolveBases has taken the root's "base" out of the document, so one found here
        // belongs to a nested object.
        Error({path, "base"}, "only the root object can have a base template");
      } else {
        Error({path, k}, "unknown object key '" + k + "'");
      }
    }
    if (auto comps = node.find("components"); comps != node.end()) {
      if (!comps->is_array()) Error({path, "components"}, std::string("expected an array, got ") + KindOf(*comps));
      else
        for (size_t i = 0; i < comps->size(); ++i) ApplyComponent((*comps)[i], go.get(), path, i);
    }
    if (auto kids = node.find("children"); kids != node.end()) {
      if (!kids->is_array()) {
        Error({path, "children"}, std::string("expected an array, got ") + KindOf(*kids));
      } else {
        // Each child is complete before it is attached, and the parent then owns it. Moving the
        // unique_ptr does not move the object, so pointers held by fixups stay good. A child that
        // is not an object was reported and is left out.
        for (auto& k : *kids)
          if (auto child = BuildObject(k, isRect, path, "GameObject")) GameObject::Attach(std::move(child), go.get());
      }
    }
    return go;
  }

  // Needs the whole tree, since a path may lead to any object in it. Each fixup is settled on its
  // own, so one bad path does not hide the next.
  void ResolveFixups() {
    for (auto& fx : fixups) {
      GameObject* target = root->Find(fx.path);
      if (!target) {
        Error(fx.where, "no object at path '" + fx.path + "'");
        continue;
      }
      if (fx.call) {
        ResolveCall(fx, target);
        continue;
      }
      if (fx.field.kind == FieldKind::ObjectRef) {
        *static_cast<Ref<GameObject>*>(fx.field.ptr) = Ref<GameObject>(target);
      } else {
        Component* c = fx.field.type->findOn(target);
        if (!c) {
          Error(fx.where, "object '" + fx.path + "' has no " + fx.field.type->componentName + " component");
          continue;
        }
        fx.field.type->setComponent(fx.field.ptr, c);
      }
    }
  }

  void ResolveCall(Fixup& fx, GameObject* target) {
    PersistentCall& call = *fx.call;
    // Bool is the argument of SetActive, the one method served by the object itself; for others
    // the method found on a component decides.
    ArgKind want = ArgKind::Bool;
    if (call.method == "SetActive") {
      call.target = Ref<Object>(target);
    } else {
      const MethodInfo* m = nullptr;
      // Components are asked in order and the first that has the method becomes the target, so
      // component order matters when two share a method name.
      for (auto& c : target->components()) {
        m = c->Type().FindMethod(call.method);
        if (m) {
          call.target = Ref<Object>(c.get());
          break;
        }
      }
      if (!m) {
        Error(fx.where, "no component on '" + (fx.path.empty() ? target->name() : fx.path) + "' has a method '" +
                            call.method + "'");
        return;
      }
      want = m->arg;
    }
    const json* a = fx.arg;
    bool absent = !a || a->is_null();
    auto bad = [&](const char* expected) {
      Error(fx.where, "'" + call.method + "' takes " + expected + ", the arg is " + (a ? KindOf(*a) : "missing"));
    };
    // The value is read as the type the method takes, not the type JSON used: 2 for a Float method
    // is assigned as a float, while an Int method refuses 2.5.
    switch (want) {
      case ArgKind::None:
        if (!absent) bad("no argument");
        return;
      case ArgKind::Bool:
        if (a && a->is_boolean()) call.arg = a->get<bool>();
        else bad("true or false");
        return;
      case ArgKind::Int:
        if (a && a->is_number_integer()) call.arg = a->get<int>();
        else bad("a whole number");
        return;
      case ArgKind::Float:
        if (a && a->is_number()) call.arg = a->get<float>();
        else bad("a number");
        return;
      case ArgKind::String:
        if (a && a->is_string()) call.arg = a->get<std::string>();
        else bad("a string");
        return;
      case ArgKind::Vec3: {
        Vec3 v;
        if (a && ReadVec3(*a, v, fx.where)) call.arg = v;
        else if (!a) bad("[x, y, z]");
        return;
      }
      case ArgKind::Object: {
        if (absent) {
          call.arg = Ref<Object>();
          return;
        }
        if (!a->is_string()) {
          bad("an object path");
          return;
        }
        // The path starts at the template root, not at the call's target. An absent arg was
        // handled above and passes a null object.
        std::string p = NormalisePath(a->get<std::string>());
        GameObject* g = root->Find(p);
        if (!g) Error(fx.where, "no object at path '" + p + "' (the arg of '" + call.method + "')");
        else call.arg = Ref<Object>(g);
        return;
      }
    }
  }
};

// ---- base templates ----

bool LoadJsonFile(const std::string& path, json& out, std::vector<ResourceError>& errors, bool& missing) {
  std::string file = Resources::FindFile(path, {".json"});
  // A file that does not exist is not an error here: missing tells the caller, who decides whether
  // that matters. Unreadable or invalid files do add an error.
  missing = file.empty();
  if (missing) return false;
  std::string text, err;
  if (!detail::ReadFile(file, text)) {
    errors.push_back({path + ".json", "", "", "cannot read " + file});
    return false;
  }
  if (!ParseJson(text, out, err)) {
    errors.push_back({path + ".json", "", "", err});
    return false;
  }
  return true;
}

// Every level shares one base: its document is parsed once and copied for each merge (a copy is
// several times cheaper than a parse). The file's time and size are checked on every use, so an
// edited base is read again.
struct BaseDoc {
  fs::file_time_type time;
  uintmax_t size = 0;
  json doc;
};

std::unordered_map<std::string, BaseDoc>& BaseDocs() {
  static auto* m = new std::unordered_map<std::string, BaseDoc>();  // process lifetime
  return *m;
}

bool LoadBaseFile(const std::string& path, json& out, std::vector<ResourceError>& errors, bool& missing) {
  std::string file = Resources::FindFile(path, {".json"});
  std::error_code ec1, ec2;
  // The stamp is taken before the file is read: if the file changes in between, the stored stamp
  // is the older one, the next use sees a difference and reads again.
  fs::file_time_type time = file.empty() ? fs::file_time_type{} : fs::last_write_time(file, ec1);
  uintmax_t size = file.empty() ? 0 : fs::file_size(file, ec2);
  bool stamped = !file.empty() && !ec1 && !ec2;
  // The root is part of the key because SetRoot and ClearCache do not touch this map; the same
  // path under another root is another document.
  std::string key = Resources::root() + "/" + path;
  auto& docs = BaseDocs();
  if (auto it = docs.find(key); stamped && it != docs.end() && it->second.time == time && it->second.size == size) {
    missing = false;
    out = it->second.doc;
    return true;
  }
  if (!LoadJsonFile(path, out, errors, missing)) {
    docs.erase(key);
    return false;
  }
  if (stamped) docs[key] = BaseDoc{time, size, out};
  return true;
}

// Lays an overriding document over its base, working on the JSON before any object exists.
// Children are matched by name and components by type; other keys replace the base's value, except
// that rect and transform merge key by key. Errors name the overriding file.
struct Merger {
  std::string file;
  std::vector<ResourceError>* errors;

  void Error(const std::string& objPath, const std::string& msg) { errors->push_back({file, objPath, "", msg}); }

  static json* FindByName(json& list, const std::string& name) {
    for (auto& c : list)
      if (c.is_object() && TextMember(c, "name") == name) return &c;
    return nullptr;
  }

  // An override's "remove": absent, true or false; anything else is a problem and the override is skipped.
  bool RemoveFlag(const json& c, const std::string& path, bool& remove) {
    auto it = c.is_object() ? c.find("remove") : c.end();
    remove = false;
    if (!c.is_object() || it == c.end()) return true;
    if (!it->is_boolean()) {
      errors->push_back({file, path, "remove", std::string("expected true or false, got ") + KindOf(*it)});
      return false;
    }
    remove = it->get<bool>();
    return true;
  }

  // Merge `over` into `base` (both objects).
  void MergeObject(json& base, const json& over, const std::string& path) {
    for (auto& [k, v] : over.items()) {
      if (k == "base" || k == "remove") continue;
      if (k == "children") MergeChildren(base, v, path);
      else if (k == "components") MergeComponents(base, v, path);
      else if ((k == "rect" || k == "transform") && base.contains(k) && base[k].is_object() && v.is_object())
        base[k].update(v);
      else {
        // For rect and transform this is reached when the two sides cannot be merged key by key.
        // An object has only one of the two, so an override that switches from rect to transform
        // must take the old one out, or BuildObject would report both.
        if (k == "rect") base.erase("transform");
        if (k == "transform") base.erase("rect");
        base[k] = v;
      }
    }
  }

  void MergeChildren(json& base, const json& over, const std::string& path) {
    if (!over.is_array()) {
      base["children"] = over;  // the builder reports the wrong type
      return;
    }
    json& kids = base["children"];
    if (!kids.is_array()) kids = json::array();
    // The base's direct children by name (the first of a name wins, as a search would find it), so
    // overriding many children stays linear.
    std::unordered_map<std::string, size_t> index;
    // Holds positions rather than pointers, since push_back may move the array's elements. emplace
    // does not replace an existing key, so the first child of a name keeps its place.
    auto reindex = [&] {
      index.clear();
      for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i].is_object() && kids[i].contains("name") && kids[i]["name"].is_string())
          index.emplace(kids[i]["name"].get<std::string>(), i);
    };
    reindex();
    auto append = [&](const json& c) {
      kids.push_back(c);
      std::string n = TextMember(c, "name", "\x01");
      if (n != "\x01") index.emplace(n, kids.size() - 1);
    };
    for (auto& c : over) {
      if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
        append(c);
        continue;
      }
      std::string name = c["name"].get<std::string>();
      bool remove = false;
      if (!RemoveFlag(c, path + "/" + name, remove)) continue;
      // "Pad/Yes" addresses a descendant of the base.
      json* list = &kids;
      json* found = nullptr;
      std::string p = name;
      bool top = true;
      // Walks one name segment per turn. For "Pad/Yes" the first turn finds Pad through the index,
      // list becomes Pad's children and p becomes "Yes"; the second turn finds Yes there by a
      // plain search and stops. On a match, list is the array that holds found.
      while (true) {
        size_t slash = p.find('/');
        if (top) {
          auto at = index.find(p.substr(0, slash));
          found = at == index.end() ? nullptr : &kids[at->second];
          top = false;
        } else {
          found = FindByName(*list, p.substr(0, slash));
        }
        if (!found || slash == std::string::npos) break;
        if (!found->contains("children") || !(*found)["children"].is_array()) {
          found = nullptr;
          break;
        }
        list = &(*found)["children"];
        p = p.substr(slash + 1);
      }
      std::string childPath = path + "/" + name;
      if (!found) {
        // A plain unmatched name is a new child. A path with a slash can only address something
        // that exists, and a removal needs something to remove, so both of those are errors.
        if (name.find('/') != std::string::npos || remove)
          Error(childPath, "override '" + name + "' matches no child of the base template");
        else
          append(c);
        continue;
      }
      if (remove) {
        for (auto it = list->begin(); it != list->end(); ++it)
          if (&*it == found) {
            list->erase(it);
            break;
          }
        // Erasing shifts the later children down, so the stored positions are stale; a removal
        // deeper in the tree leaves them right.
        if (list == &kids) reindex();
        continue;
      }
      // MergeObject copies the override's name too, and that may be a path: without this, Yes
      // inside Pad would end up being called "Pad/Yes".
      std::string keepName = (*found)["name"].get<std::string>();
      MergeObject(*found, c, childPath);
      (*found)["name"] = keepName;
    }
  }

  void MergeComponents(json& base, const json& over, const std::string& path) {
    if (!over.is_array()) {
      base["components"] = over;
      return;
    }
    json& comps = base["components"];
    if (!comps.is_array()) comps = json::array();
    for (auto& c : over) {
      std::string type = TextMember(c, "type");
      json* found = nullptr;
      size_t index = 0;
      // The first component of that type is the one matched; a second of the same type is passed
      // over. An override without a type matches nothing.
      for (size_t i = 0; i < comps.size() && !type.empty(); ++i)
        if (TextMember(comps[i], "type") == type) {
          found = &comps[i];
          index = i;
          break;
        }
      bool remove = false;
      if (!RemoveFlag(c, path, remove)) continue;
      if (remove) {
        if (found) comps.erase(comps.begin() + long(index));
        else Error(path, "override removes a " + type + " component the base does not have");
      } else if (found) {
        // Field by field, but one level deep: a base with speed 1 and tags [1, 2] overridden by
        // tags [3] keeps speed 1 and gets tags [3], not a joined list.
        for (auto& [k, v] : c.items()) (*found)[k] = v;
      } else {
        comps.push_back(c);
      }
    }
  }
};

// The template document with every base merged in.
bool ResolveBases(json& doc, const std::string& path, std::vector<ResourceError>& errors,
                  std::vector<std::string>& chain) {
  // Replaces doc with its base after laying doc over it, starting from the far end: if C has base
  // B and B has base A, B is laid over A first and C over the result. On failure the reason is in
  // errors and doc keeps its content.
  auto b = doc.find("base");
  if (b == doc.end()) return true;
  std::string file = path + ".json";
  if (!b->is_string()) {
    errors.push_back({file, "", "base", std::string("expected a template path, got ") + KindOf(*b)});
    return false;
  }
  std::string basePath = b->get<std::string>();
  // chain holds the template itself and the bases taken so far, so a base that names any of them
  // would go round for ever.
  if (std::find(chain.begin(), chain.end(), basePath) != chain.end()) {
    errors.push_back({file, "", "base", "base template cycle through '" + basePath + "'"});
    return false;
  }
  if (chain.size() >= kMaxBaseChain) {
    errors.push_back({file, "", "base", "more than " + std::to_string(kMaxBaseChain) + " base templates in a row"});
    return false;
  }
  json base;
  bool missing = false;
  if (!LoadBaseFile(basePath, base, errors, missing)) {
    if (missing) errors.push_back({file, "", "base", "no base template '" + basePath + "'"});
    return false;
  }
  if (!base.is_object()) {
    errors.push_back({basePath + ".json", "", "", "a template must be a JSON object"});
    return false;
  }
  chain.push_back(basePath);
  if (!ResolveBases(base, basePath, errors, chain)) return false;
  std::string rootName = TextMember(doc, "name", TextMember(base, "name"));
  Merger m{file, &errors};
  m.MergeObject(base, doc, rootName);
  base.erase("base");
  doc = std::move(base);
  return true;
}

// Names a root that has no name of its own: "ui/menus/Pause" gives "Pause", and a path without a
// slash is used whole.
std::string LastSegment(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Template> BuildChecked(json doc, const std::string& path, std::vector<ResourceError>& errors) {
  std::string file = path + ".json";
  if (!doc.is_object()) {
    errors.push_back({file, "", "", "a template must be a JSON object"});
    return nullptr;
  }
  // errors may already hold problems from earlier loads by the same caller, so success is judged
  // by what is added from here on.
  size_t before = errors.size();
  std::vector<std::string> chain{path};
  if (!ResolveBases(doc, path, errors, chain)) return nullptr;
  Loader loader{file, &errors};
  std::unique_ptr<GameObject> root = loader.BuildObject(doc, true, "", LastSegment(path));
  if (!root) return nullptr;
  // The root exists only from here, so the references had to wait. doc is a parameter taken by
  // value and outlives ResolveFixups, which matters because the recorded args point into it.
  loader.root = root.get();
  loader.ResolveFixups();
  // A tree with any problem is dropped as a whole; half-loaded templates are not handed out.
  if (errors.size() != before) return nullptr;
  return TemplateBuilder::Make(path, std::move(root));
}

// A value of a type no check above foresaw is still a listed problem, never an uncaught exception.
std::shared_ptr<Template> BuildTemplate(json doc, const std::string& path, std::vector<ResourceError>& errors) {
  try {
    return BuildChecked(std::move(doc), path, errors);
  } catch (const json::exception& e) {
    errors.push_back({path + ".json", "", "", std::string("malformed value: ") + e.what()});
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<Template> Resources::ParseTemplate(std::string_view text, const std::string& path,
                                                   std::vector<ResourceError>& errors) {
  // Takes the text directly, without the cycle guard or a file lookup for the template itself;
  // path supplies the default root name and the first entry of the base chain.
  json doc;
  std::string err;
  if (!ParseJson(std::string(text), doc, err)) {
    errors.push_back({path + ".json", "", "", err});
    return nullptr;
  }
  return BuildTemplate(std::move(doc), path, errors);
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path, std::vector<ResourceError>& errors) {
  // The guard is per path: a template field leading back here finds the path taken and gets an
  // error instead of endless recursion.
  if (!detail::BeginTemplateLoad(path)) {
    errors.push_back({path + ".json", "", "", "template reference cycle: it is used while it loads"});
    return nullptr;
  }
  json doc;
  bool missing = false;
  std::shared_ptr<Template> t;
  // A missing file gives null and no error; a caller that needs to know must test for null as well
  // as for errors.
  if (LoadJsonFile(path, doc, errors, missing)) t = BuildTemplate(std::move(doc), path, errors);
  // Must run once the guard is taken, or later loads of this path would be refused as cycles.
  // BuildTemplate helps by turning JSON exceptions into listed problems.
  detail::EndTemplateLoad(path);
  return t;
}

std::shared_ptr<DataAsset> Resources::LoadData(const std::string& path, std::vector<ResourceError>& errors) {
  json doc;
  bool missing = false;
  if (!LoadJsonFile(path, doc, errors, missing)) return nullptr;
  std::string file = path + ".json";
  auto type = doc.is_object() ? doc.find("type") : doc.end();
  if (!doc.is_object() || type == doc.end() || !type->is_string()) {
    errors.push_back({file, "", "", "a data asset is a JSON object with \"type\": a data asset class"});
    return nullptr;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  std::unique_ptr<DataAsset> asset = DataAssetTypes::Create(typeName);
  if (!asset) {
    errors.push_back({file, "", "type", "unknown data asset type '" + typeName + "'"});
    return nullptr;
  }
  size_t before = errors.size();
  Loader loader{file, &errors};
  // There is no tree to search, so Apply refuses object references and wired calls, and no fixups
  // are left to resolve.
  loader.allowSceneRefs = false;
  DataAsset* raw = asset.get();
  // Starting with the type name as field makes errors read "Type.field"; "type" itself is
  // reserved.
  loader.ApplyFields(doc, [raw](FieldVisitor& v) { raw->Fields(v); }, {"", typeName}, {"type"});
  if (errors.size() != before) return nullptr;
  asset->path_ = path;
  asset->typeName_ = typeName;
  return std::shared_ptr<DataAsset>(std::move(asset));
}

namespace detail {
// A single template key rules a data asset out, whatever its "type" says: {"type": "T", "name":
// "x"} counts as a template. Text that does not parse is neither.
bool LooksLikeDataAsset(const std::string& text) {
  json doc;
  std::string err;
  if (!ParseJson(text, doc, err) || !doc.is_object()) return false;
  auto type = doc.find("type");
  if (type == doc.end() || !type->is_string()) return false;
  for (auto& [k, v] : doc.items())
    if (IsTemplateKey(k)) return false;
  return true;
}
bool LooksLikeTemplate(const std::string& text) {
  json doc;
  std::string err;
  if (!ParseJson(text, doc, err) || !doc.is_object()) return false;
  for (auto& [k, v] : doc.items())
    if (IsTemplateKey(k)) return true;
  return false;
}
bool IsValidJson(const std::string& text, std::string& error) {
  json doc;
  // Valid here means what the loaders accept: comments pass, and nesting beyond kMaxJsonDepth
  // fails although the syntax is correct.
  return ParseJson(text, doc, error);
}
}  // namespace detail

}  // namespace zn
