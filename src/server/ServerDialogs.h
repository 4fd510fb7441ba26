// The enterprise-server client's dialogs: sign-in, the two two-factor
// dialogs, the password change on the server, the certificate question and
// the certificate viewer, with the routines that show them.
#pragma once

#include <QString>

#include <functional>
#include <string>

#include "gui/DialogTemplate.h"
#include "server/core/CertificateCheck.h"
#include "server/core/ServerClient.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace nv {

class TPasswordEditXP;

// The shared virtual keyboard's label in the server dialogs: it toggles
// between "Show virtual keyboard" and "Hide virtual keyboard".
class TVirtualKeyboardLabel;

class TfrmServerLogin : public TfrmDialogTemplate {
    Q_OBJECT
public:
    // client signs in on OK; the dialog never owns it.
    explicit TfrmServerLogin(TServerClient* client, QWidget* parent = nullptr);

    // The user row of mode 2 shows while the Azure AD sign-in holds a
    // refresh token (by default the installed sign-in's).
    std::function<bool()> HasAzureRefreshToken;
    std::function<std::string()> AzureUserPrincipalName;
    // The clear button of mode 2: the sign-in forgets its tokens and signs out.
    std::function<void()> AzureSignOut;

    void done(int result) override;
    void reject() override;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void ApplyModeLayout();
    void UpdateOK();
    void btnClearUserNameClick();
    // FormCloseQuery of OK: true when signed in, or when the dialog closes as cancelled.
    bool TrySignIn(bool& cancelled);
    int PortTyped() const;

    TServerClient* FClient;
    bool FSigningIn = false, FCancelPending = false;
    QLineEdit* edServer;
    QLabel* lblColon;
    QLineEdit* edPort;
    QComboBox* cbAuthMode;
    QWidget* pnlLogin;
    QLineEdit* edLogin;
    QToolButton* btnClearUserName;
    QWidget* pnlPassword;
    TPasswordEditXP* edPassword;
    TVirtualKeyboardLabel* lblVirtualKeyboard;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

class TfrmTwoFactorCode : public TForm {
    Q_OBJECT
public:
    explicit TfrmTwoFactorCode(QWidget* parent = nullptr);
    void SetPrompt(const QString& prompt, bool trustAllowed);

    QLabel* lblPrompt;
    QLineEdit* edtCode;
    QCheckBox* chkTrustThisDevice;

protected:
    void RetranslateUi() override;

private:
    QLabel* lblTitle;
    QLabel* lblCode;
    QLabel* lblContact;
    TVirtualKeyboardLabel* lblVirtualKeyboard;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

class TfrmTwoFactorActivate : public TForm {
    Q_OBJECT
public:
    explicit TfrmTwoFactorActivate(QWidget* parent = nullptr);
    // False when png is no readable image.
    bool SetActivation(const std::string& png, const QString& secret);

    QLabel* Image1;
    QLineEdit* edtSecret;
    QLineEdit* edtConfirmCode;

protected:
    void RetranslateUi() override;

private:
    QLabel* lblTitle;
    QLabel* lblScan;
    QLabel* lblManual;
    QLabel* lblConfirm;
    TVirtualKeyboardLabel* lblVirtualKeyboard;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

class TfrmChangeServerPass : public TfrmDialogTemplate {
    Q_OBJECT
public:
    // Without askOldPassword (the forced change) only the new-password rows show.
    explicit TfrmChangeServerPass(bool askOldPassword, QWidget* parent = nullptr);

    TPasswordEditXP* edbOldPassword;
    TPasswordEditXP* edbNewPassword;
    TPasswordEditXP* edbRetypeNew;

protected:
    void RetranslateUi() override;
    void hideEvent(QHideEvent* event) override;

private:
    void UpdateOK();

    QWidget* pnlOldPassword;
    QLabel* lblOldPassword;
    QLabel* lblNewPassword;
    QLabel* lblRetypeNew;
    TVirtualKeyboardLabel* lblVirtualKeyboard;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The certificate viewer: the fields of the certificate verified last and its chain.
class TfrmCertificateView : public TForm {
    Q_OBJECT
public:
    explicit TfrmCertificateView(const TCertificateInfo& info, QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;

private:
    TCertificateInfo FInfo;
    QLabel* lblSubject;
    QLabel* lblIssuer;
    QLabel* lblValidFrom;
    QLabel* lblValidTo;
    QLabel* lblSerialNumber;
    QLabel* lblThumbprint;
    QLabel* lblChain;
    QLineEdit* edtSubject;
    QLineEdit* edtIssuer;
    QLineEdit* edtValidFrom;
    QLineEdit* edtValidTo;
    QLineEdit* edtSerialNumber;
    QLineEdit* edtThumbprint;
    QListWidget* lstChain;
    QPushButton* btnClose;
};

// The certificates the user chose to trust always, with a button that removes one.
class TfrmTrustedCertificates : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrustedCertificates(TCertificateTrustStore* store, QWidget* parent = nullptr);

    QListWidget* lstCertificates;
    QPushButton* btnRemove;

protected:
    void RetranslateUi() override;

private:
    void Fill();
    void btnRemoveClick();

    TCertificateTrustStore* FStore;
    QLabel* lblCertificates;
    QPushButton* btnClose;
};

// Routines of the dialogs. The sign-in and password dialogs raise the
// modal-dialog counter; the two-factor dialogs do not.
bool ShowServerLoginDialog(TServerClient& client);
bool AskTwoFactorCode(const std::string& prompt, bool trustAllowed, std::string& code, bool& trust);
bool AskTwoFactorActivation(const std::string& png, const std::string& secret, std::string& code);
bool AskChangeServerPassword(std::string& oldPassword, std::string& newPassword);
// The question after a failed certificate check, with "View Certificate"
// (viewer shows the certificate), "Connect" and "Disconnect" and the box that
// keeps the certificate for the host.
TCertificateAnswer TaskDialogCertificate(const TCertificateQuestion& question, const TCertificateInfo* info);
void ShowCertificate(const TCertificateInfo& info);
void ShowTrustedCertificates(TCertificateTrustStore& store);

}  // namespace nv
