#pragma once

// The QApplication that the platform tests share: created once, on the offscreen platform that
// the test runner selects, and kept to the end of the process.

#include <QApplication>
#include <QDeadlineTimer>
#include <functional>

namespace qv::test {

inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "quorvel_platform_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs the event loop until `done` answers true or `timeoutMs` passes; answers `done`.
inline bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace qv::test
