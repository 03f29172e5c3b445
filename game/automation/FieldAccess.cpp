/*
 * Reads component fields by name through the reflection visitor and turns them into text, counts
 * or objects. FindFieldPath runs a Finder over the owner's Fields and yields a FieldRef, which the
 * FieldAs functions, FieldToString and FieldEquals then interpret by its kind. A FieldRef points
 * into the live component, so it must not be used after that component is gone. DumpScene walks
 * the object tree with the same text conversion.
 */
#include "game/automation/FieldAccess.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace zn;

namespace {

// Fields cannot be stopped half-way, so ok makes the first match stick while the remaining fields
// go by.
struct Finder : FieldVisitor {
  std::string name;
  FieldRef found{};
  bool ok = false;
  void Visit(const char* n, const FieldRef& f) override {
    if (!ok && name == n) {
      found = f;
      ok = true;
    }
  }
};

std::string Num(float v) {
  std::ostringstream s;
  // The classic locale keeps the decimal separator a point, as scripts write it, whatever the
  // global locale is.
  s.imbue(std::locale::classic());
  // Six significant digits: 0.1f prints as 0.1 and 1234567 as 1.23457e+06.
  s << std::setprecision(6) << v;
  return s.str();
}

}  // namespace

bool FindFieldPath(Component* owner, const std::string& spec, FieldRef& out) {
  std::string name = spec;
  // Stays -1 when the spec has no brackets, which later selects the field itself.
  int index = -1;
  size_t br = name.find('[');
  if (br != std::string::npos) {
    if (name.back() != ']') return false;
    // For "cells[2]" br is 5 and the size 8, so one character, "2", is taken and the name becomes
    // "cells". Empty brackets, signs other than a minus, and trailing characters fail the parse; a
    // negative index is refused.
    std::string idx = name.substr(br + 1, name.size() - br - 2);
    auto [p, ec] = std::from_chars(idx.data(), idx.data() + idx.size(), index);
    if (ec != std::errc() || p != idx.data() + idx.size() || index < 0) return false;
    name = name.substr(0, br);
  }
  Finder f;
  f.name = name;
  owner->Fields(f);
  if (!f.ok) return false;
  if (index < 0) {
    out = f.found;
    return true;
  }
  // An index is valid on a list alone and below its current size; on failure out is left
  // untouched.
  if (f.found.kind != FieldKind::List || size_t(index) >= f.found.type->size(f.found.ptr)) return false;
  out = f.found.type->at(f.found.ptr, size_t(index));
  return true;
}

GameObject* FieldAsGameObject(const FieldRef& f) {
  if (f.kind == FieldKind::ObjectRef) return static_cast<Ref<GameObject>*>(f.ptr)->get();
  if (f.kind == FieldKind::ComponentRef) {
    // The pointer's concrete reference type is known to the field's type info, so the component is
    // fetched through it.
    Component* c = f.type->getComponent(f.ptr);
    return c ? c->gameObject() : nullptr;
  }
  return nullptr;
}

bool FieldAsCount(const FieldRef& f, int& n) {
  switch (f.kind) {
    case FieldKind::Int: n = *static_cast<int*>(f.ptr); return true;
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case FieldKind::Float: n = int(std::lround(*static_cast<float*>(f.ptr))); return true;
    case FieldKind::List: n = int(f.type->size(f.ptr)); return true;
    default: return false;
  }
}

std::string FieldToString(const FieldRef& f) {
  switch (f.kind) {
    case FieldKind::Bool: return *static_cast<bool*>(f.ptr) ? "true" : "false";
    case FieldKind::Int: return std::to_string(*static_cast<int*>(f.ptr));
    case FieldKind::Float: return Num(*static_cast<float*>(f.ptr));
    case FieldKind::String: return *static_cast<std::string*>(f.ptr);
    case FieldKind::Vec2: {
      auto v = *static_cast<Vec2*>(f.ptr);
      return Num(v.x) + "," + Num(v.y);
    }
    case FieldKind::Vec3: {
      auto v = *static_cast<Vec3*>(f.ptr);
      return Num(v.x) + "," + Num(v.y) + "," + Num(v.z);
    }
    case FieldKind::Color: {
      auto c = *static_cast<Color*>(f.ptr);
      return Num(c.r) + "," + Num(c.g) + "," + Num(c.b) + "," + Num(c.a);
    }
    case FieldKind::Enum: {
      int v = f.type->getEnum(f.ptr);
      const std::string* n = f.type->enumInfo->NameOf(v);
      // A value without a name is shown as its number.
      return n ? *n : std::to_string(v);
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      GameObject* g = FieldAsGameObject(f);
      return g ? g->name() : "null";
    }
    case FieldKind::List: return "[" + std::to_string(f.type->size(f.ptr)) + " items]";
    default: return "?";
  }
}

bool FieldEquals(const FieldRef& f, const std::string& expected, std::string& found) {
  // Filled before any comparison, so the caller can report the actual value on a mismatch.
  found = FieldToString(f);
  if (f.kind == FieldKind::Float) {
    float e;
    auto [p, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), e);
    // The tolerance grows with the expected value: 0.0001 up to 1, but 0.2 for 2000. The whole
    // text must be a number.
    return ec == std::errc() && p == expected.data() + expected.size() &&
           std::fabs(e - *static_cast<float*>(f.ptr)) <= 1e-4f * std::max(1.0f, std::fabs(e));
  }
  if (f.kind == FieldKind::Bool) {
    bool v = *static_cast<bool*>(f.ptr);
    if (expected == "true" || expected == "1") return v;
    if (expected == "false" || expected == "0") return !v;
    return false;
  }
  // An enumeration matches by its name or by its number.
  if (f.kind == FieldKind::Enum && found != expected) return std::to_string(f.type->getEnum(f.ptr)) == expected;
  return found == expected;
}

bool ObjectText(GameObject* g, std::string& out) {
  for (auto& c : g->components()) {
    Finder f;
    f.name = "text";
    c->Fields(f);
    // A "text" field of another kind is passed over and the search goes on with the next
    // component.
    if (f.ok && f.found.kind == FieldKind::String) {
      out = *static_cast<std::string*>(f.found.ptr);
      return true;
    }
  }
  return false;
}

namespace {
struct Printer : FieldVisitor {
  std::ostream& out;
  explicit Printer(std::ostream& o) : out(o) {}
  void Visit(const char* n, const FieldRef& f) override {
    // Records and events have no text form here, so they are left out of the dump.
    if (f.kind == FieldKind::Record || f.kind == FieldKind::Event) return;
    out << " " << n << "=" << FieldToString(f);
  }
};

// Prints one header line for the object, an indented line per component, then the children depth
// first with their names appended to the path.
void DumpObject(GameObject* g, const std::string& path, std::ostream& out) {
  Vec3 p = g->transform()->localPosition();
  out << path << (g->activeSelf() ? "" : " [inactive]") << " pos=" << Num(p.x) << "," << Num(p.y);
  if (RectTransform* r = g->rectTransform()) {
    Vec2 s = r->size();
    out << " size=" << Num(s.x) << "," << Num(s.y);
  }
  out << "\n";
  for (auto& c : g->components()) {
    // Skipped because the header line already gives the position and size.
    if (c.get() == g->transform()) continue;
    out << "    " << c->Type().name << (c->enabled() ? "" : " (disabled)");
    Printer pr(out);
    c->Fields(pr);
    out << "\n";
  }
  for (int i = 0; i < g->childCount(); ++i) DumpObject(g->GetChild(i), path + "/" + g->GetChild(i)->name(), out);
}
}  // namespace

void DumpScene(GameObject* root, std::ostream& out) {
  if (root) {
    DumpObject(root, root->name(), out);
    return;
  }
  World::Get().ForEachRoot([&](GameObject* g) { DumpObject(g, g->name(), out); });
}
