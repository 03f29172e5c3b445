// The layout check: what a player sees of each template in each language and screen shape. Every
// visible label fits its box at its final size (no line cut off, nothing outside the box, best fit
// not below 60 % of the authored size, no line broken inside a word), a label's text comes from the
// localisation table unless it is language-neutral, rounded shapes are nine-sliced, and every
// interactive element and its badges lie on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/resources/Resources.h"

namespace zn {

class Text;

struct ScreenShape {
  const char* name;  // "3:4", "16:9", "19.5:9"
  float height;      // layout units; every screen is 750 wide
};
extern const ScreenShape kScreenShapes[3];
extern const char* const kLayoutLanguages[6];

constexpr float kBestFitFloor = 0.6f;

struct LayoutCheckTarget {
  std::string file;   // named in every problem
  std::string lang;
  ScreenShape shape;
  // The text a label shows; by default the label's own.
  std::function<std::string(const GameObject& owner, const Text& label)> textOf;
  // Literal label text must be marked language-neutral (templates; a live screen has its texts set).
  bool literalNeedsKey = false;
};

// Checks a tree laid out on the screen (the outermost rectangle above it), appending one problem per
// fault: "file: object/path: Component: LANG SHAPE: message".
void CheckLayout(const GameObject& root, const LayoutCheckTarget& target, std::vector<ResourceError>& problems);

// Every template under the resource root, in every language and screen shape.
void CheckTemplateLayouts(const std::string& resourcesRoot, const std::vector<std::string>& templates,
                          std::vector<ResourceError>& problems);

}  // namespace zn
