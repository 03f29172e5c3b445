// Serialised fields by name, as text: the automation language's `$field` addressing, `expect field`,
// and the scene dump. All number text is locale-independent ("0.5", never "0,5").
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace zn {

// The field `name` of a component (base-class fields included); false when there is none.
bool FindField(Component* c, std::string_view name, FieldRef& out);

// What an expression names: a field or list element, and the object it leads to.
struct FieldLookup {
  FieldRef field{FieldKind::Bool, nullptr, nullptr};  // ptr null when the expression ends at an object
  GameObject* object = nullptr;  // object/component references (after any /Child/Path), else null
};
// expr: "name", "name[2]", "record.member", "name/Child/Path", "list[1]/Child".
// On failure returns false and says why in *error.
bool LookupField(Component* c, std::string_view expr, FieldLookup& out, std::string* error = nullptr);

// Number of elements of a list (0 for other kinds).
size_t FieldCount(const FieldRef& f);
// List element i; false when out of range or not a list.
bool FieldElement(const FieldRef& list, size_t i, FieldRef& out);
// The object a reference field points at (component references: its object), else null.
GameObject* FieldObject(const FieldRef& f);

// Value as text: 3, 0.5, true, "x,y", "#RRGGBBAA", enum names, object paths, [a, b], {f=v}.
std::string FieldToString(const FieldRef& f);
// Sets plain values (bool, numbers, string, vectors, colour, rect, enum) from text in the same form.
bool SetFieldFromString(const FieldRef& f, std::string_view text, std::string* error = nullptr);
// Compares with text in the same form (numbers compared as numbers, floats within 1e-4).
bool FieldEquals(const FieldRef& f, std::string_view text);

// The live tree below root: one line per object (path, active flag, position, size), then one per
// component with its fields.
void DumpTree(GameObject* root, std::ostream& out);

// Locale-independent number text: shortest form that reads back to the same float.
std::string FormatFloat(float v);
bool ParseFloat(std::string_view text, float& out);
bool ParseInt(std::string_view text, int& out);

}  // namespace zn
