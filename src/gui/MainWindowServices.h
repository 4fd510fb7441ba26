// What the shared forms use of the main window: the modal-dialog counter, the
// closing flag, the main form itself and the accent colour of the visual style.
// The main window sets these; below it they are plain process-wide state, so
// the shared forms and their tests need no main window.
#pragma once

#include <QColor>

class QWidget;

namespace nv {

// Open modal dialogs. The automation server and the second-instance hand-over
// refuse work while it is above 0.
int ModalDialogCount();
void EnterModalDialog();
void LeaveModalDialog();  // never below 0

// Raises the modal-dialog counter for its lifetime. Every dialog routine
// declares one before it creates its form, so the count also covers an
// exception that passes:
//
//     bool ShowSomething(...) {
//         TModalDialogScope modal;
//         TfrmSomething frm(DialogParent());
//         ...
//         return frm.exec() == QDialog::Accepted;
//     }
class TModalDialogScope {
public:
    TModalDialogScope() { EnterModalDialog(); }
    ~TModalDialogScope() { LeaveModalDialog(); }
    TModalDialogScope(const TModalDialogScope&) = delete;
    TModalDialogScope& operator=(const TModalDialogScope&) = delete;
};

// True while the main window cancels every open form (automatic lock, session
// end, forced close); dialogs then ask no closing questions.
bool ClosingModalDialogs();
void SetClosingModalDialogs(bool closing);

// The application's main form; null before it exists and after it is gone.
QWidget* MainForm();
void SetMainForm(QWidget* form);

// The accent colour of the visual style, painted by the dialog header.
QColor AccentColor();
void SetAccentColor(const QColor& color);
constexpr QColor kDefaultAccentColor{14, 78, 136};

}  // namespace nv
