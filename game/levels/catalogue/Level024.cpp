/*
 * Registers Level024 with the engine and adds no behaviour here.
 */
#include "game/levels/catalogue/Level024.h"

ZN_REGISTER(Level024)
