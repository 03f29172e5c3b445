/*
 * Registers Level020 with the engine and adds no behaviour here.
 */
#include "game/levels/catalogue/Level020.h"

ZN_REGISTER(Level020)
