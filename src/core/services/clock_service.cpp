#include "core/services/clock_service.h"

#include "core/services/service_slot.h"

namespace qv {

namespace {

TServiceSlot<TClock, TSystemClock>& Slot()
{
    static TServiceSlot<TClock, TSystemClock> slot;
    return slot;
}

} // namespace

TClock& Clock()
{
    return Slot().Get();
}

void SetClock(TClock* clock)
{
    Slot().Set(clock);
}

TClock* InstalledClock()
{
    return Slot().Installed();
}

} // namespace qv
