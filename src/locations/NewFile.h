// The new-database dialog: name, master password, authentication type, key
// file, comment and hint of a database to be created. It checks them, builds
// the addresses for the Database Manager page it came from, and the caller
// gets the empty database with its key. New databases always use PBKDF2 with
// the iteration count calibrated for this machine and AES-CBC.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/format/CurFile.h"
#include "database/model/PassFile.h"
#include "gui/DialogTemplate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace nv {

class TPasswordEditXP;
class TServerItem;
class TVirtualKeyboardSwitch;

class TfrmNewFile : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmNewFile(QWidget* parent = nullptr);

    // The caller's record (target folder in LocalFileName, page in Location)
    // and the names already listed on that page.
    void LoadFile(const TCurFile& file, const std::vector<std::string>& existingFiles);
    // After OK: the record of the new file, without its key.
    const TCurFile& FileInfo() const { return FCurFile; }
    int AuthEntry() const;
    QString Password() const;
    QString KeyFileName() const;  // as entered, not expanded
    QString Comments() const;
    QString Hint() const;

    // The refusal shown last and the control it points at (also without a storage module).
    const QString& LastWarning() const { return FLastWarning; }
    QWidget* LastWarningControl() const { return FLastWarningControl; }

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void cbAuthenticationTypeChange();
    void edbEnterPasswordChange();
    void edbEnterPasswordExit();
    void sbtnShowText2Click();
    void btnEasyPasswordClick();
    void btnExtKeyFileClick();
    void btnExtKeyGenerateClick();
    void UpdateActions();
    void bbnOkClick();
    void FormCloseQuery();
    bool BuildAddresses(const std::string& name);
    void PutKeyFileOnTop(const QString& entry);
    void Refuse(QWidget* at, const QString& text);

    QLabel* lblInstruction;
    QLabel* lblListName;
    QLineEdit* edbListName;
    QLabel* lblAuthenticationType;
    QComboBox* cbAuthenticationType;
    QLabel* lblEnterPassword;
    TPasswordEditXP* edbEnterPassword;
    QToolButton* sbnEnterPassword;
    QToolButton* btnEasyPassword;
    QLabel* lblRetypePassword;
    TPasswordEditXP* edbRetypePassword;
    QProgressBar* Image1;
    QLabel* lblSecsToCrack;
    QLabel* lblExtKeyFile;
    QComboBox* cbExtKeyFile;
    QToolButton* btnExtKeyFile;
    QToolButton* btnExtKeyGenerate;
    QLabel* lblComments;
    QPlainTextEdit* memComments;
    QLabel* lblHint;
    QPlainTextEdit* memHint;
    QCheckBox* chkAdvancedEncryption;
    QLabel* lblVKbd;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;

    TCurFile FCurFile;
    std::vector<std::string> FExistingFiles;
    TVirtualKeyboardSwitch* FKeyboard;
    bool FMasked = true;
    QString FLastWarning;
    QWidget* FLastWarningControl = nullptr;
};

// The internet server chosen on the Database Manager's Internet page, or
// null. The program installs it with the Database Manager; until then no new
// database can be placed on an internet server.
using TChosenServerSource = std::function<const TServerItem*()>;
void SetChosenServerSource(TChosenServerSource source);

// file.LocalFileName holds the target folder and file.Location the page the
// command came from; existingFiles the names already listed there. True when
// the user confirmed: file then describes the new database and newFile holds it.
bool ShowNewDatabaseDialog(TCurFile& file, const std::vector<std::string>& existingFiles,
                           std::unique_ptr<TPassFile>& newFile);

}  // namespace nv
