// The master-password prompt: before a database file is decrypted it shows
// the database's name and comments, asks for the authentication the database
// uses (master password, key file, both, the Windows account or an Azure AD
// account), derives the database key and opens the file with the loader of
// its type. A wrong attempt blocks the prompt for 3, 3 and then 10 seconds
// and counts the failure per file in the settings (section "FailedLogins").
// The file already lies at the record's LocalFileName; the prompt reads only that.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "database/format/CurFile.h"
#include "gui/DialogTemplate.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace nv {

class TPassFile;
class TPasswordEditXP;
class TVirtualKeyboardSwitch;

// Whether a recent key file stays offered: a missing file is dropped only
// where its folder is there on a fixed drive; on a drive that is not plugged
// in it stays.
bool KeepRecentKeyFile(const std::string& entry);

class TfrmPasswordFilePrompt : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmPasswordFilePrompt(QWidget* parent = nullptr);
    ~TfrmPasswordFilePrompt() override;

    // Takes the caller's record and reads what the file tells before its key
    // (type, header values, hint and comments). False with the text to show
    // when the file cannot be offered.
    [[nodiscard]] bool LoadFile(const TCurFile& file, QString& error);
    // The working copy: after OK with the chosen AuthType, the key and the header values.
    const TCurFile& FileInfo() const { return FFileInfo; }
    // The database the successful attempt opened; the caller owns it from then on.
    std::unique_ptr<TPassFile> TakePassFile();
    // Off: no DB Manager button, for a prompt that opens a file for another
    // use than the main window's database (the import of a database file).
    void SetDatabaseManagerOffered(bool offered);
    // Failed attempts in this showing.
    int FailedAttempts() const { return err; }
    bool Blocked() const { return FBlockEnd != 0; }

    // FormCloseQuery: OK tries to open the database and stays open on failure.
    void done(int result) override;
    // Nothing during a block, unless the main window closes every dialog.
    void reject() override;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // taDamaged: the file cannot be read with any key (cut, corrupted); no
    // wrong attempt.
    enum TAttempt { taOpened, taFailed, taUnavailable, taCancelled, taDamaged };

    void FormCreate();
    void FormShow();
    void FormHide();
    void cbAuthenticationTypeChange(bool byUser);
    void btnExtKeyFileClick();
    void btnDBManagerClick();
    void sbVirtualKbdClick();
    void sbHintClick();
    void lblCommentsClick();
    void tmrBlockTimer();
    TAttempt TryOpenDatabase();
    void StartBlock(int seconds);
    void ShowBlockSeconds(int seconds);
    void FocusFirstInput();
    void LayoutForm();
    int AuthEntry() const;

    // pnlOffline
    QWidget* pnlOffline;
    QLabel* lblServer;
    QLineEdit* edServer;
    QLabel* lblPort;
    QLineEdit* edPort;
    QLabel* lblLogin;
    QLineEdit* edLogin;
    QLabel* lblOffline;
    // pnlAuthentication
    QWidget* pnlAuthentication;
    QLabel* lblAuthentication;
    QComboBox* cbAuthenticationType;
    // pnlPassword
    QWidget* pnlPassword;
    QLabel* lblPassword;
    TPasswordEditXP* edtPassword;
    QToolButton* sbVirtualKbd;
    // pnlKeyFile
    QWidget* pnlKeyFile;
    QLabel* lblExtKeyFile;
    QComboBox* cbExtKeyFile;
    QToolButton* btnExtKeyFile;
    // pnlDetails
    QWidget* pnlDetails;
    QLabel* lblDatabase;
    QLineEdit* edtDatabase;
    QToolButton* btnDBManager;
    QLabel* lblMemComments;
    QPlainTextEdit* memComments;
    // pnlFooter
    QWidget* pnlFooter;
    QLabel* imgHint;
    QLabel* lblHint;
    QLabel* imgPrevent;
    QLabel* lblPrevent;
    // pnlBottom
    QWidget* pnlBottom;
    QLabel* lblComments;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    QTimer* tmrBlock;

    std::string FFileName;
    TFileType FFileType = ftUnknown;
    TCurFile FFileInfo;
    int err = 0;
    std::string PassHint;
    std::unique_ptr<TPassFile> FPassFile;
    // What the reader said of a damaged file, when it said more than "Invalid file format.".
    QString FDamage;
    int64_t FBlockEnd = 0;  // clock time at which the block ends; 0 while none runs
    TVirtualKeyboardSwitch* FKeyboard;
    bool FDatabaseManagerOffered = true;
};

// Asks for the authentication of the file at the record's LocalFileName and
// opens it. Null when the user cancelled or the file cannot be offered (the
// reason shown). On success the record is replaced by the prompt's working
// copy (AuthType, Key and the header values).
std::unique_ptr<TPassFile> ShowPasswordFilePrompt(TCurFile& file, bool offerDatabaseManager = true);

// The key of a database protected by an Azure AD account: the LMD digest of
// the signed-in user's id and user principal name; the built-in key when the
// sign-in fails or none is available.
TKey256 GetAzureDatabaseKey();

// The Azure AD sign-in of the Database Manager's connector: renews or asks for
// the sign-in and gives the user's id followed by the user principal name;
// false when that fails. Until one is installed there is no Azure AD sign-in.
using TAzureIdentitySource = std::function<bool(std::string& identity)>;
void SetAzureIdentitySource(TAzureIdentitySource source);

// Shows the Database Manager on a copy of the main window's current file and,
// when the user chose a database, has the main window open it; true then.
// Until one is installed the prompt offers no DB Manager button.
using TDatabaseManagerPrompt = std::function<bool()>;
void SetDatabaseManagerPrompt(TDatabaseManagerPrompt prompt);

// Milliseconds of the clock that times the block after a failed attempt (a
// monotonic clock). Tests install their own; an empty function puts it back.
void SetPromptClock(std::function<int64_t()> clock);
// That clock's time; the other password dialogs time their blocks by it.
int64_t PromptClockNow();

}  // namespace nv
