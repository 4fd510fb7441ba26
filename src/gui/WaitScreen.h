// The wait screen: a small modeless window that tells the user the program is
// busy (for instance while the enterprise server sends a database) and can
// offer a Cancel button that long operations poll through WaitCancelled.
// There is at most one; it lives from the first show to HideWaitScreen.
#pragma once

#include <atomic>
#include <functional>

#include "gui/Form.h"

class QLabel;
class QPushButton;

namespace nv {

// Set by the window's Cancel button; cleared by ShowWaitScreen and HideWaitScreen.
extern bool WaitCancelled;

class TfrmWaitScreen : public TForm {
    Q_OBJECT
public:
    explicit TfrmWaitScreen(QWidget* parent = nullptr);

    // Label1 := text; the Cancel panel shown or hidden.
    void SetMessage(const QString& text, bool cancelButton);
    // With the flag cleared, Cancel works again.
    void ClearCancel();

protected:
    void RetranslateUi() override;
    // The window has no close button: Esc and closing do nothing.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void btnCancelClick();

    QLabel* Label1;
    QWidget* pnlBottom;
    QPushButton* btnCancel;
    QString FText;  // the caller's text, kept across a change of language
    bool FHasText = false;
};

// Creates the window when there is none, clears WaitCancelled and shows it.
void ShowWaitScreen();
// Creates the window when there is none, shows text and, when asked, the
// Cancel button, and paints at once. WaitCancelled keeps its value.
void ShowWaitMessage(const QString& text, bool cancelButton);
// Frees the window when there is one and clears WaitCancelled.
void HideWaitScreen();
// The wait of a key derivation: "Checking the password. Please wait..." with
// Cancel, modal over every other window, WaitCancelled cleared.
void ShowKeyDerivationWait();
// Runs a key derivation on a worker thread. When it takes longer than a
// moment, the wait screen shows "Checking the password. Please wait..." with
// Cancel, modal over every other window. Cancel sets the flag that work polls.
// False when cancelled; an exception of work is raised here.
bool RunKeyDerivation(const std::function<void(const std::atomic<bool>& cancel)>& work);
// The window while one exists; null otherwise.
TfrmWaitScreen* WaitScreen();

}  // namespace nv
