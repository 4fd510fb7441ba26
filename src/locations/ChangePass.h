// The change of master password and authentication: a three-page wizard that
// proves the current password and/or key file, takes the new authentication
// type, password and key file, and derives the new key. For a zip container
// it writes the whole database and its documents under the new key into a
// ".tmpdb" file beside it, which the caller moves over the container. The new
// key always uses PBKDF2 with the count calibrated for this machine and AES-CBC.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <string>

#include "database/format/CurFile.h"
#include "gui/DialogTemplate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace nv {

class TMPHistoryItems;
class TPassFile;
class TPasswordEditXP;
class TVirtualKeyboardSwitch;

class TfrmChangePass : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmChangePass(QWidget* parent = nullptr);
    ~TfrmChangePass() override;

    // database: receives description, hint and the master-password history on
    // success; content: the database whose entries a new container holds (the
    // same one unless a caller collects the first in a scratch copy).
    void Init(TPassFile& database, const TCurFile& file, TPassFile* content = nullptr);
    // Validates the page: 1 to move on, 0 to stay.
    virtual int GoForward();
    virtual int GoBack();
    int PageIndex() const;
    // After OK.
    const TCurFile& NewFile() const { return FNewFile; }
    const std::string& NewDatabase() const { return FNewDatabase; }
    // The apply step: the location, the database's texts, history and header values.
    void ApplyTo(TCurFile& file);
    // The refusal shown last (also without a storage module).
    const QString& LastWarning() const { return FLastWarning; }

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void btnNextClick();
    void btnBackClick();
    void UpdateActions();
    void cbAuthenticationTypeChange();
    void edbNewPasswordChange();
    void sbOldEyeClick();
    void sbNewEyeClick();
    void btnExtKeyFileOldClick();
    void btnExtKeyFileClick();
    void btnExtKeyGenerateClick();
    void edbRetypeNewRightButtonClick();
    int ProveCurrent();
    int TakeNewSettings();
    int Finish();
    [[nodiscard]] bool WriteNewContainer(QString& error);
    void Warn(QWidget* at, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);
    void DropExtKey();
    int TypeIndex() const;

    QStackedWidget* PageControl;
    QWidget* ts1;
    QLabel* lblHeadline1;
    QLabel* lblInfo1;
    QLabel* labPassword;
    TPasswordEditXP* edbOldPassword;
    QToolButton* sbOldEye;
    QLabel* Label2;
    QComboBox* cbExtKeyFileOld;
    QToolButton* btnExtKeyFileOld;
    QWidget* ts2;
    QLabel* lblHeadline2;
    QLabel* lblInfo2;
    QLabel* Label4;
    QComboBox* cbAuthenticationType;
    QLabel* labNewPassword;
    TPasswordEditXP* edbNewPassword;
    QToolButton* sbNewEye;
    QLabel* labRetypeNew;
    TPasswordEditXP* edbRetypeNew;
    QLabel* lblExtKeyFile;
    QComboBox* cbExtKeyFile;
    QToolButton* btnExtKeyGenerate;
    QToolButton* btnExtKeyFile;
    QCheckBox* chkAdvancedEncryption;
    QProgressBar* Image1;
    QLabel* Image2;
    QLabel* lblSecsToCrack;
    QWidget* ts3;
    QLabel* lblHeadline3;
    QLabel* lblInfo3;
    QLabel* labListComments;
    QPlainTextEdit* memComments;
    QLabel* Label1;
    QPlainTextEdit* memHint;
    QLabel* lblFinish;
    QLabel* lblVKbd;
    TVirtualKeyboardSwitch* FKeyboard;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnCancel;

    TPassFile* FWorkingFile = nullptr;
    TPassFile* FContentFile = nullptr;
    TCurFile FCurFile;
    TCurFile FNewFile;
    std::string FNewDatabase;
    TKey256 FExtKey{};
    bool FHaveExtKey = false;
    QString FLastWarning;
};

// Runs the wizard on the database and its location. On OK the location takes
// the new settings, the database its texts, history and header values, and
// newDatabase names the re-encrypted container (a file that exists only for a
// zip container). On cancel nothing changes.
bool ShowChangeAuthentication(TPassFile& database, TCurFile& file, std::string& newDatabase,
                              TPassFile* content = nullptr);

// What follows a true result: the settings are saved, the re-encrypted
// container replaces the old one, then save writes the database under the new
// key. When the container cannot be moved, the location and the database get
// their old settings back (oldFile, and the master-password history as it was
// when oldHistory is given) and nothing is saved.
[[nodiscard]] bool CommitAuthenticationChange(TPassFile& database, TCurFile& file, const TCurFile& oldFile,
                                const std::string& newDatabase, const std::function<bool()>& save,
                                const TMPHistoryItems* oldHistory = nullptr);

}  // namespace nv
