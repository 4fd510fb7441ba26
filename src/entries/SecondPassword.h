// The second password of an entry: setting or changing it, and asking for it
// before a protected entry is used.
#pragma once

#include <string>

#include "database/crypto/Cipher.h"
#include "gui/DialogTemplate.h"

class QLabel;
class QPushButton;

namespace nv {

class TInfo2Item;
class TPasswordEditXP;

class TfrmSecondPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    // currentKey: the entry's key, nullptr when it has no second password yet.
    TfrmSecondPassword(QWidget* parent, const TKey128* currentKey);
    ~TfrmSecondPassword() override;

    // The checks of OK; false (with the message shown) keeps the dialog open.
    bool CheckPasswords();
    // The new password, trimmed.
    std::string NewPassword() const;
    void VirtualKeyboardVisible(bool visible);

    QLabel* lblHeading;
    QLabel* lblNote;
    QLabel* lblObfuscation;
    QLabel* lblOldPassword;
    TPasswordEditXP* edbOldPassword;
    QLabel* lblNewPassword;
    TPasswordEditXP* edbNewPassword;
    QLabel* lblRetypeNew;
    TPasswordEditXP* edbRetypeNew;
    QLabel* lblRemember;
    QLabel* lblVKbd;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void btnOKClick();
    void lblVKbdClick();
    bool FHasKey = false;
    TKey128 FOldSecondKey{};
    bool FKeyboard = false;
};

class TfrmAskSecondPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    TfrmAskSecondPassword(QWidget* parent, TInfo2Item& item);

    // Checks the typed password; true when the entry accepted it.
    bool CheckPassword();
    void VirtualKeyboardVisible(bool visible);

    QLabel* lblHeading;
    QLabel* lblText;
    QLabel* lblDescription;
    TPasswordEditXP* edbPassword;
    QLabel* lblVKbd;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void btnOKClick();
    void lblVKbdClick();
    void ShowDescription();
    TInfo2Item& FItem;
    bool FKeyboard = false;
};

// Asks for a new second password given the entry's current key (nullptr for
// none); true on OK with the new password trimmed of blanks.
bool ChangeSecondPassword(const TKey128* currentKey, std::string& newPassword);

// True at once when the entry has no second password or its key is known;
// else asks, and true exactly when the right password was given.
bool PromptSecondPassword(TInfo2Item& item);

}  // namespace nv
