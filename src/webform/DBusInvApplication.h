// The page helper's way to the main program: its automation interface on the
// session bus, called only while the program holds its bus name, so that a
// page never starts it.
#pragma once

#include <QDBusConnection>

#include "webform/PageHelper.h"

namespace nv {

class TDBusMainProgram : public IMainProgram {
public:
    explicit TDBusMainProgram(QDBusConnection bus = QDBusConnection::sessionBus());
    bool IsMainProgramRunning() override;
    std::unique_ptr<InvApplication> CreateApplication() override;

    // How long a call may wait for the main program (which may ask the user).
    static constexpr int CallTimeoutMs = 10 * 60 * 1000;

private:
    QDBusConnection FBus;
};

}  // namespace nv
