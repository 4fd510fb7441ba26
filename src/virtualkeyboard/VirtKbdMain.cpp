#include "virtualkeyboard/VirtKbdMain.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "gui/ApplicationContext.h"
#include "gui/MenuModule.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform/KeyStore.h"
#include "platform_desktop/HandOver.h"
#include "platform_desktop/VirtualKeyboardClient.h"
#include "platform_desktop/linux/UnixSingleInstance.h"
#include "virtualkeyboard/VirtualKeyboard.h"

namespace nv {

namespace {

// The language all programs of the system share, kept in the key store.
void UseSharedLanguage() {
    int language = langEnglish;
    try {
        language = StrToIntDef(KeyStore().ReadString("", "ActiveLanguage", ""), langEnglish);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "language not read");
    }
    if (!TLanguageDispatcher::Instance().SetActiveLanguage(language))
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
}

}  // namespace

int VirtKbdMain(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    TApplicationContext context;

    // A second start brings the running keyboard forward and ends, without a window.
    std::unique_ptr<ISingleInstance> instance = CreateVirtualKeyboardInstance(SelfExePath());
    if (instance->Acquire() == TInstanceRole::irSecond) {
        THandOverMessage restore;
        restore.Kind = THandOverMessage::hkRemoteCommand;
        restore.Code = kVirtualKeyboardRestore;
        if (!instance->Send(restore)) nvWarning(lcGui) << "the running keyboard did not answer";
        return 0;
    }

    context.Open();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nvVirtKbd"));
    context.CreateStorage();
    UseSharedLanguage();
    auto menus = std::make_unique<TdmMenus>();
    auto form = std::make_unique<TfrmVirtualKbd>(nullptr, TKeyboardRole::StandAlone);
    form->ApplyStartPosition(args.empty() ? std::string() : args.front());
    SetApplicationTitle(form->windowTitle());
    QApplication::setApplicationDisplayName(form->windowTitle());

    QPointer<TfrmVirtualKbd> receiver = form.get();
    if (!instance->Listen([receiver](const THandOverMessage& message) {
            if (!receiver || message.Kind != THandOverMessage::hkRemoteCommand) return;
            if (message.Code == kVirtualKeyboardClose) {
                receiver->close();
                // Also from inside a message box that is still open.
                QCoreApplication::quit();
            }
            if (message.Code == kVirtualKeyboardRestore) receiver->BringToFront();
        }))
        nvWarning(lcGui) << "the keyboard cannot be reached by later starts or closed by other programs";

    form->show();
    // A Wayland session's windows take no simulated keys (an X11 display there reaches only its X clients).
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !form->CanTypeIntoOtherWindows()) {
        // Said once, at the start.
        nvWarning(lcGui) << "no X11 session: the keyboard cannot type into other windows";
        QTimer::singleShot(0, form.get(), [receiver] {
            if (receiver)
                MessageDlg(receiver->NoTypingText(), QMessageBox::Warning, QMessageBox::Ok, receiver->windowTitle());
        });
    }
    const int code = app.exec();

    // Destroying the form writes its placement into the key store.
    form.reset();
    menus.reset();
    context.ReleaseStorage();
    instance->Release();
    return code;
}

}  // namespace nv
