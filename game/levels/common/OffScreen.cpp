/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/levels/common/OffScreen.h"

ZN_REGISTER(OffScreen)
