// Text layout without pixels: rich-text colour runs, clusters, line breaking (the language's rules,
// between words where it can: see LineBreak.h), alignment, truncation and best fit. Metrics come from an interface so
// tests can use fixed ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace zn {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct RichChar {
  char32_t cp;
  Color color;   // the tag's colour when tagged
  bool tagged;
};

// Reads <color=#RRGGBB[AA]>…</color> (nested, also a few colour names). A broken or unknown tag stays as
// literal text, and an unclosed tag runs to the end.
std::vector<RichChar> ParseRichText(std::string_view utf8, bool richText = true);

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Whether a cluster (base code point plus modifiers) is drawn from the colour emoji face.
  virtual bool IsEmoji(const std::u32string& cluster) const = 0;
  // Advance in layout units at a font size in layout units.
  virtual float Advance(const std::u32string& cluster, float fontSize) const = 0;
  // Baseline-to-baseline distance at line spacing 1, and the ascent above the baseline.
  virtual float LineHeight(float fontSize) const = 0;
  virtual float Ascent(float fontSize) const = 0;
};

struct TextSettings {
  float fontSize = 32;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int minSize = 10, maxSize = 40;
  bool richText = true;
  std::string language;  // the game's language code; chooses the line-breaking rules
};

struct LaidGlyph {
  std::u32string cluster;
  Color color;
  bool tagged = false;
  bool emoji = false;
  bool space = false;
  float x = 0;         // pen position from the rectangle's left edge
  float baseline = 0;  // from the rectangle's top edge, downwards
  float advance = 0;
  int line = 0;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;     // visible lines only
  std::vector<float> lineWidths;     // all lines (before truncation), trailing spaces excluded
  int visibleLines = 0;
  float fontSize = 0;                // after best fit
  float lineHeight = 0;
  float ascent = 0;
  float width = 0;                   // widest line
  float height = 0;                  // height of all lines
  bool fits = true;                  // all lines within the rectangle
  bool brokeWord = false;  // a line had to be cut with no break chance within the width
  bool splitWord = false;  // a line ends inside a word (cut, or at a break chance between letters)
};

TextLayoutResult LayoutText(std::string_view text, const TextSettings& s, Vec2 rectSize, const TextMetrics& m);

}  // namespace zn
