// The update-password prompt: a login posted for an existing entry with
// another password; the user confirms (and may change) the new password.
#pragma once

#include <QString>

#include "gui/DialogTemplate.h"
#include "platform_desktop/DesktopTypes.h"

class QLabel;
class QPushButton;

namespace nv {

class TInfo2Item;
class TPasswordEditXP;

class TfrmUpdatePassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmUpdatePassword(QWidget* parent = nullptr);

    // Icon, the two text lines and both password boxes from the captured entry.
    void SetInfoItem(TInfo2Item* item);
    void SetPlace(const TScreenRect& rect) { FRect = rect; }
    QString Password() const;
    void UpdateActions();

    // The line cut, character by character, until it fits width less 20
    // pixels in the font; a cut line ends with "...".
    static QString FitLine(const QString& line, const QFontMetrics& metrics, int width);

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void UpdateText();

    QLabel* lblMainInstruction;
    QLabel* imgEntryIcon;
    QLabel* lblText;
    QLabel* lblPassword;
    QLabel* lblConfirm;
    TPasswordEditXP* PassEdit;
    TPasswordEditXP* ConfirmEdit;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;

    TInfo2Item* FInfoItem = nullptr;
    TScreenRect FRect;
    bool FPlaced = false;
    QString FLine1, FLine2;
};

// True for "Update": the entry's password is then the prompt's.
bool ConfirmUpdatePassword(TWindowId window, TInfo2Item& item);

}  // namespace nv
