// The enterprise policy's rules on the window, the interface modes, the
// checks right after a database was opened, and the window's task dialog.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QMainWindow>
#include <QToolButton>
#include <QTreeView>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/model/Globals.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/XMLCfgFile.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "gui/WidgetUtilities.h"
#include "mainwindow/CommandTags.h"
#include "mainwindow/EntryListModel.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowPlatform.h"
#include "mainwindow/WindowFrame.h"
#include "session/Session.h"

namespace nv {

namespace {

// Decides which commands the window offers, from three sources: tags on the actions, the interface
// mode and the enterprise policy. CreateModeCommands builds the mode menu and the main menus and
// sets the tags; ApplyPolicy may retag commands and forces settings; ApplyMode then reads the tags
// to show or hide. A changed policy therefore needs ApplyPolicy first and ApplyMode after it, as
// SaveLocalPolicy does. Apart from that, the code runs the backup and size checks once a database
// is open, and keeps the check box of the shared task dialog in step with a flag.
const TFormTexts kModeTexts("TfrmPassMain", {
    {"acExpertMode", "Expert mode"},
    {"acBeginnerMode", "Beginner mode"},
    {"acCustomMode", "Custom mode"},
    {"acEditCustomMode", "Edit custom mode..."},
    {"btnMode", "Mode"},
    {"miPassword", "Password"},
    {"miFolder", "Folder"},
    {"miSort", "Sort"},
    {"miTools", "Tools"},
});

// The design's tags; actions not named here are ordinary commands.
const char* const kExpertCommands[] = {
    "acSaveListAs",       "acCopyTAN",          "acBackup",           "acAutoSequences",    "acImportList",
    "acExportList",       "acGroupProps",       "acDuplicate",        "acEncryptExternal",  "acDecryptExternal",
    "acAnalyzePasswords", "acInstallUSB",       "acEraseExternal",    "acEditCategories",   "acInternetServers",
    "acSynchronize",      "acCheckOldPasswords", "acGlobalFields",    "acCreateShellLink",  "acPrintPassword",
    "acGeneratePassword", "acPartialPassword",  "acSearchDuplicates", "acEditTAN",          "acMarkTANasUsed",
    "acSearchAdvanced",   "acSearchAndReplace", "acRegeneratePassword",
};
// Tagged kTagNoMode, which the beginner and expert branches of ApplyMode pass over. The commands
// that switch modes must be among them, or the beginner mode could take away the way back.
const char* const kModelessActions[] = {
    "acDeleteComplete", "acWordwrapComments", "acGroupSubfolders", "acTutorial",         "acAdminSettings",
    "acAdminChangePassword", "acViewThumbnails", "acShowGroups",   "acConfigDirectory",  "acUpGroup",
    "acRefresh",        "acBeginnerMode",     "acExpertMode",      "acCustomMode",       "acEditCustomMode",
    "acExpandAll",      "acCollapseAll",      "acSortGroupNone",   "acSortGroupName",    "acSortGroupCategory",
    "acSortGroupAsc",   "acSortGroupDesc",    "acBackGroup",       "acForwardGroup",
};

// A forced Boolean option: 0 leaves the setting, 1 switches it on, anything else off.
void Force(bool& setting, uint8_t value) {
    // For example, with a setting of true, a value of 0 keeps it true, while a value that
    // IsPolicyOn rejects turns it false.
    if (value != 0) setting = IsPolicyOn(value);
}
// A forced number: taken when at least low.
template <typename T>
void Force(T& setting, int32_t value, int32_t low) {
    // The lower bound separates a forced number from none. With low 1, a 0 leaves the setting and
    // a 5 replaces it; with low 0, the 0 itself is taken and only negative values leave the
    // setting.
    if (value >= low) setting = static_cast<T>(value);
}

// Whole kilobytes, rounded down: 2047 bytes give 1. A file that cannot be read gives -1 instead of
// an exception.
int64_t FileSizeKB(const std::string& name) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(name, ec);
    return ec ? -1 : static_cast<int64_t>(size / 1024);
}

}  // namespace

TInterfaceModes::TInterfaceModes(IInterfaceModesHost& host, TSession& session, QMainWindow* window,
                                 TMainWindowControls& controls, TWindowFrame& frame)
    : FHost(host), FSession(session), FWindow(window), FControls(controls), FFrame(frame) {}

TPassFile* TInterfaceModes::WorkingFile() const {
    return FSession.WorkingFile();
}

void TInterfaceModes::SetModified(bool value) {
    FSession.SetModified(value);
}

// ---- the action list ---------------------------------------------------------

std::vector<QAction*> TInterfaceModes::ActionList() const {
    // Searches the window's children at any depth, so a command is found whichever widget owns it.
    // It goes by the "ac" prefix of the object name, which means that an action without such a
    // name is not touched by the modes.
    std::vector<QAction*> list;
    for (QAction* a : FWindow->findChildren<QAction*>()) {
        // Menu items mirror their command; a menu's own action is no command.
        if (qobject_cast<QMenu*>(a->parent()) || a->menu()) continue;
        if (!a->objectName().startsWith(QLatin1String("ac"))) continue;
        list.push_back(a);
    }
    return list;
}

void TInterfaceModes::CreateModeCommands() {
    // Hands each command to the host for creation, with a handler bound to this object. The object
    // must therefore live as long as its actions can be triggered.
    auto action = [this](QAction*& member, const char* name, void (TInterfaceModes::*handler)()) {
        FHost.NewAction(member, name, [this, handler] { (this->*handler)(); });
    };
    action(FControls.acExpertMode, "acExpertMode", &TInterfaceModes::acExpertModeExecute);
    action(FControls.acBeginnerMode, "acBeginnerMode", &TInterfaceModes::acBeginnerModeExecute);
    action(FControls.acCustomMode, "acCustomMode", &TInterfaceModes::acCustomModeExecute);
    action(FControls.acEditCustomMode, "acEditCustomMode", &TInterfaceModes::acEditCustomModeExecute);
    // An action group is exclusive by default, so checking one mode unchecks the other two.
    auto* modes = new QActionGroup(FWindow);
    for (QAction* a : {FControls.acExpertMode, FControls.acBeginnerMode, FControls.acCustomMode}) {
        a->setCheckable(true);
        modes->addAction(a);
    }

    FControls.menuMode = new QMenu(FWindow);
    FControls.menuMode->setObjectName(QStringLiteral("menuMode"));
    FControls.menuMode->addActions({FControls.acExpertMode, FControls.acBeginnerMode, FControls.acCustomMode});
    FControls.menuMode->addSeparator();
    FControls.menuMode->addAction(FControls.acEditCustomMode);
    // The check marks are set anew at each opening, because Mode and CustomModeEditor can change
    // without this menu being told.
    QObject::connect(FControls.menuMode, &QMenu::aboutToShow, FWindow, [this] { menuModePopup(); });
    FControls.btnMode = new QToolButton(FControls.ToolBarSystem);
    FControls.btnMode->setObjectName(QStringLiteral("btnMode"));
    FControls.btnMode->setMenu(FControls.menuMode);
    FControls.btnMode->setPopupMode(QToolButton::InstantPopup);
    FControls.btnMode->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Puts the button first on the toolbar. On an empty toolbar value(0) yields null, and
    // insertWidget then appends.
    FControls.ToolBarSystem->insertWidget(FControls.ToolBarSystem->actions().value(0), FControls.btnMode);

    // The main menus beside File and View.
    auto menu = [this](QMenu*& member, const char* name, std::initializer_list<QAction*> actions) {
        member = new QMenu(FControls.MainMenu);
        member->setObjectName(QLatin1String(name));
        // A null in the list stands for a separator. The commands must exist before this runs,
        // since a member that is still null would turn into a separator as well.
        for (QAction* a : actions) {
            if (a)
                member->addAction(a);
            else
                member->addSeparator();
        }
        // Each menu goes directly before View, so the order of the calls below is the order on the
        // menu bar: Password, Folder, Sort, Tools.
        FControls.MainMenu->insertMenu(FControls.miView->menuAction(), member);
    };
    menu(FControls.miPassword, "miPassword",
         {FControls.acAdd, FControls.acModify, FControls.acDelete, FControls.acDuplicate, FControls.acChangeType,
          nullptr, FControls.acCopyUserToClip, FControls.acCopyPassToClip, FControls.acCopyURLToClip,
          FControls.acOpenURL, FControls.acAutoCompletion, FControls.acProtectedLogin, nullptr, FControls.acCopyTAN,
          FControls.acEditTAN, FControls.acMarkTANasUsed, nullptr, FControls.acRegeneratePassword,
          FControls.acPartialPassword, FControls.acPrintPassword, FControls.acCreateShellLink, nullptr,
          FControls.acAddToFavorites, FControls.acRemoveFromFavorites, FControls.acGrantAccess});
    menu(FControls.miFolder, "miFolder",
         {FControls.acAddGroup, FControls.acRenameGroup, FControls.acDeleteGroup, FControls.acGroupProps, nullptr,
          FControls.acExpandAll, FControls.acCollapseAll, nullptr, FControls.acSortGroupNone, FControls.acSortGroupName,
          FControls.acSortGroupCategory, nullptr, FControls.acSortGroupAsc, FControls.acSortGroupDesc});
    // Starts empty because the sort commands come from a container, which the fixed list of the
    // helper cannot take.
    menu(FControls.miSort, "miSort", {});
    for (QAction* a : FControls.acSortBy) FControls.miSort->addAction(a);
    FControls.miSort->addSeparator();
    FControls.miSort->addActions({FControls.acSortAsc, FControls.acSortDesc});
    FControls.miSort->addSeparator();
    FControls.miSort->addActions({FControls.acGroupNone, FControls.acGroupType, FControls.acGroupCategory});
    menu(
        FControls.miTools, "miTools",
        {FControls.acAnalyzePasswords, FControls.acGeneratePassword, FControls.acSynchronize,
         FControls.acChangeListAccessKey, nullptr, FControls.acBackup, FControls.acRemoteBackup, nullptr,
         FControls.acImportList, FControls.acExportList, FControls.acPrintList, nullptr, FControls.acEncryptExternal,
         FControls.acDecryptExternal, FControls.acEraseExternal, FControls.acInstallUSB, nullptr,
         FControls.acUpdateManager, FControls.acOptions});

    // Tags are given by object name, so this has to follow the creation of the commands, the mode
    // commands above included. A name without an action is skipped.
    for (const char* name : kExpertCommands)
        if (auto* a = FWindow->findChild<QAction*>(QLatin1String(name))) SetActionTag(a, kTagExpert);
    for (const char* name : kModelessActions)
        if (auto* a = FWindow->findChild<QAction*>(QLatin1String(name))) SetActionTag(a, kTagNoMode);
    // Takes back the expert tag just given: in portable mode the beginner mode no longer hides
    // this command. The custom mode still governs it, as 0 is within its limit of 1000.
    if (PortableMode) SetActionTag(FControls.acInstallUSB, 0);

    // The dialog exists from here on and is reused; InitTaskDialog dereferences it, so
    // CreateModeCommands must have run before.
    TaskDialog = new TTaskDialog(FWindow);
    QObject::connect(TaskDialog, &TTaskDialog::DialogCreated, FWindow, [this] { TaskDialogDialogCreated(); });
    QObject::connect(TaskDialog, &TTaskDialog::VerificationClicked, FWindow,
                     [this] { TaskDialogVerificationClicked(); });
}

void TInterfaceModes::RetranslateModeCommands() {
    // Needs the button and menus that CreateModeCommands builds. The captions are padded last,
    // because setting a title replaces the padded one.
    ApplyFormTexts(FWindow, kModeTexts);
    FControls.btnMode->setText(kModeTexts("btnMode"));
    FControls.miPassword->setTitle(kModeTexts("miPassword"));
    FControls.miFolder->setTitle(kModeTexts("miFolder"));
    FControls.miSort->setTitle(kModeTexts("miSort"));
    FControls.miTools->setTitle(kModeTexts("miTools"));
    FFrame.PadMenuButtonCaptions();
}

// ---- policy ----------------------------------------------------------------

void TInterfaceModes::LoadLocalPolicy() {
    // With the container inactive, ApplyPolicy returns at its first check, so no command or
    // setting changes here.
    if (PolicyContainer) PolicyContainer->Active = false;
    ApplyPolicy();
}

void TInterfaceModes::ApplyPolicy() {
    // An inactive policy changes nothing, and it does not undo either what an earlier active one
    // has forced: the settings were overwritten in place.
    if (!PolicyContainer || !PolicyContainer->Active) return;
    const TPolicyContainer& policy = *PolicyContainer;
    const TActionPolicy& actions = policy.ActionPolicy;
    // A refused command leaves the modes: it stays hidden whatever the mode.
    const auto allow = [](QAction* a, bool allowed) { SetActionTag(a, allowed ? kTagExpert : kTagNoMode); };
    // A withdrawn command stays withdrawn whatever the policy allows.
    const auto enable = [](QAction* a, bool allowed) { a->setEnabled(allowed && !IsWithdrawn(a)); };
    const auto show = [](QAction* a, bool allowed) { a->setVisible(allowed && !IsWithdrawn(a)); };
    // These calls take effect at once. The external file commands are greyed, printing and
    // exporting are hidden, and the USB installation gets both.
    enable(FControls.acEraseExternal, actions.ExternalEraseEnabled);
    enable(FControls.acEncryptExternal, actions.ExternalEncryptEnabled);
    enable(FControls.acDecryptExternal, actions.ExternalDecryptEnabled);
    show(FControls.acPrintList, actions.PrintEnabled);
    show(FControls.acExportList, actions.ExportEnabled);
    enable(FControls.acInstallUSB, policy.AllowedLocations.USB);
    show(FControls.acInstallUSB, policy.AllowedLocations.USB);
    // The tags carry the decision over to the next ApplyMode. An allowed command becomes an expert
    // one, shown in expert mode and hidden in beginner mode. Without the other tag for a refused
    // one, the expert mode would make a hidden print or export command visible again.
    allow(FControls.acEraseExternal, actions.ExternalEraseEnabled);
    allow(FControls.acEncryptExternal, actions.ExternalEncryptEnabled);
    allow(FControls.acDecryptExternal, actions.ExternalDecryptEnabled);
    allow(FControls.acPrintList, actions.PrintEnabled);
    allow(FControls.acExportList, actions.ExportEnabled);
    allow(FControls.acInstallUSB, policy.AllowedLocations.USB);

    const TOptionsPolicy& o = policy.OptionsPolicy;
    Force(UseLastFileAtStart, o.UseLastFileAtStart);
    Force(StoreMRU, o.StoreMRU);
    // Not a setting but a column of the entry list, so it is switched directly; 0 leaves the
    // column as the user has it.
    if (o.ShowPassword != 0) FControls.vtEntries->setColumnHidden(ecPassword, !IsPolicyOn(o.ShowPassword));
    Force(SessionChangeMinimize, o.CloseSessionChange);
    Force(SuspendMinimize, o.CloseSuspend);
    Force(AutoMinimizeLock, o.CloseAutoMinimize);
    Force(AutoLockOnMinimize, o.CloseOnMinimize);
    // Zero is a valid forced value here, so a policy that leaves the idle time alone has to hold a
    // negative number.
    Force(IdleMinimizeT, o.CloseIdle, 0);
    Force(ClipDel, o.ClipDel, 0);
    Force(ActivateCMA, o.ClipCMA);
    Force(AutoSave, o.AutoSave);
    Force(BackuponSave, o.BackupOnSave);
    Force(BackuponOpen, o.BackupOnOpen);
    Force(AutoDeleteISFile, o.AutoDeleteISFile);
    Force(StoreServerFile, o.StoreServerFile);
    // At least one backup is required for the value to count: a policy with 0 keeps the user's
    // number.
    Force(NumberOfBackups, o.NumberOfBackups, 1);
    Force(ExpiryMode, o.Expiration, 0);
    Force(UpdateMode, o.UpdateMode, 0);
    Force(UpdateInterval, o.UpdateInterval, 1);
    Force(SignIn, o.DefaultAuthMode, 0);
    Force(ServerIPV, o.InternetProtocol, 0);
}

void TInterfaceModes::SaveLocalPolicy() {
    // The policy is never written to disk. What it forces applies now, not at
    // the next start: the commands, the options, and the timers that read them.
    ApplyPolicy();
    // Has to follow ApplyPolicy, whose new tags it turns into visible and hidden commands.
    ApplyMode();
    if (WorkingFile() && !FSession.Locked()) FHost.StartAutoMinimizeTimer();
}

// ---- interface modes ---------------------------------------------------------

void TInterfaceModes::ApplyMode() {
    if (auto* feedback = FWindow->findChild<QAction*>(QStringLiteral("acFeedback"))) feedback->setVisible(false);
    menuModePopup();
    std::vector<QAction*> actions = ActionList();
    // Withdrawn commands leave the list before the modes see it; otherwise the expert branch or an
    // entry in mode.cfg could show them again.
    std::erase_if(actions, IsWithdrawn);
    switch (Mode) {
        case 1:
            // Only hides. Commands with other tags keep the visibility they had.
            for (QAction* a : actions)
                if (ActionTag(a) == kTagExpert) a->setVisible(false);
            break;
        case 2: {
            // A missing or broken file reads as empty: every command keeps its visibility.
            TXMLCfgFile config(JoinPath(ConfigFolder, "mode.cfg"));
            // The file holds one Boolean per command under its object name. A command it does not
            // mention falls back to its present visibility, and tags above 1000 are out of the
            // user's reach.
            for (QAction* a : actions)
                if (ActionTag(a) <= 1000)
                    a->setVisible(config.ReadBool("Commands", a->objectName().toStdString(), a->isVisible()));
            break;
        }
        default:
            for (QAction* a : actions)
                if (ActionTag(a) == kTagExpert) a->setVisible(true);
            break;
    }
    const bool full = Mode != 1;
    // Repainting is held back while up to four menus change and the captions are padded, so the
    // bar is drawn once in its final form. The two calls must stay paired, or the bar would no
    // longer repaint.
    FControls.MainMenu->setUpdatesEnabled(false);
    for (QMenu* m : {FControls.miSort, FControls.miFolder, FControls.miPassword, FControls.miTools})
        m->menuAction()->setVisible(full);
    FFrame.PadMenuButtonCaptions();
    FControls.MainMenu->setUpdatesEnabled(true);
    FHost.PostRefreshState();
}

void TInterfaceModes::acExpertModeExecute() {
    Mode = 0;
    ApplyMode();
}

void TInterfaceModes::acBeginnerModeExecute() {
    Mode = 1;
    ApplyMode();
}

void TInterfaceModes::acCustomModeExecute() {
    Mode = 2;
    ApplyMode();
}

void TInterfaceModes::acEditCustomModeExecute() {
    // The editor is an optional callback. Its true result leads to a new ApplyMode, which works
    // with the current Mode: editing the custom commands does not by itself switch to the custom
    // mode.
    if (CustomModeEditor && CustomModeEditor()) ApplyMode();
}

void TInterfaceModes::menuModePopup() {
    // Any value other than 1 and 2 counts as expert, matching the default branch of ApplyMode.
    FControls.acExpertMode->setChecked(Mode != 1 && Mode != 2);
    FControls.acBeginnerMode->setChecked(Mode == 1);
    FControls.acCustomMode->setChecked(Mode == 2);
    FControls.acEditCustomMode->setEnabled(static_cast<bool>(CustomModeEditor));
}

// ---- checks after opening --------------------------------------------------

void TInterfaceModes::PostCheckAfterOpen() {
    // Waits for the window to paint, so the opened database is on screen before a backup can take
    // up time.
    CallAfterNextPaint(FWindow, kAfterPaintWaitMs, [this] { WMCheckAfterOpen(); });
}

void TInterfaceModes::WMCheckAfterOpen() {
    try {
        // Handling events may close the database or end the program. That is why both conditions
        // are tested after each of the two calls, and not just once at the start.
        QCoreApplication::processEvents();
        if (!FHost.Terminating() && WorkingFile()) CheckScheduledBackup();
        QCoreApplication::processEvents();
        if (FHost.Terminating() || !WorkingFile()) return;
        // The reference is taken after the last event handling, so the current file cannot be
        // exchanged under it by an event in between.
        const std::string& file = FSession.CurrentFile().LocalFileName;
        if (!FileExistsNow(file) || FSession.CurrentFile().FileType == ftPSWE) return;
        // A notification belongs to the visible main window, so there is none with the top bar in
        // its place, while locked or while minimized.
        if (FHost.TopBarActive() || FSession.Locked() || (FWindow->windowState() & Qt::WindowMinimized)) return;
        if (!dmStorage) return;
        const TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiDatabaseTooLarge];
        if (warning.Checked) return;
        const int64_t size = FileSizeKB(file);
        // Server databases have a limit of their own beside the general one. The text gets the
        // size in megabytes: 2560 KB are passed as 2.5.
        if (size > kSizeReminderKB || (FSession.CurrentFile().Location == flPWDServer && size > kServerSizeReminderKB))
            FHost.ShowNotification(FormatText(warning.Text, {static_cast<double>(size) / 1024.0}), nfWarning, 0, 5000);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "checks after opening");
    }
}

void TInterfaceModes::CheckScheduledBackup() {
    if (!WorkingFile()) return;
    // The backup at each opening depends only on its setting. It is independent of the interval
    // below and also applies to server databases, which the interval backup leaves out.
    if (BackuponOpen && !FSession.CurrentFile().IsReadOnly) FHost.BackupAfterOpen();
    if (FSession.CurrentFile().IsReadOnly || FSession.CurrentFile().Location == flPWDServer) return;
    TPassFile& db = *WorkingFile();
    // An interval of zero or less means no scheduled backup.
    if (db.BackupInterval <= 0) return;
    // Counts calendar days, not spans of 24 hours. With the last backup at 45000.96 and now at
    // 45001.04, the floors are 45000 and 45001, so one day has passed after about two hours. A
    // last backup in the future gives a negative number, and none is due.
    const auto day = [](TDateTime t) { return static_cast<int64_t>(std::floor(t)); };
    const int64_t days = day(Now()) - day(db.LastBackup);
    if (days < db.BackupInterval) return;
    // Either a path or a display name is enough as the target; without both there is nowhere to
    // write.
    if (db.BackupPath.empty() && db.BackupDisplayName.empty()) return;
    if (!CreateDatabaseBackup) return;
    // Failures report through the backup's silent mode; the flag stays as it was.
    if (CreateDatabaseBackup(db, true)) SetModified(true);
}

// ---- the task dialog -------------------------------------------------------

void TInterfaceModes::InitTaskDialog() {
    // The dialog is shared, so this call must come before a user of it sets its own texts and
    // buttons. It clears the flag along with the dialog; otherwise a tick from the previous
    // question would show up in the next one.
    VerificationFlagChecked = false;
    TaskDialog->Reset();
    TaskDialog->Caption = QStringLiteral("Norvane");
    TaskDialog->CommonButtons = TTaskDialog::tcbClose;
    TaskDialog->MainIcon = TTaskDialog::tdiWarning;
}

void TInterfaceModes::TaskDialogDialogCreated() {
    // Copies the flag into the dialog as it is created, so a caller can preset the check box after
    // InitTaskDialog. The bit is cleared explicitly in the other case, and the remaining flags are
    // kept.
    if (VerificationFlagChecked)
        TaskDialog->Flags |= TTaskDialog::tfVerificationFlagChecked;
    else
        TaskDialog->Flags &= ~unsigned(TTaskDialog::tfVerificationFlagChecked);
}

void TInterfaceModes::TaskDialogVerificationClicked() {
    // The opposite direction: each click updates the flag, from which the answer can be read after
    // the dialog has closed.
    VerificationFlagChecked = TaskDialog->VerificationChecked();
}

}  // namespace nv
