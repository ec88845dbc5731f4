#pragma once

namespace qv {

// The process-wide cancel flag of long operations. Cancel buttons set it; every long operation clears
// it when it starts and stops at its next check once it is set. It stays set until the next operation
// clears it.
bool UserCancel();
void SetUserCancel(bool value);

} // namespace qv
