/*
 * Registers the level whose constructor already sets the expected number, 410.
 */
#include "game/levels/catalogue/Level163.h"

ZN_REGISTER(Level163)
