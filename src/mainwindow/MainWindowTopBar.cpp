// The main window's side of the top bar: what the bar needs of the window,
// the making of the bar, and the insert-data menu the bar opens at a clicked point.
#include <QAbstractItemModel>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include "app/SettingsKeys.h"
#include "base/Log.h"
#include "browser/TopBar.h"
#include "database/model/PassFile.h"
#include "entries/PasswordGeneratorDialog.h"
#include "entries/SearchPass.h"
#include "entries/SuggestPasswords.h"
#include "gui/Commands.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/DatabaseOpener.h"
#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/EntryUse.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuickSearch.h"
#include "mainwindow/ServerFileList.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/TypingController.h"
#include "platform_desktop/ClipboardService.h"

namespace nv {

namespace {

// Connects the top bar to the main window in both directions. The bar asks for everything through
// TTopBarHost, which forwards to the window's parts, and InstallTopBar sets the callbacks that
// make the bar and lend its selection to the window's views. Inserting data takes a detour: the
// host stores the clicked point and starts a timer, and the timer's handler builds a menu from the
// bar's selected entry. The chosen value is then typed at the stored point.
const TFormTexts kMainTopBarTexts("TfrmPassMain", {
                                                      {"IDS_181", "User name"},
                                                  });

class TTopBarHost final : public ITopBarHost {
public:
    explicit TTopBarHost(TfrmPassMain& window) : W(window) {}
    TSession& Session() override { return W.DatabaseSession(); }
    TCommandSet& Commands() override { return W.Commands(); }
    void SelectionChanged() override { W.UpdateActions(); }
    void Restore() override { W.TopBar().NormalMode(nullptr); }
    void RecreateForDisplay() override { W.TopBar().RecreateForDisplay(); }
    bool AccessAllowed(TInfo2Item* item) override {
        // The main window's one guard, as its own copies and auto-complete use it.
        TClipboardCopier& copier = W.ClipboardCopier();
        // The use is recorded only after permission is given, so a refused attempt does not count
        // as one.
        if (!copier.RapidUseAllowed(item)) return false;
        copier.MarkUsed(item);
        return true;
    }
    bool SaveModified() override {
        // Without an installed SaveDatabase callback the bar is told that saving failed.
        return W.Saver().SaveDatabase && W.Saver().SaveDatabase(W.CurrentFile().LocalFileName, W.CurrentFile(), W.WorkingFile());
    }
    bool CanContinueOnSave() override { return W.Opener().CanContinueOnSave(); }
    void CloseProgram() override {
        // Goes through the command rather than closing directly, so the action's own handler runs,
        // and a disabled action does nothing.
        if (QAction* exit = W.Commands().Action("acExit")) exit->trigger();
    }
    void MinimizeProgram() override {
        if (QAction* minimize = W.Commands().Action("acMinimize")) minimize->trigger();
    }
    void CopyItemField(TInfo2Item* item, int kind, std::string& text) override {
        W.ClipboardCopier().CopyItemFieldToClipboard(item, kind, text);
    }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) override {
        W.Tray().ShowNotification(text, flags, tag, timeoutMs);
    }
    TInfo2Item* ShowSearchDialog() override {
        // The qualified name is needed: inside the class the plain name would find this method,
        // not the dialog function. Without an open database the result is null, as when nothing
        // can be chosen.
        return W.WorkingFile() ? ::nv::ShowSearchDialog(*W.WorkingFile(), W.WorkingFile()->Passwords) : nullptr;
    }
    bool GeneratePassword(QString& password) override {
        return ShowPasswordGenerator(W.WorkingFile(), password, nullptr);
    }
    void OpenItemURL(TInfo2Item* item, int waitMs) override { W.EntryUse().OpenItemURL(item, waitMs); }
    void TypeTextAtPoint(TInfo2Item* item, TScreenPoint point, std::string_view text) override {
        W.Typing().TypeTextAtPoint(item, point, text);
    }
    void RunAutoCompleteSequence(TInfo2Item* item, TScreenPoint point) override {
        W.Typing().RunAutoCompleteSequence(item, point);
    }
    void InsertDataAt(TScreenPoint point, TWindowId target) override {
        // Point and target must be stored before the timer starts, because TimerInsertDataTimer
        // takes no arguments and reads the point from the top bar.
        W.TopBar().InsertDataPoint = point;
        W.TopBar().InsertDataTarget = target;
        W.TimerInsertData->start();
    }
    TInfo2Item* ShowSuggestPasswords(const std::string& url) override {
        return W.WorkingFile() ? ::nv::ShowSuggestPasswords(*W.WorkingFile(), QString::fromStdString(url)) : nullptr;
    }
    IPointerCapture* PointerCapture() override { return W.Typing().PointerCapture(); }
    IWindowService* Windows() override { return W.Typing().Windows(); }
    IInputService* Input() override { return W.Typing().Input(); }
    IClipboardService* Clipboard() override { return W.ClipboardCopier().Clipboard(); }
    std::vector<std::string> ServerFiles() override {
        std::vector<std::string> out;
        // The captions come from the first column of the window's own list, and are empty if there
        // is no list or model. OpenServerFile compares with text made the same way, so a caption
        // from here finds its row.
        if (QAbstractItemModel* m = W.lvServerFile ? W.lvServerFile->model() : nullptr)
            for (int r = 0; r < m->rowCount(); ++r) out.push_back(m->index(r, 0).data().toString().toStdString());
        return out;
    }
    bool OpenServerFile(const std::string& caption) override {
        QAbstractItemModel* m = W.lvServerFile ? W.lvServerFile->model() : nullptr;
        if (!m) return false;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString().toStdString() == caption) {
                // The open command takes no argument, so the row is made current first. With equal
                // captions the first row is opened.
                W.lvServerFile->setCurrentIndex(m->index(r, 0));
                W.ServerFileList().acOpenServerFileExecute();
                return W.WorkingFile() != nullptr;
            }
        return false;
    }

private:
    TfrmPassMain& W;
};

}  // namespace

void InstallTopBar(TfrmPassMain& window) {
    TfrmPassMain* w = &window;
    w->TopBar().CreateTopBar = [w]() -> QWidget* {
        // Shared ownership lets the destroyed handler below keep the host. Qt emits that signal
        // from the QObject destructor, after the bar's own destructor has run, so the bar can
        // still use the host while it is being torn down.
        auto host = std::make_shared<TTopBarHost>(*w);
        auto* bar = new TfrmTopBar(*host, nullptr, TopBarMode == 1 || TopBarMode == 2);
        // Closing the bar must not delete it; its lifetime is decided by whoever holds it.
        bar->setAttribute(Qt::WA_DeleteOnClose, false);
        // The host lives as long as the bar.
        QObject::connect(bar, &QObject::destroyed, [host] {});
        bar->InitializeMonitor(TopBarMonitor);
        bar->InitTrees();
        bar->SetFormStorageActive(Position == 1 && TopBarMode == 0);
        // Without a kept placement the bar opens at the left of its monitor.
        if (!bar->FormStorageActive() && !bar->MonitorPrimary()) bar->move(bar->WorkArea().Left, bar->y());
        return bar;
    };
    // In top-bar mode the window's selection is the bar's.
    w->Views().TopBarSelection = [w]() -> TfrmTopBar* {
        // Null outside top-bar mode, which leaves the views to their own selection. The cast also
        // gives null if the bar is already gone.
        return w->TopBarActive() ? qobject_cast<TfrmTopBar*>(w->TopBar().frmTopBar.data()) : nullptr;
    };
}

void TfrmPassMain::TimerInsertDataTimer() {
    // Stopped first, so one request opens the menu once even if the timer repeats.
    TimerInsertData->stop();
    auto* bar = qobject_cast<TfrmTopBar*>(TopBar().frmTopBar.data());
    TInfo2Item* item = bar ? bar->SelectedItem() : nullptr;
    if (!WorkingFile() || !item || item->InfoClass() == icInformation || item->InfoClass() == icEncryptedFile) return;
    try {
        // A refused read right arrives as an exception, and the menu then simply does not appear.
        ItemPolicyCheck(item, arRead);
    } catch (const std::exception&) {
        return;
    }
    auto* menu = findChild<QMenu*>(QStringLiteral("pmInsertData"));
    if (!menu) {
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("pmInsertData"));
    }
    // The menu is found by its name and used again. Clearing deletes the earlier actions along
    // with their handlers, which were bound to the entry selected at that time.
    menu->clear();
    // The items name the value; it is read from the entry only when chosen.
    const auto add = [this, menu, item](const QString& caption, std::function<std::string()> value) {
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, [this, item, value] {
            auto* now = qobject_cast<TfrmTopBar*>(TopBar().frmTopBar.data());
            // The menu does not block, so the database may have been closed or another entry
            // selected before the click. The value is fetched only if the selection is still the
            // entry the menu was built for.
            if (!WorkingFile() || !now || now->SelectedItem() != item) return;
            std::string text = value();
            try {
                Typing().TypeTextAtPoint(item, TopBar().InsertDataPoint, text);
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "data not inserted");
            }
            // Overwrites the plain value after typing, also when typing failed, since the
            // exception was caught above.
            std::fill(text.begin(), text.end(), '\0');
        });
    };
    const bool password = item->InfoClass() == icPassword;
    if (password) {
        if (!item->GetLogin().empty()) add(kMainTopBarTexts("IDS_181"), [item] { return item->GetLogin(); });
        if (!item->GetPass().empty()) add(Tr("TfrmPassMain", "strSPassword"), [item] { return item->GetPass(); });
    }
    for (int i = 0; i < item->Fields.Count(); ++i) {
        const TPswField& f = item->Fields[i];
        // Password entries offer all their fields under the stored names; other kinds offer only
        // visible fields, with translated names. A password entry with a login, an empty password
        // and two fields thus gives three items.
        if (!password && !f.Visible) continue;
        add(password ? QString::fromStdString(f.name) : Tr("TdmStorage", f.name), [&f] { return f.GetValue(); });
    }
    if (menu->isEmpty()) return;
    // popup returns at once and takes screen coordinates, so the menu opens at the clicked point
    // and the typing happens later in the handlers.
    menu->popup(QPoint(TopBar().InsertDataPoint.X, TopBar().InsertDataPoint.Y));
}

}  // namespace nv
