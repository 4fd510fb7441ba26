// Long work of the location dialogs on a worker thread while the main thread
// serves its events.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

namespace nv {

// Runs the work on a worker thread; with a text, under the progress window
// (file its second line), whose Cancel calls cancel. done and total, when
// given, feed the progress bar. Without an application the work runs here.
bool RunInBackground(const std::function<bool()>& work, const QString& text, const QString& file,
                     const std::function<void()>& cancel, const std::atomic<int64_t>* done = nullptr,
                     const std::atomic<int64_t>* total = nullptr);

}  // namespace nv
