// What a Qt test program does before its application goes: the windows it
// deleted may still have parts that go only once the event loop runs again (a
// browser view's engine deletes the widgets it drew into later). Destroyed
// after the application instead, they call into what is gone already.
#pragma once

#include <QApplication>
#include <QElapsedTimer>

namespace nv::test {

// Runs the event loop until no window is left, the count of windows stops
// falling for a moment (a window kept on purpose), or maxMs have passed.
inline void LetWindowsGo(int maxMs = 2000) {
    QElapsedTimer total, unchanged;
    total.start();
    unchanged.start();
    qsizetype last = -1;
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const qsizetype left = QApplication::topLevelWidgets().size();
        if (left == 0 || total.elapsed() > maxMs) return;
        if (left != last) {
            last = left;
            unchanged.restart();
        } else if (unchanged.elapsed() > 100) {
            return;
        }
    }
}

}  // namespace nv::test
