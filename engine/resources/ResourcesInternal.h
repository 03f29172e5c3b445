// Shared by the resource sources only; not part of the public interface.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Forward.h"

namespace zn::detail {

bool ReadFile(const std::string& file, std::string& out);
// A detached copy of src with its fields; references into src's subtree point into the copy.
std::unique_ptr<GameObject> CloneDetached(const GameObject* src);
// Template paths being loaded right now (reference cycles read as missing).
bool BeginTemplateLoad(const std::string& path);
void EndTemplateLoad(const std::string& path);
// How the checker tells JSON files apart: a data asset is an object with a "type" and no object
// keys; a template has object keys (name, components, children, base, rect, transform ...).
bool LooksLikeDataAsset(const std::string& text);
bool LooksLikeTemplate(const std::string& text);
bool IsValidJson(const std::string& text, std::string& error);

}  // namespace zn::detail
