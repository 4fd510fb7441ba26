// Calls of the main window's server requests: a request nothing installed
// counts as refused, and the server's last answer as text.
#pragma once

#include <QString>

#include <utility>

#include "mainwindow/MainWindow.h"

namespace nv {

template <class F, class... A>
bool AskServer(const F& request, A&&... args) {
    return request && request(std::forward<A>(args)...);
}

inline QString ServerAnswer(const TfrmPassMain& w) {
    return w.ServerRequests.LastServerResponse ? w.ServerRequests.LastServerResponse() : QString();
}

}  // namespace nv
