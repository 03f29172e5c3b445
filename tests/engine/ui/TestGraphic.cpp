/*
 * Registers the shared test components once, because several sources include their header.
 */
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
ZN_REGISTER(TestGraphic)
ZN_REGISTER(TestLabel)
}  // namespace zn::test
