// How often the window needs drawing. It slows down once the player has left it alone for a while;
// a picture that moves by itself (a scrolling map, a turning ball) keeps it at full rate, as input does.
#pragma once

#include "engine/core/Time.h"

namespace zn {

struct FramePacing {
  // Called in every frame or fixed step in which the game moves without the player.
  static void KeepFullRate() {
    requested_ = true;
    lastRequest_ = Time::realtimeSinceStartup;
  }
  // Wall-clock seconds since the last KeepFullRate; very many before the first one or after the
  // clock was reset.
  static double SecondsSinceFullRate() {
    if (!requested_ || Time::realtimeSinceStartup < lastRequest_) return kNever;
    return Time::realtimeSinceStartup - lastRequest_;
  }
  static void Reset() { requested_ = false; }

  static constexpr double kNever = 1e9;

 private:
  static inline bool requested_ = false;
  static inline double lastRequest_ = 0;
};

}  // namespace zn
