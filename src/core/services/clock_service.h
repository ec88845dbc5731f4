#pragma once

#include <QDateTime>

namespace qv {

// The time of day as the program sees it, so that rules such as "ignore a second clipboard
// change within one second" can be tested with a clock the test moves.
class TClock {
public:
    virtual ~TClock() = default;
    virtual QDateTime Now() const = 0;
    // Milliseconds on a clock that never goes back (a stepped system clock does not move it): for
    // measuring how long ago something happened.
    virtual qint64 MonotonicMs() const = 0;
};

// The system's local time.
class TSystemClock final : public TClock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    qint64 MonotonicMs() const override;
};

// The clock the core uses: the installed one, or TSystemClock.
TClock& Clock();
// Installs `clock` (not owned); nullptr restores the system clock.
void SetClock(TClock* clock);
TClock* InstalledClock();

} // namespace qv
