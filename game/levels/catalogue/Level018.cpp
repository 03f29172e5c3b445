/*
 * Registers a level class that adds no behaviour to LevelBasePage.
 */
#include "game/levels/catalogue/Level018.h"

ZN_REGISTER(Level018)
