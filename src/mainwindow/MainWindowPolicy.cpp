// The enterprise policy's rules on the window, the interface modes, the
// title, the checks right after a database was opened, and the window's task
// dialog.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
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
#include "mainwindow/EntryListModel.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Both marks are dynamic properties on the action itself, so they live as long as it does. An
// action without them reads as tag 0 and not withdrawn.
constexpr const char* kTagProperty = "Tag";
constexpr const char* kWithdrawnProperty = "nvWithdrawn";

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
// Neither the beginner nor the expert branch of ApplyMode changes the visibility of these
// commands, since both look only for kTagExpert.
const char* const kModelessActions[] = {
    "acDeleteComplete", "acWordwrapComments", "acGroupSubfolders", "acTutorial",         "acAdminSettings",
    "acAdminChangePassword", "acViewThumbnails", "acShowGroups",   "acConfigDirectory",  "acUpGroup",
    "acRefresh",        "acBeginnerMode",     "acExpertMode",      "acCustomMode",       "acEditCustomMode",
    "acExpandAll",      "acCollapseAll",      "acSortGroupNone",   "acSortGroupName",    "acSortGroupCategory",
    "acSortGroupAsc",   "acSortGroupDesc",    "acBackGroup",       "acForwardGroup",
};

// A forced Boolean option: 0 leaves the setting, 1 switches it on, anything else off.
void Force(bool& setting, uint8_t value) {
    if (value != 0) setting = IsPolicyOn(value);
}
// A forced number: taken when at least low.
template <typename T>
void Force(T& setting, int32_t value, int32_t low) {
    // With low 0, a policy value of 0 is taken and -1 leaves the setting alone; with low 1, 0
    // leaves it alone too. The cast lets the same rule serve settings of other number types and
    // enumerations.
    if (value >= low) setting = static_cast<T>(value);
}

int64_t FileSizeKB(const std::string& name) {
    // The error_code form does not throw, so a file that vanished or cannot be read gives -1.
    // Sizes are rounded down: 2047 bytes count as 1 KB.
    std::error_code ec;
    const auto size = std::filesystem::file_size(name, ec);
    return ec ? -1 : static_cast<int64_t>(size / 1024);
}

}  // namespace

// ---- tags and the action list ----------------------------------------------

int TfrmPassMain::ActionTag(const QAction* action) {
    return action ? action->property(kTagProperty).toInt() : 0;
}

void TfrmPassMain::SetActionTag(QAction* action, int tag) {
    if (action) action->setProperty(kTagProperty, tag);
}

// Hiding and disabling alone would not last, because ApplyMode and ApplyPolicy set both again. The
// mark makes them leave the command out, and nothing here removes it.
void TfrmPassMain::WithdrawCommand(QAction* action) {
    if (!action) return;
    action->setProperty(kWithdrawnProperty, true);
    action->setVisible(false);
    action->setEnabled(false);
}

bool TfrmPassMain::IsWithdrawn(const QAction* action) {
    return action && action->property(kWithdrawnProperty).toBool();
}

// The search goes through all descendants of the window, so commands owned by a child object are
// found as well. The result is built anew on each call and the pointers stay owned by their
// parents.
std::vector<QAction*> TfrmPassMain::ActionList() const {
    std::vector<QAction*> list;
    for (QAction* a : findChildren<QAction*>()) {
        // Menu items mirror their command; a menu's own action is no command.
        if (qobject_cast<QMenu*>(a->parent()) || a->menu()) continue;
        // The object name decides what counts as a command: the prefix is compared with its case,
        // and actions without a name, such as separators, drop out.
        if (!a->objectName().startsWith(QLatin1String("ac"))) continue;
        list.push_back(a);
    }
    return list;
}

void TfrmPassMain::CreateModeCommands() {
    auto action = [this](QAction*& member, const char* name, void (TfrmPassMain::*handler)()) {
        NewAction(member, name, handler);
    };
    action(acExpertMode, "acExpertMode", &TfrmPassMain::acExpertModeExecute);
    action(acBeginnerMode, "acBeginnerMode", &TfrmPassMain::acBeginnerModeExecute);
    action(acCustomMode, "acCustomMode", &TfrmPassMain::acCustomModeExecute);
    action(acEditCustomMode, "acEditCustomMode", &TfrmPassMain::acEditCustomModeExecute);
    // An action group is exclusive by default, so checking one mode unchecks the other two.
    auto* modes = new QActionGroup(this);
    for (QAction* a : {acExpertMode, acBeginnerMode, acCustomMode}) {
        a->setCheckable(true);
        modes->addAction(a);
    }

    menuMode = new QMenu(this);
    menuMode->setObjectName(QStringLiteral("menuMode"));
    menuMode->addActions({acExpertMode, acBeginnerMode, acCustomMode});
    menuMode->addSeparator();
    menuMode->addAction(acEditCustomMode);
    // CustomModeEditor may be installed after this method has run, so the state of the menu is
    // worked out each time it opens.
    connect(menuMode, &QMenu::aboutToShow, this, &TfrmPassMain::menuModePopup);
    btnMode = new QToolButton(ToolBarSystem);
    btnMode->setObjectName(QStringLiteral("btnMode"));
    btnMode->setMenu(menuMode);
    btnMode->setPopupMode(QToolButton::InstantPopup);
    btnMode->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button goes in front of the first action of the toolbar. For an empty toolbar value(0)
    // gives null, and the button is simply appended.
    ToolBarSystem->insertWidget(ToolBarSystem->actions().value(0), btnMode);

    // The main menus beside File and View.
    auto menu = [this](QMenu*& member, const char* name, std::initializer_list<QAction*> actions) {
        // A null entry in the list becomes a separator. The commands must therefore be created
        // before this method runs: one that is still null would show up as a line in the menu.
        member = new QMenu(MainMenu);
        member->setObjectName(QLatin1String(name));
        for (QAction* a : actions) {
            if (a)
                member->addAction(a);
            else
                member->addSeparator();
        }
        // Each menu goes directly before View, so they end up in the order of the calls: Password,
        // Folder, Sort, Tools, View.
        MainMenu->insertMenu(miView->menuAction(), member);
    };
    menu(miPassword, "miPassword",
         {acAdd, acModify, acDelete, acDuplicate, acChangeType, nullptr, acCopyUserToClip, acCopyPassToClip,
          acCopyURLToClip, acOpenURL, acAutoCompletion, acProtectedLogin, nullptr, acCopyTAN, acEditTAN,
          acMarkTANasUsed, nullptr, acRegeneratePassword, acPartialPassword, acPrintPassword, acCreateShellLink,
          nullptr, acAddToFavorites, acRemoveFromFavorites, acGrantAccess});
    menu(miFolder, "miFolder",
         {acAddGroup, acRenameGroup, acDeleteGroup, acGroupProps, nullptr, acExpandAll, acCollapseAll, nullptr,
          acSortGroupNone, acSortGroupName, acSortGroupCategory, nullptr, acSortGroupAsc, acSortGroupDesc});
    // Starts empty because the sort commands are held in a container and are added in a loop
    // below.
    menu(miSort, "miSort", {});
    for (QAction* a : acSortBy) miSort->addAction(a);
    miSort->addSeparator();
    miSort->addActions({acSortAsc, acSortDesc});
    miSort->addSeparator();
    miSort->addActions({acGroupNone, acGroupType, acGroupCategory});
    menu(miTools, "miTools",
         {acAnalyzePasswords, acGeneratePassword, acSynchronize, acChangeListAccessKey, nullptr, acBackup, acRemoteBackup, nullptr,
          acImportList, acExportList, acPrintList, nullptr, acEncryptExternal, acDecryptExternal, acEraseExternal,
          acInstallUSB, nullptr, acOptions});

    // Tags are given by object name, and a name without an action is passed over. An action
    // created after this point gets no tag from these tables. The second table runs later, so it
    // would win for a name that stood in both.
    for (const char* name : kExpertCommands)
        if (auto* a = findChild<QAction*>(QLatin1String(name))) SetActionTag(a, kTagExpert);
    for (const char* name : kModelessActions)
        if (auto* a = findChild<QAction*>(QLatin1String(name))) SetActionTag(a, kTagNoMode);
    // With tag 0 the beginner and expert branches of ApplyMode leave this command's visibility
    // alone.
    if (PortableMode) SetActionTag(acInstallUSB, 0);

    // One dialog object serves all messages of the window, which is why InitTaskDialog has to
    // clear it before each use.
    TaskDialog = new TTaskDialog(this);
    connect(TaskDialog, &TTaskDialog::DialogCreated, this, &TfrmPassMain::TaskDialogDialogCreated);
    connect(TaskDialog, &TTaskDialog::VerificationClicked, this, &TfrmPassMain::TaskDialogVerificationClicked);
}

void TfrmPassMain::RetranslateModeCommands() {
    ApplyFormTexts(this, kModeTexts);
    btnMode->setText(kModeTexts("btnMode"));
    miPassword->setTitle(kModeTexts("miPassword"));
    miFolder->setTitle(kModeTexts("miFolder"));
    miSort->setTitle(kModeTexts("miSort"));
    miTools->setTitle(kModeTexts("miTools"));
    PadMenuButtonCaptions();
}

// ---- policy ----------------------------------------------------------------

void TfrmPassMain::LoadLocalPolicy() {
    // With Active cleared, ApplyPolicy returns at its first check, so commands and options stay as
    // they are.
    if (PolicyContainer) PolicyContainer->Active = false;
    ApplyPolicy();
}

// Sets the commands first, then the options. It changes tags that ApplyMode reads, so ApplyMode
// has to follow for the visible commands to match. For example, when printing is refused,
// acPrintList is hidden and tagged kTagNoMode, so expert mode does not bring it back; when
// printing is allowed it gets kTagExpert, and beginner mode hides it.
void TfrmPassMain::ApplyPolicy() {
    if (!PolicyContainer || !PolicyContainer->Active) return;
    const TPolicyContainer& policy = *PolicyContainer;
    const TActionPolicy& actions = policy.ActionPolicy;
    // A refused command leaves the modes: it stays hidden whatever the mode.
    const auto allow = [](QAction* a, bool allowed) { SetActionTag(a, allowed ? kTagExpert : kTagNoMode); };
    // A withdrawn command stays withdrawn whatever the policy allows.
    const auto enable = [](QAction* a, bool allowed) { a->setEnabled(allowed && !IsWithdrawn(a)); };
    const auto show = [](QAction* a, bool allowed) { a->setVisible(allowed && !IsWithdrawn(a)); };
    // The three external-file commands are only disabled when refused, not hidden. Print and
    // export are hidden instead, and the USB command is both.
    enable(acEraseExternal, actions.ExternalEraseEnabled);
    enable(acEncryptExternal, actions.ExternalEncryptEnabled);
    enable(acDecryptExternal, actions.ExternalDecryptEnabled);
    show(acPrintList, actions.PrintEnabled);
    show(acExportList, actions.ExportEnabled);
    enable(acInstallUSB, policy.AllowedLocations.USB);
    show(acInstallUSB, policy.AllowedLocations.USB);
    allow(acEraseExternal, actions.ExternalEraseEnabled);
    allow(acEncryptExternal, actions.ExternalEncryptEnabled);
    allow(acDecryptExternal, actions.ExternalDecryptEnabled);
    allow(acPrintList, actions.PrintEnabled);
    allow(acExportList, actions.ExportEnabled);
    allow(acInstallUSB, policy.AllowedLocations.USB);

    const TOptionsPolicy& o = policy.OptionsPolicy;
    Force(UseLastFileAtStart, o.UseLastFileAtStart);
    Force(StoreMRU, o.StoreMRU);
    // This rule has no setting of its own and acts on the column directly. 0 leaves the column as
    // the user has it.
    if (o.ShowPassword != 0) vtEntries->setColumnHidden(ecPassword, !IsPolicyOn(o.ShowPassword));
    Force(SessionChangeMinimize, o.CloseSessionChange);
    Force(SuspendMinimize, o.CloseSuspend);
    Force(AutoMinimizeLock, o.CloseAutoMinimize);
    Force(AutoLockOnMinimize, o.CloseOnMinimize);
    Force(IdleMinimizeT, o.CloseIdle, 0);
    Force(ClipDel, o.ClipDel, 0);
    Force(ActivateCMA, o.ClipCMA);
    Force(AutoSave, o.AutoSave);
    Force(BackuponSave, o.BackupOnSave);
    Force(BackuponOpen, o.BackupOnOpen);
    Force(AutoDeleteISFile, o.AutoDeleteISFile);
    Force(StoreServerFile, o.StoreServerFile);
    // The lower limit is 1, so a policy value of 0 means no rule and cannot bring the number of
    // backups down to 0. UpdateInterval below works the same way.
    Force(NumberOfBackups, o.NumberOfBackups, 1);
    Force(ExpiryMode, o.Expiration, 0);
    Force(UpdateMode, o.UpdateMode, 0);
    Force(UpdateInterval, o.UpdateInterval, 1);
    Force(SignIn, o.DefaultAuthMode, 0);
    Force(ServerIPV, o.InternetProtocol, 0);
}

void TfrmPassMain::SaveLocalPolicy() {
    // The policy is never written to disk. What it forces applies now, not at
    // the next start: the commands, the options, and the timers that read them.
    ApplyPolicy();
    // Must come after ApplyPolicy, which may have changed the tags that decide what each mode
    // shows.
    ApplyMode();
    // Started again so that a forced idle time counts at once, but only with an open, unlocked
    // database.
    if (WorkingFile() && !ProgramLocked()) StartAutoMinimizeTimer();
}

// ---- interface modes ---------------------------------------------------------

void TfrmPassMain::ApplyMode() {
    // Done before the modes are applied, so custom mode, which falls back on the present
    // visibility, finds it hidden.
    if (auto* feedback = findChild<QAction*>(QStringLiteral("acFeedback"))) feedback->setVisible(false);
    menuModePopup();
    std::vector<QAction*> actions = ActionList();
    // Withdrawn commands leave the list before the switch; otherwise expert mode would show those
    // tagged kTagExpert again.
    std::erase_if(actions, IsWithdrawn);
    switch (Mode) {
        case 1:
            for (QAction* a : actions)
                if (ActionTag(a) == kTagExpert) a->setVisible(false);
            break;
        case 2: {
            // A missing or broken file reads as empty: every command keeps its visibility.
            TXMLCfgFile config(JoinPath(ConfigFolder, "mode.cfg"));
            // Commands are looked up by object name in the section Commands. One that the file
            // does not name keeps what the previous mode left: after beginner mode, an expert
            // command stays hidden unless the file shows it. Tags above 1000 are passed over.
            for (QAction* a : actions)
                if (ActionTag(a) <= 1000)
                    a->setVisible(config.ReadBool("Commands", a->objectName().toStdString(), a->isVisible()));
            break;
        }
        // Any value other than 1 and 2 counts as expert mode; menuModePopup checks the menu items
        // by the same rule.
        default:
            for (QAction* a : actions)
                if (ActionTag(a) == kTagExpert) a->setVisible(true);
            break;
    }
    const bool full = Mode != 1;
    // Painting is held back while the four menus change, so the menu bar is redrawn once instead
    // of step by step.
    MainMenu->setUpdatesEnabled(false);
    for (QMenu* m : {miSort, miFolder, miPassword, miTools}) m->menuAction()->setVisible(full);
    PadMenuButtonCaptions();
    MainMenu->setUpdatesEnabled(true);
    PostRefreshState();
}

// The mode commands only store the number, 0 for expert, 1 for beginner and 2 for custom, and
// leave the work to ApplyMode, which reads it. Mode must be set first.
void TfrmPassMain::acExpertModeExecute() {
    Mode = 0;
    ApplyMode();
}

void TfrmPassMain::acBeginnerModeExecute() {
    Mode = 1;
    ApplyMode();
}

void TfrmPassMain::acCustomModeExecute() {
    Mode = 2;
    ApplyMode();
}

void TfrmPassMain::acEditCustomModeExecute() {
    // Editing does not switch to custom mode. ApplyMode reads mode.cfg only when Mode is 2, so in
    // the other modes the file has no effect yet.
    if (CustomModeEditor && CustomModeEditor()) ApplyMode();
}

// Runs when the menu opens and at the start of ApplyMode, so the check marks also follow a mode
// that was set in code.
void TfrmPassMain::menuModePopup() {
    acExpertMode->setChecked(Mode != 1 && Mode != 2);
    acBeginnerMode->setChecked(Mode == 1);
    acCustomMode->setChecked(Mode == 2);
    acEditCustomMode->setEnabled(static_cast<bool>(CustomModeEditor));
}

// ---- title -----------------------------------------------------------------

void TfrmPassMain::UpdateTitle() {
    // The title is constant; the name of the open database is not part of it.
    setWindowTitle(QString::fromLatin1(kAppTitle));
    if (PortableMode) acUpdateManager->setEnabled(false);
    // The start screen is created in CreateOpenControls, and the title may be updated before that.
    if (frmStartScreen) ShowStartFile();
}

// ---- checks after opening --------------------------------------------------

void TfrmPassMain::WMCheckAfterOpen() {
    try {
        QCoreApplication::processEvents();
        if (!Terminating() && WorkingFile()) CheckScheduledBackup();
        QCoreApplication::processEvents();
        if (Terminating() || !WorkingFile()) return;
        // Taken only after the last processEvents, so the database does not change through a
        // handled event while its name is in use.
        const std::string& file = CurrentFile().LocalFileName;
        if (!FileExistsNow(file) || CurrentFile().FileType == ftPSWE) return;
        if (TopBarActive() || ProgramLocked() || (windowState() & Qt::WindowMinimized)) return;
        if (!dmStorage) return;
        const TWarningEntry& warning = dmStorage->WarningStorage->Warnings()[wiDatabaseTooLarge];
        // A warning marked as checked is not shown again, and the file size is then not even read.
        if (warning.Checked) return;
        const int64_t size = FileSizeKB(file);
        // Each database is measured against the general limit, and one from the enterprise server
        // against its own limit as well. The size is in KB and the text receives MB with
        // fractions: 1536 KB becomes 1.5.
        if (size > kSizeReminderKB || (CurrentFile().Location == flPWDServer && size > kServerSizeReminderKB))
            ShowNotification(FormatText(warning.Text, {static_cast<double>(size) / 1024.0}), nfWarning, 0, 5000);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "checks after opening");
    }
}

// Two backups are handled one after the other: the one on each opening, which depends on the
// option, and the one that is due by the database's own interval. The first does not replace the
// second.
void TfrmPassMain::CheckScheduledBackup() {
    if (!WorkingFile()) return;
    if (BackuponOpen && !CurrentFile().IsReadOnly) acBackupExecute(false);
    // A successful backup marks the database as modified, which a read-only one could not save.
    // Server databases are left out of the interval too.
    if (CurrentFile().IsReadOnly || CurrentFile().Location == flPWDServer) return;
    TPassFile& db = *WorkingFile();
    if (db.BackupInterval <= 0) return;
    // Only calendar days count, not hours. A backup late on day 100 (100.96) and an opening early
    // on day 101 (101.04) give 101 - 100 = 1, so an interval of 1 is due after about two hours.
    const auto day = [](TDateTime t) { return static_cast<int64_t>(std::floor(t)); };
    const int64_t days = day(Now()) - day(db.LastBackup);
    if (days < db.BackupInterval) return;
    // Without any destination there is nowhere to write to, so the check ends without a message.
    if (db.BackupPath.empty() && db.BackupDisplayName.empty()) return;
    if (!CreateDatabaseBackup) return;
    // Failures report through the backup's silent mode; the flag stays as it was.
    if (CreateDatabaseBackup(db, true)) SetModified(true);
}

// ---- the task dialog -------------------------------------------------------

void TfrmPassMain::InitTaskDialog() {
    // Call this before filling in a message: Reset comes first and the defaults after it, so
    // whatever the caller sets later stays. Clearing the remembered tick keeps the answer to one
    // message from carrying over to the next.
    FVerificationFlagChecked = false;
    TaskDialog->Reset();
    TaskDialog->Caption = QStringLiteral("Norvane");
    TaskDialog->CommonButtons = TTaskDialog::tcbClose;
    TaskDialog->MainIcon = TTaskDialog::tdiWarning;
}

// Brings the dialog's flag into line with the remembered tick as the dialog is created. Only this
// one bit changes; the other flags stay as the caller set them.
void TfrmPassMain::TaskDialogDialogCreated() {
    if (FVerificationFlagChecked)
        TaskDialog->Flags |= TTaskDialog::tfVerificationFlagChecked;
    else
        TaskDialog->Flags &= ~unsigned(TTaskDialog::tfVerificationFlagChecked);
}

// Keeps the tick in the window, where it can still be read when the dialog has closed.
void TfrmPassMain::TaskDialogVerificationClicked() {
    FVerificationFlagChecked = TaskDialog->VerificationChecked();
}

}  // namespace nv
