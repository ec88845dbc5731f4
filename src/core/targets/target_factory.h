#pragma once

#include "core/targets/target_app.h"

#include <memory>

namespace qv {

// The conversion target of a target ID: the own document editor's target for 3; the word-processor
// target for 1 once it is part of the program; until then, and for every other ID, the dummy
// target, which connects to nothing.
std::unique_ptr<TTargetApp> CreateTargetApp(int appID);

// How many targets the user can choose between; the one-time question at start-up is asked only
// when there is a choice.
int ChoosableTargetCount();

} // namespace qv
