/*
 * Runs the work on a std::thread while a local event loop keeps the caller's windows alive, and
 * returns the work's result. A 25 ms timer on the calling thread forwards a cancel, updates the
 * progress bar and ends the loop once finished is set.
 */
#include "locations/BackgroundWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>

#include "gui/MainWindowServices.h"
#include "gui/ProgressWindow.h"

namespace nv {

bool RunInBackground(const std::function<bool()>& work, const QString& text, const QString& file,
                     const std::function<void()>& cancel, const std::atomic<int64_t>* done,
                     const std::atomic<int64_t>* total) {
    if (!qApp) return work();
    TModalDialogScope modal;
    if (!text.isEmpty()) ShowProgress(text, file);
    std::atomic<bool> finished{false};
    bool result = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(25);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Repeated at each tick while the cancel stands; the loop still waits for the work to end.
        if (!text.isEmpty() && ProgressCancelled() && cancel) cancel();
        if (TfrmProgress* w = ProgressWindow(); w && done && total) w->SetProgress(*done, *total);
        if (finished) loop.quit();
    });
    std::thread worker([&] {
        result = work();
        finished = true;
    });
    poll.start();
    loop.exec();
    worker.join();
    if (!text.isEmpty()) HideProgress();
    return result;
}

}  // namespace nv
