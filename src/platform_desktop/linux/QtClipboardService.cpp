// The clipboard through QClipboard; secret copies carry the password-manager
// hint so that clipboard managers keep no history of them.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform_desktop/ClipboardService.h"

namespace nv {

namespace {

// Each call looks the clipboard up afresh, so the object holds no state and can be created before
// the application object.
class TQtClipboardService : public IClipboardService {
public:
    bool SetText(std::string_view text) override {
        QClipboard* clip = Clipboard();
        if (!clip) return false;
        // The clipboard takes ownership in setMimeData, so this is not deleted here.
        auto* data = new QMimeData;
        data->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        // The hint travels beside the text in the same data object, and only while history is
        // suspended; other copies stay ordinary.
        if (ClipboardHistorySuspended()) data->setData(PasswordManagerHintMime, PasswordManagerHintSecret);
        clip->setMimeData(data, QClipboard::Clipboard);
        return true;
    }

    std::string Text() override {
        QClipboard* clip = Clipboard();
        return clip ? clip->text(QClipboard::Clipboard).toStdString() : std::string();
    }

    void Clear() override {
        if (QClipboard* clip = Clipboard()) clip->clear(QClipboard::Clipboard);
    }

private:
    // Null without a QGuiApplication, for instance in a console program. SetText then returns
    // false, Text is empty and Clear does nothing.
    static QClipboard* Clipboard() {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    }
};

}  // namespace

std::unique_ptr<IClipboardService> CreateClipboardService() {
    return std::make_unique<TQtClipboardService>();
}

}  // namespace nv
