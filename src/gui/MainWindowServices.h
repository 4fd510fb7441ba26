// What the shared forms use of the main window: the modal-dialog counter, the
// closing flag, the main form itself, the accent colour of the visual style,
// the open database, a few translated texts and the prompts the main window
// shows. The main window sets these; below it they are plain process-wide
// state and an interface with quiet defaults, so the shared forms and their
// tests need no main window.
#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace nv {

class TInfo2Item;
class TPolicyContainer;
class TSettingsContainer;

// Open modal dialogs. The automation server and the second-instance hand-over
// refuse work while it is above 0.
int ModalDialogCount();
void EnterModalDialog();
void LeaveModalDialog();  // never below 0

// Raises the modal-dialog counter for its lifetime. Every dialog routine
// declares one before it creates its form, so the count also covers an
// exception that passes:
//
//     bool ShowSomething(...) {
//         TModalDialogScope modal;
//         TfrmSomething frm(DialogParent());
//         ...
//         return frm.exec() == QDialog::Accepted;
//     }
class TModalDialogScope {
public:
    TModalDialogScope() { EnterModalDialog(); }
    ~TModalDialogScope() { LeaveModalDialog(); }
    TModalDialogScope(const TModalDialogScope&) = delete;
    TModalDialogScope& operator=(const TModalDialogScope&) = delete;
};

// True while the main window cancels every open form (automatic lock, session
// end, forced close); dialogs then ask no closing questions.
bool ClosingModalDialogs();
void SetClosingModalDialogs(bool closing);

// The application's main form; null before it exists and after it is gone.
QWidget* MainForm();
void SetMainForm(QWidget* form);

// The accent colour of the visual style, painted by the dialog header.
QColor AccentColor();
void SetAccentColor(const QColor& color);
constexpr QColor kDefaultAccentColor{14, 78, 136};

// The program-wide settings container and the policy in force; created by the
// main window before any other window, null before that.
extern TSettingsContainer* SettingsContainer;
extern TPolicyContainer* PolicyContainer;

// Texts of the main window that other code shows, in the active language
// (English where the window's tables are not linked).
std::string strSPassword();      // "Password"
std::string strSGroup();         // "Folder"
std::string strSMyPasswords();   // "My Passwords"
std::string strSUsername();      // "User name"
std::string strSURL();           // "URL"
std::string strSErrorOpening();  // "Error opening \"%s\":%s"

// Notification kinds of ShowNotification.
enum : int { nfInformation = 0, nfWarning = 2 };

// The prompts and facts the main window supplies.
class IMainWindow {
public:
    virtual ~IMainWindow() = default;
    // The sealed-entry dialog; true when the user confirmed that the entry may be used.
    virtual bool ShowSealQuery(TInfo2Item& item) {
        (void)item;
        return false;
    }
    // A desktop notification (or a tray balloon where there are none).
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
        (void)text, (void)flags, (void)tag, (void)timeoutMs;
    }
    // Where the open database lives, as shown ("pwds://..." for the enterprise
    // server); empty while none is open.
    virtual std::string CurrentDisplayFileName() const { return {}; }
    // The open database's local file when it is a local database; else empty.
    virtual std::string CurrentLocalFileName() const { return {}; }
    // Empties the desktop's list of recently used documents.
    virtual void ClearRecentDocuments() {}
    // Whether a new password may be used in the open database: its dictionary
    // check and password policy, and on a refusal (unless silent) the question
    // whether to use it anyway; ignore is the per-entry exemption the question
    // offers (none for a master password). Without a main window every password may be used.
    virtual bool CheckPasswordAgainstPolicy(std::string_view password, bool master, bool& ignore, bool silent) {
        (void)password, (void)master, (void)ignore, (void)silent;
        return true;
    }
    // Applies the policy in force (PolicyContainer) to the window's commands
    // and forces its options on the settings; nothing while it is inactive.
    // Called after the defaults were restored, so that the forced options win.
    virtual void ApplyPolicy() {}
    // A policy pushed later replaced PolicyContainer: it applies at once.
    virtual void SaveLocalPolicy() {}
    // The server connection or the open server database changed: the status
    // bar, the caption and the server list follow (message 0x1707).
    virtual void ServerStateChanged() {}
    // BrowserList changed: the commands that open an address with a chosen browser follow.
    virtual void UpdateBrowsers() {}
};

// The installed main window, else a default instance.
IMainWindow& MainWindow();
// nullptr puts the default back. The caller keeps ownership.
void SetMainWindow(IMainWindow* window);

}  // namespace nv
