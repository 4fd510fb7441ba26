// The browser-extension password: the settings keep only its digest (SHA-1 of
// the UTF-8 bytes, 40 lower-case hexadecimal characters) and whether the user
// has decided about it; the channel refuses extensions until then.
#pragma once

#include <QString>

#include <string>

#include "gui/DialogTemplate.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace nv {

class TPasswordEditXP;

class TfrmExternalPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmExternalPassword(QWidget* parent = nullptr);

    // Set or change: the caller's warning, hidden when empty.
    void PrepareSet(const QString& warning);
    // Remove: only the current password is asked.
    void PrepareClear();
    // Stores the dialog's answer in the settings container.
    void StoreSet() const;

    void UpdateActions();
    // A virtual keyboard announced itself shown (1) or hidden (0).
    void KeyboardShown(int shown);

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void btnOKClick();
    void chkUseAddOnPasswordClick();
    void lblVKbdClick();
    // The first failed check's text, empty when all pass.
    QString CheckFailure() const;

    QLabel* imgPrevent;
    QLabel* Label1;
    QLabel* lblPrevent;
    QLabel* lblWarning;
    QWidget* pnlOldPassword;
    QWidget* pnlNewPassword;
    QWidget* pnlConfirmPassword;
    QWidget* pnlUseAddOnPassword;
    QLabel* lblOldPassword;
    QLabel* lblNewPassword;
    QLabel* lblConfirmPassword;
    QLabel* lblUseAddOnPassword;
    TPasswordEditXP* edtOldPassword;
    TPasswordEditXP* edtNewPassword;
    TPasswordEditXP* edtConfirmPassword;
    QCheckBox* chkUseAddOnPassword;
    QLabel* lblVKbd;
    QPushButton* btnOK;
    QPushButton* bbnCancel;

    bool FClearing = false;
    int FKeyboardTag = 0;
};

// True for OK, after the new state was stored; false for Cancel.
bool SetAddOnPassword(const QString& warning);
// Removes the password after asking for the current one; true for OK.
bool ClearAddOnPassword();

}  // namespace nv
