// The master-password confirmation: before the database's secrets may leave
// it on paper or in an unprotected file, the user proves once more the
// authentication that opened it. The key derived from the answer is compared
// with the key the open database holds. A wrong answer blocks the dialog for
// 3, 3 and then 10 seconds.
#pragma once

#include <QString>

#include <cstdint>

#include "database/format/CurFile.h"
#include "gui/DialogTemplate.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace nv {

class TPasswordEditXP;
class TVirtualKeyboardSwitch;

class TfrmAskPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmAskPassword(QWidget* parent = nullptr);
    ~TfrmAskPassword() override;

    // The open database's record; its AuthType chooses the inputs.
    void LoadFile(const TCurFile& file);
    int FailedAttempts() const { return FFailed; }
    bool Blocked() const { return FBlockEnd != 0; }

    void done(int result) override;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void bbnOkClick();
    bool KeyMatches();
    void cbExtKeyFileButtonClick();
    void sbEyeClick();
    void StartBlock(int seconds);
    void tmrBlockTimer();

    QLabel* imgPrevent;
    QLabel* Label1;
    QLabel* lblPrevent;
    QLabel* labPassword;
    QLabel* lblPassword;
    TPasswordEditXP* edbPassword;
    QToolButton* sbEye;
    QLabel* lblExtKeyFile;
    QComboBox* cbExtKeyFile;
    QToolButton* btnExtKeyFile;
    QLabel* lblBlock;
    QLabel* lblVKbd;
    TVirtualKeyboardSwitch* FKeyboard;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;
    QTimer* tmrBlock;

    TCurFile FFile;
    int FFailed = 0;
    int64_t FBlockEnd = 0;
};

// Whether the user proved the open database's authentication again. A key
// file alone asks for the key file; a database of the account signed in here
// checks that account, one of an Azure AD account that account's sign-in.
bool ConfirmMasterPassword(const TCurFile& file);
// Whether the account signed in here (the Windows account, or the Azure AD
// sign-in) makes the key of a database that such an account protects.
bool SignedInAccountOpens(const TCurFile& file);

}  // namespace nv
