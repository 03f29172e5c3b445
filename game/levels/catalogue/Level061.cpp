/*
 * Registers a component that adds no behaviour and asks for no updates.
 */
#include "game/levels/catalogue/Level061.h"

ZN_REGISTER(Level061)
