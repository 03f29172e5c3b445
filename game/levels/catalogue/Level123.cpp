/*
 * Registers the two button handlers by name; their bodies are inline in the class.
 */
#include "game/levels/catalogue/Level123.h"

using namespace zn;

ZN_REGISTER(Level123)

void Level123::Methods(MethodRegistrar<Level123>& r) {
  r.Add("ClickNext", &Level123::ClickNext);
  r.Add("ClickMemnu", &Level123::ClickMemnu);
}
