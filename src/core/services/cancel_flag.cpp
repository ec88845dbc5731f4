#include "core/services/cancel_flag.h"

#include <atomic>

namespace qv {

namespace {

// Atomic so that a speech or platform callback on another thread may set it safely.
std::atomic<bool> gUserCancel{false};

} // namespace

bool UserCancel()
{
    return gUserCancel.load(std::memory_order_relaxed);
}

void SetUserCancel(bool value)
{
    gUserCancel.store(value, std::memory_order_relaxed);
}

} // namespace qv
