#include "engine/ui/RectMask2D.h"

namespace zn {
ZN_REGISTER(RectMask2D)
}  // namespace zn
