// What a widget needs of a text label it drives (the renderer's text component implements it).
#pragma once

#include <string>

namespace zn {

class ITextLabel {
 public:
  virtual ~ITextLabel() = default;
  virtual const std::string& labelText() const = 0;
  virtual void SetLabelText(const std::string& text) = 0;
};

}  // namespace zn
