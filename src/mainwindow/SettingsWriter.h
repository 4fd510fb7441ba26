// The program's settings into the settings file, written once at the end of
// a turn of the event loop however often they are asked for meanwhile.
#pragma once

class QObject;

namespace nv {

class TSettingsWriter {
public:
    // context: the object whose event loop writes them; a write it has not
    // made yet is dropped when it goes.
    explicit TSettingsWriter(QObject* context) : FContext(context) {}
    TSettingsWriter(const TSettingsWriter&) = delete;
    TSettingsWriter& operator=(const TSettingsWriter&) = delete;

    // After an open, a close, a lock, the Options dialog and a change of the
    // recent files, so that a crash or a kill loses none of them.
    void WriteSettingsSoon();
    void WriteSettingsNow();

private:
    QObject* const FContext;
    bool FSettingsWritePending = false;
};

}  // namespace nv
