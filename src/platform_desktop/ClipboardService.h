// The clipboard, and keeping secrets out of clipboard histories.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nv {

// The MIME type and value that tell clipboard managers not to keep a copy.
constexpr const char* PasswordManagerHintMime = "x-kde-passwordManagerHint";
constexpr const char* PasswordManagerHintSecret = "secret";

class IClipboardService {
public:
    virtual ~IClipboardService() = default;
    // Puts the text on the clipboard; while the history is suspended the copy
    // carries the password-manager hint.
    virtual bool SetText(std::string_view text) = 0;
    virtual std::string Text() = 0;
    virtual void Clear() = 0;

    // Stands in for switching the clipboard history off: with activateCMA on,
    // copies are marked secret until RestoreClipboardHistory. Several
    // suspensions need one restore; a restore without suspension does nothing.
    void SuspendClipboardHistory(bool activateCMA) {
        if (activateCMA) FHistorySuspended = true;
    }
    void RestoreClipboardHistory() { FHistorySuspended = false; }
    bool ClipboardHistorySuspended() const { return FHistorySuspended; }

private:
    bool FHistorySuspended = false;
};

// Needs a QGuiApplication.
std::unique_ptr<IClipboardService> CreateClipboardService();

}  // namespace nv
