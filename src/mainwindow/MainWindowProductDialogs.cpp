/*
 * Fills the hooks through which the tool commands, the entry editors and the partial password
 * dialog reach dialogs and services of the main window. Dialog hooks are set only when empty, so a
 * replacement installed earlier stays, while the functions of the partial password host are
 * overwritten on each call. Those functions keep a pointer to the window, which must outlive them,
 * and look up the open database and the window service only when they are called.
 */
#include "mainwindow/MainWindowProductDialogs.h"

#include "base/SecureMemory.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/TANItems.h"
#include "entries/EntryEditorServices.h"
#include "gui/AboutScreens.h"
#include "gui/PartialPassword.h"
#include "gui/TanEditor.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "mainwindow/MainWindow.h"
#include "platform_desktop/WindowService.h"

namespace nv {

void InstallProductDialogs(TfrmPassMain& window) {
    TfrmPassMain* w = &window;
    TToolDialogs& d = window.Tools().ToolDialogs;
    if (!d.AboutBox) d.AboutBox = ShowAboutBox;
    if (!d.RatingPrompt) d.RatingPrompt = ShowRatingPrompt;
    if (!d.IntroVideo) d.IntroVideo = ShowIntroVideo;

    TEntryEditorDialogs& editor = EntryEditorDialogs();
    if (!editor.EditTAN)
        editor.EditTAN = [](TTANItem& tan, bool presetUsed) { return ::nv::EditTAN(tan, presetUsed); };
    if (!editor.EditTANList) editor.EditTANList = [](TTANItems& tans) { return ::nv::EditTANList(tans); };
    if (!editor.ShowVirtualKeyboard) editor.ShowVirtualKeyboard = ::nv::ShowVirtualKeyboard;
    if (!editor.HideVirtualKeyboard) editor.HideVirtualKeyboard = ::nv::HideVirtualKeyboard;

    if (!window.EntryUse().ShowPartialPassword)
        window.EntryUse().ShowPartialPassword = [](TInfo2Item& item) { ::nv::ShowPartialPassword(item); };
    TPartialPasswordHost& host = PartialPasswordHost();
    host.MainFormVisible = [w] { return w->isVisible(); };
    host.ShowMainForm = [w](bool visible) { w->setVisible(visible); };
    // False means that no database is open, and show is then left unchanged; the setting itself
    // comes back through show.
    host.DatabaseShowsPasswords = [w](bool& show) {
        if (!w->WorkingFile()) return false;
        show = w->WorkingFile()->LastShowEditPass;
        return true;
    };
    host.CopyToClipboard = [w](TInfo2Item& item, const std::string& text) {
        // The clipboard call gets its own copy of the text, which is wiped afterwards so that the
        // secret does not linger in freed memory. The caller's text is not touched and remains the
        // caller's to clear.
        std::string copy = text;
        w->ClipboardCopier().CopyItemFieldToClipboard(&item, TfrmPassMain::kCopyText, copy);
        SecureClear(copy);
    };
    host.WindowAtPoint = [w](QPoint point) -> uint64_t {
        IWindowService* windows = w->Windows();
        // 0 stands for no window, also when there is no window service.
        return windows ? uint64_t(windows->WindowAtPoint({point.x(), point.y()})) : 0;
    };
    host.TypeTextAtPoint = [w](TInfo2Item& item, QPoint point, const std::string& text) {
        w->Typing().TypeTextAtPoint(&item, {point.x(), point.y()}, text);
    };
}

}  // namespace nv
