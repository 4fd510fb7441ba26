// The permission prompt: the user allows or refuses an access to entries that
// the program did not start itself. It guards quick successive access to
// different entries, and a program outside this system that asks for a
// password through the automation interface: that prompt names the program
// and, with an extension password set, the user must type it to allow.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "gui/DialogTemplate.h"

class QLabel;
class QPushButton;
class QWidget;

namespace nv {

class TInfo2Item;
class TPasswordEditXP;

class TfrmPermission : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmPermission(QWidget* parent = nullptr);

    // A program asks for the password of an entry. askPassword: the extension
    // password is set, and allowing needs it.
    void PrepareCaller(const QString& program, uint32_t pid, const QString& entry, bool askPassword);
    // What the user typed as the extension password.
    QString Password() const;

    static constexpr int mrAllow = 4;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void UpdateActions();

    QLabel* imgPrevent;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblCaller;
    QWidget* pnlPassword;
    QLabel* lblPassword;
    TPasswordEditXP* edtPassword;
    QPushButton* btnContinue;
    QPushButton* btnCancel;

    bool FCaller = false;
    QString FProgram;
    uint32_t FPid = 0;
    QString FEntry;
};

// Quick successive access: true exactly when the user chose "Allow".
bool AskAccessPermission();

// Whether the program (its file, empty when unknown, and process) may have
// the password of the entry: the user must allow it and, with an extension
// password set, type that password.
bool AskCallerPermission(const std::string& program, uint32_t pid, const std::string& entryName);

// An entry of an https address for a page of another scheme: true when the
// user confirms that its login may be filled in there.
bool ConfirmSchemeFill(const TInfo2Item& item, const std::string& url);

// The extension password is set, and the text is it.
bool IsExtensionPasswordSet();
bool ExtensionPasswordMatches(const QString& password);

}  // namespace nv
