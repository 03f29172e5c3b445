// Process-wide flags shared by many parts of the game.
#pragma once

#include <memory>
#include <string>

namespace zn {
class Sprite;
}

class Global {
 public:
  static inline bool christmas = false;
  static inline int layerOrder = 0;
  static inline std::shared_ptr<zn::Sprite> tipSprite;
  static inline int playCount = 0;
  static inline std::string currentRegion;
  static inline std::string IDFA;

  // layerOrder back to 1 and the device's region read.
  static void Init();
  // "christmas_" in the Christmas mode, otherwise empty.
  static std::string GetAnalyticsPrefix() { return christmas ? "christmas_" : ""; }
  // The device's two-letter region code from the system locale ("" when unknown).
  static std::string DeviceRegion();
};
