/*
 * Registers a level class that takes its behaviour from OrderClickLevel.
 */
#include "game/levels/catalogue/Level012.h"

ZN_REGISTER(Level012)
