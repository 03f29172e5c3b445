/*
 * After the base reset, puts the picker's number and its label at 4.
 */
#include "game/levels/catalogue/Level065.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"

ZN_REGISTER(Level065)

void Level065::Refresh() {
  SelectNumLevel::Refresh();
  _num = 4;
  if (_numText) _numText->SetText("4");
}
