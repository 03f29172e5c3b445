// A tap that is a wrong move: the error mark where the pointer is, in the single-touch form (a tap
// with several fingers down counts no error).
#pragma once

#include "engine/core/Delegate.h"
#include "game/play/LevelBasePage.h"

inline zn::Callback<> WrongTapAtPointer(LevelBasePage& level) {
  LevelBasePage* l = &level;
  return zn::Callback<>([l] { l->ShowErrorWithMousePosition(false); });
}
