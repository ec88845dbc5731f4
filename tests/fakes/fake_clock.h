#pragma once

// A clock for tests: the time stands still until the test moves it.

#include "core/services/clock_service.h"

namespace qv::test {

class TFakeClock final : public TClock {
public:
    QDateTime Now() const override { return fStart.addMSecs(fMs); }
    qint64 MonotonicMs() const override { return fMs; }
    void Advance(qint64 Milliseconds) { fMs += Milliseconds; }

private:
    QDateTime fStart = QDateTime(QDate(2024, 1, 1), QTime(12, 0));
    qint64 fMs = 100000;
};

} // namespace qv::test
