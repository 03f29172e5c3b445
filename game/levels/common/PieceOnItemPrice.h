// Sum-tap levels where a piece lying on an item is part of the item's price (bread on a dish, a
// candy in a bag): moving the piece on or off re-prices the item and its label.
#pragma once

class Attr;
class DragMove;
namespace zn {
class RectTransform;
class Text;
}  // namespace zn

struct PieceOnItemPrice {
  DragMove* piece = nullptr;
  zn::RectTransform* item = nullptr;
  Attr* attr = nullptr;
  zn::Text* label = nullptr;
  int onValue = 0;
  int offValue = 0;
  bool isOn = true;

  // After the piece is dropped: its overlap with the item decides which price holds.
  void Dropped();
  // The price and label for on (true) or off.
  void Set(bool on);
};
