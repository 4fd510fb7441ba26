// Waits of the Qt tests: for a condition with a deadline, or for what is
// already queued, never for a fixed time.
#pragma once

#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>

#include <functional>

#include "WaitDeadline.h"

namespace nv::test {

// Runs the event loop until cond() holds or timeoutMs have passed; true when it held.
inline bool WaitUntil(const std::function<bool()>& cond, int timeoutMs = kWaitMs) {
    return cond() || QTest::qWaitFor(cond, timeoutMs);
}

// Runs the calls and events queued so far, and those they queue in turn (a
// few rounds), without waiting: afterwards what they do is done, and what
// has not happened will not happen from them.
inline void RunQueued() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace nv::test
