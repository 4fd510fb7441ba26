#include "mainwindow/SettingsWriter.h"

#include <QTimer>

#include <exception>
#include <utility>

#include "app/Settings.h"
#include "app/NVIniFile.h"
#include "base/Log.h"

namespace nv {

void TSettingsWriter::WriteSettingsSoon() {
    if (std::exchange(FSettingsWritePending, true)) return;
    QTimer::singleShot(0, FContext, [this] {
        if (FSettingsWritePending) WriteSettingsNow();
    });
}

void TSettingsWriter::WriteSettingsNow() {
    FSettingsWritePending = false;
    try {
        SaveSettings();
        // Written beside the file, flushed and renamed over it.
        if (TNVIniFile* ini = SettingsIni()) ini->UpdateFile();
    } catch (const std::exception&) {
        // The end of the program tries again and tells the user.
        LogCurrentException(lcGui, "settings not written");
    }
}

}  // namespace nv
