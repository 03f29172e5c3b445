#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
ZN_REGISTER(TestGraphic)
}  // namespace zn::test
