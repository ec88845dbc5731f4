/*
 * Implements the system clock and the accessors that return the installed clock or a default
 * TSystemClock.
 */
#include "core/services/clock_service.h"

#include "core/services/service_slot.h"

#include <QElapsedTimer>

namespace qv {

namespace {

TServiceSlot<TClock, TSystemClock>& Slot()
{
    static TServiceSlot<TClock, TSystemClock> slot;
    return slot;
}

} // namespace

qint64 TSystemClock::MonotonicMs() const
{
    // The timer starts at the first call, so MonotonicMs counts from then, not from process start.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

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
