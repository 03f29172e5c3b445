/*
 * Registers the level; its answer and behaviour come from the header and TypedNumberLevel.
 */
#include "game/levels/catalogue/Level161.h"

ZN_REGISTER(Level161)
