// Reading component fields by name for scripts: `$field`, `$field[i]`, and values as text.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/core/Reflection.h"

// Finds "name" or "name[i]" among the component's declared fields.
bool FindFieldPath(zn::Component* owner, const std::string& name, zn::FieldRef& out);
// The object a reference field points at (a component reference gives its object).
zn::GameObject* FieldAsGameObject(const zn::FieldRef& f);
// A number field's value, or a list's length.
bool FieldAsCount(const zn::FieldRef& f, int& n);
std::string FieldToString(const zn::FieldRef& f);
// Compares with the text of a script; `found` gets the field's value as text.
bool FieldEquals(const zn::FieldRef& f, const std::string& expected, std::string& found);
// The text shown by the object (the first component with a "text" string field).
bool ObjectText(zn::GameObject* g, std::string& out);
// Prints the live scene tree (or one subtree): path, active, position, size, components and fields.
void DumpScene(zn::GameObject* root, std::ostream& out);
