#pragma once

#include "core/targets/target_app.h"

namespace qv {

// The target while none is chosen: every operation keeps its base behaviour, so the program can
// call any target operation at any time.
class TDummyApp final : public TTargetApp {};

} // namespace qv
