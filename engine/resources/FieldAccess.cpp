/*
 * Finds reflected fields by expression, writes them as text, sets them from text, compares them
 * with text and dumps whole object trees. LookupField walks from a component to a FieldRef, which
 * FieldToString, SetFieldFromString and FieldEquals then take. Text is the shared writer: it
 * recurses through lists, records and events, and serves both the comparisons and the dump. A
 * FieldRef points at the live value, so it must not be used after its component is gone or the
 * list holding it has been resized.
 */
#include "engine/resources/FieldAccess.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/core/CharConv.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace zn {

// ---- numbers ----

std::string FormatFloat(float v) {
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  // to_chars gives the shortest text that reads back as the same float, so 0.1f becomes "0.1". It
  // writes no terminating zero, hence the string is built up to r.ptr.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Accepts blanks around the number and one leading plus, but the rest must be a number to its last
// character: " +1.5 " gives 1.5 and "1.5x" fails. On failure out keeps its old value, which
// SetFieldFromString relies on when it passes the field itself.
bool ParseFloat(std::string_view t, float& out) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  // from_chars does not accept a leading plus.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  float v;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  out = v;
  return true;
}

// Follows the same rules as ParseFloat, for decimal whole numbers. "1.5" fails because ".5" is
// left over, and a value too large for int fails through r.ec.
bool ParseInt(std::string_view t, int& out) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return false;
  int v;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  out = v;
  return true;
}

namespace {

// "1,2" / "1, 2" / "(1,2)" / "[1,2]" into up to n floats; returns how many were read, -1 on a bad number.
int ParseFloats(std::string_view t, float* out, int n) {
  while (!t.empty() && (t.front() == '(' || t.front() == '[' || t.front() == ' ')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ')' || t.back() == ']' || t.back() == ' ')) t.remove_suffix(1);
  int count = 0;
  while (!t.empty()) {
    size_t comma = t.find(',');
    std::string_view part = t.substr(0, comma);
    // A number beyond the n-th counts as an error too, so out is never overrun. On -1 the earlier
    // entries of out may already be written.
    if (count >= n || !ParseFloat(part, out[count])) return -1;
    ++count;
    if (comma == std::string_view::npos) break;
    // For "1,2" the first round reads "1" and drops "1,"; the second finds no comma, reads "2" and
    // stops with a count of 2. Empty text gives 0, while an empty part between two commas gives
    // -1.
    t.remove_prefix(comma + 1);
  }
  return count;
}

// Reads n floats in a row. Callers pass the address of x, so the members of Vec2, Vec3 and Rect
// must lie one after another in memory, in the order in which they are to be printed.
std::string Join(const float* v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    if (i) s += ',';
    s += FormatFloat(v[i]);
  }
  return s;
}

// Euler angles read back from a quaternion carry float noise; 1e-4 degrees is plenty.
Vec3 RoundedEuler(Quat q) {
  Vec3 e = q.EulerAngles();
  for (int i = 0; i < 3; ++i) {
    e[i] = std::round(e[i] * 1e4f) / 1e4f;
    // Rounding can reach a full turn: 359.99997 becomes 360 and is written as 0.
    if (e[i] >= 360) e[i] -= 360;
  }
  return e;
}

std::string ColorText(Color c) {
  // The clamp keeps each channel within two hex digits, so the text is always nine characters. A
  // channel of 0.5 gives 127.5, rounds to 128 and prints as 80.
  auto byte = [](float x) { return unsigned(std::lround(std::clamp(x, 0.f, 1.f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

// Escapes quotes, backslashes and newlines, so a string stays on one line and its end can be told
// from the separators around it.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

std::string ObjectText(GameObject* g) { return g ? g->Path() : "null"; }

// The first field with the wanted name wins. A null found.ptr means no match yet, so its initial
// kind carries no meaning.
struct FindVisitor final : FieldVisitor {
  std::string_view name;
  FieldRef found{FieldKind::Bool, nullptr, nullptr};
  void Visit(const char* n, const FieldRef& f) override {
    if (!found.ptr && name == n) found = f;
  }
};

// Keeps fields in visiting order. The names are stored as pointers, not copied.
struct ListVisitor final : FieldVisitor {
  std::vector<std::pair<const char*, FieldRef>> fields;
  void Visit(const char* n, const FieldRef& f) override { fields.emplace_back(n, f); }
};

// Declared ahead because RecordText and Text call each other. quoteStrings affects a string field
// itself; strings inside lists and records are quoted whatever the caller passes.
std::string Text(const FieldRef& f, bool quoteStrings);

std::string RecordText(const FieldRef& f) {
  ListVisitor lv;
  f.type->visit(f.ptr, lv);
  std::string s = "{";
  for (size_t i = 0; i < lv.fields.size(); ++i) {
    if (i) s += ", ";
    s += std::string(lv.fields[i].first) + "=" + Text(lv.fields[i].second, true);
  }
  return s + "}";
}

// Writes a call as target.method(argument). A game object target is given by its path, a component
// by path:Type, as in "Panel/Ok:Button.Press(true)". An empty target reference is written as
// "null".
std::string CallText(const PersistentCall& c) {
  std::string target = "null";
  if (Object* o = c.target.get()) {
    if (auto* g = dynamic_cast<GameObject*>(o)) target = g->Path();
    else if (auto* comp = dynamic_cast<Component*>(o)) target = comp->gameObject()->Path() + ":" + comp->Type().name;
  }
  std::string arg;
  std::visit(
      [&](auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) arg = v ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>) arg = std::to_string(v);
        else if constexpr (std::is_same_v<T, float>) arg = FormatFloat(v);
        else if constexpr (std::is_same_v<T, std::string>) arg = Quoted(v);
        else if constexpr (std::is_same_v<T, Ref<Object>>) arg = ObjectText(ArgAsGameObject(c.arg));
        else if constexpr (std::is_same_v<T, Vec3>) arg = Join(&v.x, 3);
      },
      c.arg);
  return target + "." + c.method + "(" + arg + ")";
}

std::string Text(const FieldRef& f, bool quoteStrings) {
  switch (f.kind) {
    case FieldKind::Bool: return *static_cast<bool*>(f.ptr) ? "true" : "false";
    case FieldKind::Int: return std::to_string(*static_cast<int*>(f.ptr));
    case FieldKind::Float: return FormatFloat(*static_cast<float*>(f.ptr));
    case FieldKind::String: {
      auto& s = *static_cast<std::string*>(f.ptr);
      return quoteStrings ? Quoted(s) : s;
    }
    case FieldKind::Vec2: return Join(&static_cast<Vec2*>(f.ptr)->x, 2);
    case FieldKind::Vec3: return Join(&static_cast<Vec3*>(f.ptr)->x, 3);
    case FieldKind::Quat: {
      // Rotations are written as Euler degrees, the form SetFieldFromString reads back.
      Vec3 e = RoundedEuler(*static_cast<Quat*>(f.ptr));
      return Join(&e.x, 3);
    }
    case FieldKind::Color: return ColorText(*static_cast<Color*>(f.ptr));
    case FieldKind::Rect: return Join(&static_cast<Rect*>(f.ptr)->x, 4);
    case FieldKind::Enum: {
      int v = f.type->getEnum(f.ptr);
      const std::string* n = f.type->enumInfo->NameOf(v);
      // A value without a name is written as its number, which SetFieldFromString also accepts.
      return n ? *n : std::to_string(v);
    }
    case FieldKind::ObjectRef: return ObjectText(static_cast<Ref<GameObject>*>(f.ptr)->get());
    case FieldKind::ComponentRef: {
      Component* c = f.type->getComponent(f.ptr);
      return c ? c->gameObject()->Path() + ":" + c->Type().name : "null";
    }
    case FieldKind::Sprite: {
      auto& s = *static_cast<std::shared_ptr<Sprite>*>(f.ptr);
      return s ? s->id() : "null";
    }
    case FieldKind::Audio: {
      auto& a = *static_cast<std::shared_ptr<AudioClip>*>(f.ptr);
      if (!a) return "null";
      std::string n = Resources::AssetName(a);
      // A clip that is set but has no asset name still has to differ from "null".
      return n.empty() ? "clip" : n;
    }
    case FieldKind::TextAsset: {
      auto& t = *static_cast<std::shared_ptr<TextAsset>*>(f.ptr);
      return t ? t->path() : "null";
    }
    case FieldKind::Template: {
      auto& t = *static_cast<std::shared_ptr<Template>*>(f.ptr);
      return t ? t->path() : "null";
    }
    case FieldKind::List: {
      std::string s = "[";
      size_t n = f.type->size(f.ptr);
      for (size_t i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += Text(f.type->at(f.ptr, i), true);
      }
      return s + "]";
    }
    case FieldKind::Record: return RecordText(f);
    case FieldKind::Event: {
      auto& calls = *static_cast<std::vector<PersistentCall>*>(f.ptr);
      std::string s = "[";
      for (size_t i = 0; i < calls.size(); ++i) {
        if (i) s += ", ";
        s += CallText(calls[i]);
      }
      return s + "]";
    }
  }
  // A kind without a case above gives an empty string.
  return {};
}

// Returns false so that callers can report and leave in one statement. A null error means the
// caller does not want the message.
bool Fail(std::string* error, std::string msg) {
  if (error) *error = std::move(msg);
  return false;
}

// A quoted name (built by appending: GCC 12 warns falsely on "'" + std::string).
std::string Sq(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 2);
  r += '\'';
  r.append(s);
  r += '\'';
  return r;
}

// isalnum is undefined for negative values, which a plain char can hold for bytes outside ASCII;
// hence the cast.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

// Searches the component's own fields by exact name, without going into records or lists. out is
// written only when the field is found.
bool FindField(Component* c, std::string_view name, FieldRef& out) {
  if (!c) return false;
  FindVisitor v;
  v.name = name;
  c->Fields(v);
  if (!v.found.ptr) return false;
  out = v.found;
  return true;
}

// Events are counted as well as lists. A null ref or a field of another kind gives 0.
size_t FieldCount(const FieldRef& f) {
  if (f.kind == FieldKind::List && f.ptr) return f.type->size(f.ptr);
  if (f.kind == FieldKind::Event && f.ptr) return static_cast<std::vector<PersistentCall>*>(f.ptr)->size();
  return 0;
}

// Works on lists alone: an event has a count, but its calls cannot be reached by index.
bool FieldElement(const FieldRef& list, size_t i, FieldRef& out) {
  if (list.kind != FieldKind::List || !list.ptr || i >= list.type->size(list.ptr)) return false;
  out = list.type->at(list.ptr, i);
  return true;
}

// For a component reference this is the object that owns the component. An empty reference, or a
// field that is no reference, gives null.
GameObject* FieldObject(const FieldRef& f) {
  if (!f.ptr) return nullptr;
  if (f.kind == FieldKind::ObjectRef) return static_cast<Ref<GameObject>*>(f.ptr)->get();
  if (f.kind == FieldKind::ComponentRef) {
    Component* c = f.type->getComponent(f.ptr);
    return c ? c->gameObject() : nullptr;
  }
  return nullptr;
}

// Resolves a field name followed by any number of [index] and .member steps, and optionally a
// /path that ends the expression. In "rows[2].icon/Label", rows is found on the component, element
// 2 is taken, its member icon must refer to an object, and Label is searched for under that
// object. out is written only on success.
bool LookupField(Component* c, std::string_view expr, FieldLookup& out, std::string* error) {
  if (!c) return Fail(error, "no component");
  size_t i = 0;
  while (i < expr.size() && IsIdentChar(expr[i])) ++i;
  std::string_view name = expr.substr(0, i);
  FieldRef cur;
  if (name.empty() || !FindField(c, name, cur))
    return Fail(error, c->Type().name + " has no field '" + std::string(name) + "'");
  while (i < expr.size()) {
    char ch = expr[i];
    if (ch == '[') {
      size_t close = expr.find(']', i);
      int index = -1;
      // Negative indexes are refused here, before the cast to size_t would turn -1 into a huge
      // number.
      if (close == std::string_view::npos || !ParseInt(expr.substr(i + 1, close - i - 1), index) || index < 0)
        return Fail(error, "bad index in '" + std::string(expr) + "'");
      FieldRef el;
      if (!FieldElement(cur, size_t(index), el))
        return Fail(error, Sq(expr.substr(0, i)) + " has no element " + std::to_string(index) +
                               " (it has " + std::to_string(FieldCount(cur)) + ")");
      cur = el;
      i = close + 1;
    } else if (ch == '.') {
      size_t j = i + 1;
      while (j < expr.size() && IsIdentChar(expr[j])) ++j;
      std::string_view member = expr.substr(i + 1, j - i - 1);
      // Checked before the visit, since type->visit is meant for records.
      if (cur.kind != FieldKind::Record) return Fail(error, Sq(expr.substr(0, i)) + " is not a record");
      FindVisitor v;
      v.name = member;
      cur.type->visit(cur.ptr, v);
      if (!v.found.ptr) return Fail(error, "record has no field '" + std::string(member) + "'");
      cur = v.found;
      i = j;
    } else if (ch == '/') {
      GameObject* g = FieldObject(cur);
      if (!g) return Fail(error, Sq(expr.substr(0, i)) + " does not refer to an object");
      // Everything after the slash goes to Find as one path, so no [index] or .member step can
      // follow it.
      std::string_view rest = expr.substr(i + 1);
      GameObject* t = g->Find(rest);
      if (!t) return Fail(error, "no object '" + std::string(rest) + "' under '" + g->Path() + "'");
      // The result is an object, not a field. With the null ptr, FieldToString gives "null" and
      // SetFieldFromString refuses it, so callers have to look at out.object.
      out.field = {FieldKind::ObjectRef, nullptr, nullptr};
      out.object = t;
      return true;
    } else {
      return Fail(error, "unexpected '" + std::string(1, ch) + "' in '" + std::string(expr) + "'");
    }
  }
  out.field = cur;
  // Also filled in for a plain field that refers to an object; null for the other fields.
  out.object = FieldObject(cur);
  return true;
}

std::string FieldToString(const FieldRef& f) {
  if (!f.ptr) return "null";
  return Text(f, false);
}

// Values are parsed before they are stored, so text that fails leaves the field unchanged. Lists,
// records, events, references and assets end in the default case and are refused.
bool SetFieldFromString(const FieldRef& f, std::string_view text, std::string* error) {
  if (!f.ptr) return Fail(error, "no field");
  float v[4];
  // Returns how many numbers were read, or -1 when there are fewer than minN, more than maxN or a
  // bad one.
  auto floats = [&](int minN, int maxN) {
    int n = ParseFloats(text, v, maxN);
    return n >= minN && n <= maxN ? n : -1;
  };
  switch (f.kind) {
    case FieldKind::Bool:
      if (text == "true" || text == "1") *static_cast<bool*>(f.ptr) = true;
      else if (text == "false" || text == "0") *static_cast<bool*>(f.ptr) = false;
      else return Fail(error, "expected true or false");
      return true;
    case FieldKind::Int:
      if (!ParseInt(text, *static_cast<int*>(f.ptr))) return Fail(error, "expected a whole number");
      return true;
    case FieldKind::Float:
      if (!ParseFloat(text, *static_cast<float*>(f.ptr))) return Fail(error, "expected a number");
      return true;
    case FieldKind::String: *static_cast<std::string*>(f.ptr) = std::string(text); return true;
    case FieldKind::Vec2:
      if (floats(2, 2) < 0) return Fail(error, "expected x,y");
      *static_cast<Vec2*>(f.ptr) = {v[0], v[1]};
      return true;
    case FieldKind::Vec3: {
      // With two numbers z becomes 0 and does not keep its old value: "3,4" stores (3, 4, 0).
      int n = floats(2, 3);
      if (n < 0) return Fail(error, "expected x,y,z");
      *static_cast<Vec3*>(f.ptr) = {v[0], v[1], n == 3 ? v[2] : 0};
      return true;
    }
    case FieldKind::Quat: {
      // One number is a turn about z, so "90" means Euler(0, 0, 90). Two numbers are x and y, with
      // z 0.
      int n = floats(1, 3);
      if (n < 0) return Fail(error, "expected Euler degrees x,y,z (or z)");
      *static_cast<Quat*>(f.ptr) = n == 1 ? Quat::Euler(0, 0, v[0]) : Quat::Euler(v[0], v[1], n == 3 ? v[2] : 0);
      return true;
    }
    case FieldKind::Color: {
      unsigned r, g, b, a = 255;
      std::string s(text);
      // The length and digit tests come first because sscanf's %2x would also accept blanks, signs
      // and shorter groups. "#FF8000" fills three values and leaves a at 255, which is why three
      // are enough.
      bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                 s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
                 std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) >= 3;
      if (!hex) return Fail(error, "expected #RRGGBB or #RRGGBBAA");
      *static_cast<Color*>(f.ptr) = Color::FromRGBA8(uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a));
      return true;
    }
    case FieldKind::Rect:
      if (floats(4, 4) < 0) return Fail(error, "expected x,y,width,height");
      *static_cast<Rect*>(f.ptr) = {v[0], v[1], v[2], v[3]};
      return true;
    case FieldKind::Enum: {
      int x = 0;
      // Names are tried before numbers. A number is stored without checking that some name has
      // that value.
      if (!f.type->enumInfo->ValueOf(text, x) && !ParseInt(text, x))
        return Fail(error, "not a value of " + f.type->enumInfo->name);
      f.type->setEnum(f.ptr, x);
      return true;
    }
    default: return Fail(error, "this field kind cannot be set from text");
  }
}

// Compares by value where it can, so the text need not be spelled as FieldToString would write it.
// A null ref equals "null" and nothing else.
bool FieldEquals(const FieldRef& f, std::string_view text) {
  if (!f.ptr) return text == "null";
  // The tolerance is 1e-4 up to an expected size of 1 and grows in proportion above it: against an
  // expected 2000, a difference of 0.2 still passes.
  auto close = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.f, std::fabs(b)); };
  float v[4];
  switch (f.kind) {
    case FieldKind::Int: {
      int x;
      return ParseInt(text, x) && x == *static_cast<int*>(f.ptr);
    }
    case FieldKind::Float: {
      float x;
      return ParseFloat(text, x) && close(*static_cast<float*>(f.ptr), x);
    }
    case FieldKind::Vec2: {
      auto* p = static_cast<Vec2*>(f.ptr);
      return ParseFloats(text, v, 4) == 2 && close(p->x, v[0]) && close(p->y, v[1]);
    }
    case FieldKind::Vec3: {
      auto* p = static_cast<Vec3*>(f.ptr);
      int n = ParseFloats(text, v, 4);
      // As when setting, a missing z is expected to be 0, not ignored.
      return (n == 2 || n == 3) && close(p->x, v[0]) && close(p->y, v[1]) && close(p->z, n == 3 ? v[2] : 0);
    }
    case FieldKind::Quat: {
      int n = ParseFloats(text, v, 4);
      // Takes one or three numbers; two are refused here, although SetFieldFromString accepts
      // them.
      if (n != 1 && n != 3) return false;
      Quat q = n == 1 ? Quat::Euler(0, 0, v[0]) : Quat::Euler(v[0], v[1], v[2]);
      return q == *static_cast<Quat*>(f.ptr);
    }
    case FieldKind::Color: {
      Color c;
      // Parses the expected colour into a local through the setter, so both accept the same
      // notation. The Color case does not use type, so null will do.
      return SetFieldFromString({FieldKind::Color, &c, nullptr}, text) && c == *static_cast<Color*>(f.ptr);
    }
    case FieldKind::Rect: {
      auto* r = static_cast<Rect*>(f.ptr);
      return ParseFloats(text, v, 4) == 4 && close(r->x, v[0]) && close(r->y, v[1]) && close(r->width, v[2]) &&
             close(r->height, v[3]);
    }
    case FieldKind::Enum: {
      int x = 0;
      return (f.type->enumInfo->ValueOf(text, x) || ParseInt(text, x)) && x == f.type->getEnum(f.ptr);
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      GameObject* g = FieldObject(f);
      if (!g) return text == "null";
      std::string p = g->Path();
      // Matches the full path or a tail that starts at a slash: "Canvas/Panel/Ok" equals
      // "Panel/Ok" and "Ok", but not "anel/Ok". The size test keeps the index of that slash from
      // going below 0.
      return p == text || (p.size() > text.size() && p.compare(p.size() - text.size(), text.size(), text) == 0 &&
                           p[p.size() - text.size() - 1] == '/');
    }
    case FieldKind::List:
    case FieldKind::Event: {
      int n;
      // "3" matches any list or event with three entries. Other text must equal the written form
      // exactly, such as "[1, 2]" with its space.
      if (ParseInt(text, n)) return size_t(n) == FieldCount(f);  // a count
      return Text(f, true) == text;
    }
    // The remaining kinds must match FieldToString's text exactly, so a true bool equals "true"
    // but not "1".
    default: return Text(f, false) == text;
  }
}

// ---- dump ----

namespace {

// Writes one line for the object and an indented line for each component after the transform, then
// does the same for the children, depth first. Children are not indented, since their full path
// shows where they belong.
void DumpObject(GameObject* g, std::ostream& out) {
  Transform* t = g->transform();
  out << g->Path() << (g->activeSelf() ? " active" : " inactive");
  // Tells an object switched off by an ancestor from one that is inactive itself.
  if (g->activeSelf() && !g->activeInHierarchy()) out << "(parent inactive)";
  if (RectTransform* rt = g->rectTransform()) {
    Vec2 p = rt->anchoredPosition();
    Vec2 s = rt->size();
    out << " pos=" << Join(&p.x, 2) << " size=" << Join(&s.x, 2);
  } else {
    Vec3 p = t->localPosition();
    out << " pos=" << Join(&p.x, 3);
  }
  Vec3 e = RoundedEuler(t->localRotation());
  // Default values are left out to keep lines short. A turn about z alone is written as one
  // number, rot=90, otherwise as x,y,z.
  if (e.x != 0 || e.y != 0 || e.z != 0) out << " rot=" << (e.x == 0 && e.y == 0 ? FormatFloat(e.z) : Join(&e.x, 3));
  Vec3 sc = t->localScale();
  if (sc != Vec3{1, 1, 1}) out << " scale=" << Join(&sc.x, 3);
  if (!g->CompareTag("Untagged")) out << " tag=" << g->tag();
  out << "\n";
  auto& comps = g->components();
  // Starts at 1 because the transform's values are already on the object's line.
  for (size_t i = 1; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    out << "  " << c->Type().name << (c->enabled() ? "" : " (disabled)");
    ListVisitor lv;
    c->Fields(lv);
    for (auto& [name, f] : lv.fields) out << " " << name << "=" << Text(f, true);
    out << "\n";
  }
  for (int i = 0; i < g->childCount(); ++i) DumpObject(g->GetChild(i), out);
}

}  // namespace

// A null root still writes a line, so the output shows that there was nothing to dump.
void DumpTree(GameObject* root, std::ostream& out) {
  if (!root) {
    out << "(no object)\n";
    return;
  }
  DumpObject(root, out);
}

}  // namespace zn
