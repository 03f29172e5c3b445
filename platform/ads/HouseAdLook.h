// The pictures of the desktop's house adverts, drawn on their own canvas above the game.
#pragma once

#include "engine/core/Object.h"

namespace zn {
class GameObject;
class Button;
class Text;
class Image;
}  // namespace zn

namespace zn::house {

struct FullScreen {
  GameObject* root = nullptr;
  Button* close = nullptr;     // "Card/Close"
  Text* countdown = nullptr;   // rewarded only
  Image* ring = nullptr;       // rewarded only: the countdown ring
};

// A root canvas on the overlay layer, surviving scene changes.
GameObject* MakeOverlayCanvas(const char* name, int order);
GameObject* BuildBanner();
FullScreen BuildInterstitial();
FullScreen BuildRewarded(float seconds);
GameObject* BuildNativePanel();

}  // namespace zn::house
