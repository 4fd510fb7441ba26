// The task dialog of the policy checks and the program's message boxes.
//
// A TTaskDialog is configured (caption, main instruction, text, icon, buttons,
// verification box) and then run modally by Execute; ModalResult tells which
// button closed it. While it runs, VerificationClicked reports every change of
// the verification box, and SetButtonEnabled changes a button on the open dialog.
#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QCheckBox;
class QPushButton;

namespace nv {

// Results of dialogs.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8
};

class TTaskDialog : public QObject {
    Q_OBJECT
public:
    enum TCommonButton : unsigned { tcbOk = 1, tcbYes = 2, tcbNo = 4, tcbCancel = 8, tcbRetry = 16, tcbClose = 32 };
    enum TMainIcon { tdiNone, tdiWarning, tdiError, tdiInformation, tdiShield };
    // tfEnableHyperlinks: <a href="..">..</a> in Text are links the desktop opens; all else stays text.
    enum TFlag : unsigned { tfVerificationFlagChecked = 1, tfUseHiconMain = 2, tfEnableHyperlinks = 4 };

    struct TButton {
        QString Caption;  // "&" marks the mnemonic
        int ModalResult = mrNone;
        bool Enabled = true;
    };

    explicit TTaskDialog(QObject* parent = nullptr);

    QString Caption;
    QString Title;  // the main instruction
    QString Text;
    // Shown below the text only when the user asks for the details.
    QString ExpandedText;
    QString VerificationText;
    TMainIcon MainIcon = tdiNone;
    QIcon CustomMainIcon;  // shown instead of MainIcon with tfUseHiconMain
    unsigned Flags = 0;
    unsigned CommonButtons = 0;
    std::vector<TButton> Buttons;  // shown before the common buttons
    int DefaultButton = mrNone;    // the modal result of the default button
    int Tag = 0;
    int ModalResult = mrNone;

    // Everything back to the defaults above.
    void Reset();
    bool VerificationChecked() const { return Flags & tfVerificationFlagChecked; }
    // Enables or disables custom button index, also on the open dialog.
    void SetButtonEnabled(int index, bool enabled);

    // Runs the dialog modally on DialogParent() (raising the modal-dialog counter);
    // true when it was shown. ModalResult gets the result (mrCancel when closed otherwise).
    bool Execute();
    // The dialog as Execute shows it, not yet shown; the caller owns it.
    QMessageBox* CreateDialog(QWidget* parent);

signals:
    // The dialog was made, before its controls take their state from the fields.
    void DialogCreated(TTaskDialog* sender);
    void VerificationClicked(TTaskDialog* sender);

private:
    QPointer<QMessageBox> FDialog;
    std::vector<QPushButton*> FCustom;  // of the open dialog
    std::vector<std::pair<QAbstractButton*, int>> FResults;
};

// The application's title, the caption of the program's message boxes; the
// class library's display name until one is set. The display name itself stays
// unset in the program: the window system would append it to every title.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Makes a message box wide enough for its window title and for short texts
// ("Unknown format") to read as a box: call once its texts are set.
void FitMessageBox(QMessageBox& box);

// A message box on DialogParent() with the icon, the buttons and the
// application title (or the caption given), raising the modal-dialog counter
// while it shows. The standard button chosen; Escape or closing gives the
// escape button (Cancel, No or the only button).
QMessageBox::StandardButton MessageDlg(const QString& text, QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       const QString& caption = {});

}  // namespace nv
