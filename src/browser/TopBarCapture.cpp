// The top bar's capture modes: the next click anywhere on the desktop picks
// the window that the entry's sequence, a field's value or the insert-data
// menu goes to, or that the suggest mode reads an address from.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "app/SettingsKeys.h"
#include "app/WebAddress.h"
#include "base/Log.h"
#include "browser/TopBar.h"
#include "database/model/Info2Item.h"
#include "database/model/AccessRights.h"
#include "database/model/PassFile.h"
#include "gui/AutoCompleteMode.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "platform_desktop/ClipboardService.h"
#include "platform_desktop/InputService.h"
#include "platform_desktop/PointerCapture.h"
#include "platform_desktop/VirtualKeys.h"
#include "platform_desktop/WindowService.h"

#include <QLabel>

namespace nv {

namespace {

QString TopBarText(std::string_view id) {
    return Tr("TfrmTopBar", id);
}

// Waits while the event loop runs, so that the other program answers.
void WaitProcessing(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

}  // namespace

bool TfrmTopBar::StartMode(TCaptureMode mode) {
    IPointerCapture* capture = FHost.PointerCapture();
    if (!capture) {
        SetNotice(TopBarText("ID_NoCapture"));
        return false;
    }
    if (capture->Capturing()) capture->Release();  // a mode before ends with its capture
    capture->SetModeCursor(mode == cmSuggest      ? TCaptureCursor::Question
                           : mode == cmInsertData ? TCaptureCursor::Plus
                                                  : TCaptureCursor::Cross);
    FMode = mode;
    if (!capture->Capture([this](TScreenPoint p) { ModeClick(p); }, [this] { ModeEnded(); })) {
        FMode = cmNone;
        SetNotice(TopBarText("ID_NoCapture"));
        return false;
    }
    // The hint window tells what to click; its Cancel and Escape end the mode.
    if (mode != cmTypeText) {
        auto* hint = new TfrmAutoCompleteMode(QStringLiteral("Norvane 16"));
        hint->SetPointerCapture(capture);
        hint->SetSuggestMode(mode == cmSuggest);
        FModeWindow = hint;
        hint->show();
    }
    return true;
}

void TfrmTopBar::acAutocompleteExecute() {
    if (FMode == cmAutoComplete) return;
    if (!FSelectedItem) return;
    const int type = FSelectedItem->InfoClass();
    if (type != icPassword && type != icCreditCard && type != icLicense && type != icECCard) return;
    try {
        // A refusal has told the user why (the database's right silently).
        PolicyCheck(drAutoComplete, true);
        ItemPolicyCheck(FSelectedItem, arRead);
    } catch (const std::exception&) {
        return;
    }
    if (!FHost.AccessAllowed(FSelectedItem)) return;
    if (OpenURLonAutoComplete && !FSelectedItem->GetURL().empty()) FHost.OpenItemURL(FSelectedItem, DragDelay * 20);
    StartMode(cmAutoComplete);
}

void TfrmTopBar::acInsertDataExecute() {
    if (FMode == cmInsertData || !FSelectedItem) return;
    try {
        ItemPolicyCheck(FSelectedItem, arRead);
    } catch (const std::exception&) {
        return;
    }
    if (!FHost.AccessAllowed(FSelectedItem)) return;
    StartMode(cmInsertData);
}

void TfrmTopBar::StartSuggest() {
    if (FMode == cmSuggest || !WorkingFile()) return;
    StartMode(cmSuggest);
}

void TfrmTopBar::StartTypeText(const std::string& text) {
    std::string value = text;
    if (!StartMode(cmTypeText)) {
        std::fill(value.begin(), value.end(), '\0');
        return;
    }
    FSelectedText = std::move(value);
}

void TfrmTopBar::ModeClick(TScreenPoint point) {
    const TBusyScope busy(FBusy);
    const TCaptureMode mode = FMode;
    // The value leaves the bar's keeping: the typing may end the capture (and the mode) itself.
    std::string text = std::exchange(FSelectedText, std::string());
    // A click on the bar itself or on the hint window ends the mode without any action.
    const bool onHint = FModeWindow && FModeWindow->frameGeometry().contains(QPoint(point.X, point.Y));
    if (PointInBar(point) || onHint) {
        std::fill(text.begin(), text.end(), '\0');
        return;
    }
    IWindowService* windows = FHost.Windows();
    const TWindowId target = windows ? windows->WindowAtPoint(point) : 0;
    try {
        switch (mode) {
            case cmAutoComplete:
                if (FSelectedItem) FHost.RunAutoCompleteSequence(FSelectedItem, point);
                break;
            case cmSuggest:
                ProcessSuggest(point);
                break;
            case cmTypeText:
                FHost.TypeTextAtPoint(FSelectedItem, point, text);
                break;
            case cmInsertData:
                FHost.InsertDataAt(point, target);
                break;
            case cmNone:
                break;
        }
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "capture mode failed");
    }
    std::fill(text.begin(), text.end(), '\0');
}

void TfrmTopBar::ModeEnded() {
    FMode = cmNone;
    if (QWidget* hint = FModeWindow) {
        FModeWindow = nullptr;
        try {
            hint->close();
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "hint window not closed");
        }
    }
    std::fill(FSelectedText.begin(), FSelectedText.end(), '\0');
    FSelectedText.clear();
}

void TfrmTopBar::ProcessSuggest(TScreenPoint ATargetPoint) {
    IWindowService* windows = FHost.Windows();
    IInputService* input = FHost.Input();
    IClipboardService* clipboard = FHost.Clipboard();
    const TWindowId target = windows ? windows->WindowAtPoint(ATargetPoint) : 0;
    // Another program's address field cannot be read here: the address is
    // copied out of the clicked field with the keyboard, and the clipboard
    // the user had is put back afterwards.
    SetNotice(TopBarText("ID_NoAddressRead"));
    std::string url;
    if (target && input && clipboard) {
        const std::string saved = clipboard->Text();
        clipboard->Clear();
        input->MoveCursor(ATargetPoint);
        input->ClickPrimary();
        input->ClickPrimary();
        WaitProcessing(DragDelay);
        const auto chord = [input](uint16_t key) {
            input->SendKey(vk::Control, true);
            input->SendKey(key, true);
            input->SendKey(key, false);
            input->SendKey(vk::Control, false);
        };
        chord('A');
        chord(vk::Insert);
        WaitProcessing(DragDelay);
        url = clipboard->Text();
        if (saved.empty())
            clipboard->Clear();
        else
            clipboard->SetText(saved);
    }
    url = QString::fromStdString(url).trimmed().toStdString();
    if (!url.empty() && IsBrowsableURL(url)) {
        if (TInfo2Item* pick = FHost.ShowSuggestPasswords(url)) DoLocateInfoItem(pick);
    } else if (windows && target) {
        const std::string path = windows->WindowExePath(target);
        if (!path.empty())
            FHost.ShowNotification(TopBarText("ID_NoSuggest").arg(QString::fromStdString(path)), 1, -1, 5000);
    }
    std::fill(url.begin(), url.end(), '\0');
}

}  // namespace nv
