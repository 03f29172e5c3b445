/*
 * Registers the level whose constructor already sets the expected number, 20.
 */
#include "game/levels/catalogue/Level169.h"

ZN_REGISTER(Level169)
