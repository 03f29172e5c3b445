/*
 * Switches an item between two prices as a piece is dropped on or off it, keeping flag and label
 * equal.
 */
#include "game/levels/common/PieceOnItemPrice.h"

#include <string>

#include "engine/render/Text.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"

using namespace zn;

void PieceOnItemPrice::Set(bool on) {
  isOn = on;
  const int value = on ? onValue : offValue;
  if (attr) attr->flag = value;
  if (label) label->SetText("$" + std::to_string(value));
}

void PieceOnItemPrice::Dropped() {
  if (!piece || !item) return;
  bool over = RectTransformExtensions::IsRectTransformOverlap(piece->rectTransform(), item);
  // Set runs only on a change, so isOn must match the starting layout.
  if (over != isOn) Set(over);
}
