// A text label: size, colour, alignment, wrapping, best fit, rich-text colour tags, emoji inside text,
// a face per language. Layout is cached until the text, the settings, the size or the language change.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLabel.h"

namespace zn {

class Text : public Graphic, public ILayoutElement, public ITextLabel {
  ZN_COMPONENT(Text, Graphic)
 public:
  Text();
  ~Text() override;
  void Fields(FieldVisitor& v) override;

  // The language whose face every label uses ("en", "cn", "ja", "pt", "es", "de"); relayouts all labels.
  static void SetLanguage(const std::string& code);
  static const std::string& language();
  // Metrics of the real fonts for the current language (also usable for measuring outside a label).
  static const TextMetrics& CurrentMetrics(bool bold = false);

  const std::string& text() const { return text_; }
  void SetText(const std::string& t) { text_ = t; }
  const std::string& labelText() const override { return text_; }
  void SetLabelText(const std::string& t) override { text_ = t; }

  int fontSize = 32;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  bool richText = true;
  bool bold = false;

  // Size the text wants: the widest line without wrapping, and the height of all lines wrapped to the
  // current width (layout units). Both are cached; a layout rebuild reads the height after it has set
  // the width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  void CalculateLayoutInputHorizontal() override { preferredWidth(); }
  void CalculateLayoutInputVertical() override { preferredHeight(); }
  // The current layout (recomputed only when something it depends on changed).
  const TextLayoutResult& layout();
  // How many layouts this label has computed (an unchanged label computes none).
  int layoutCount() const { return layoutCount_; }

  void PopulateMesh(Mesh& mesh, const MeshContext& ctx) override;

 private:
  struct Raster;
  struct Cache;
  Raster Rasterise(const TextLayoutResult& layout, int step) const;
  std::string text_;
  std::unique_ptr<Cache> cache_;
  int layoutCount_ = 0;
};

}  // namespace zn

ZN_ENUM_NAMES(zn::HorizontalWrapMode, "Wrap, Overflow")
ZN_ENUM_NAMES(zn::VerticalWrapMode, "Truncate, Overflow")
