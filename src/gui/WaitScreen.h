// The wait screen: a small modeless window that tells the user the program is
// busy (for instance while the enterprise server sends a database) and can
// offer a Cancel button that long operations poll through WaitCancelled().
// There is at most one; it lives from the first show to HideWaitScreen.
#pragma once

#include <atomic>
#include <functional>

#include "gui/Form.h"

class QLabel;
class QPushButton;

namespace nv {

class TfrmWaitScreen : public TForm {
    Q_OBJECT
public:
    explicit TfrmWaitScreen(QWidget* parent = nullptr);

    // Label1 := text; the Cancel panel shown or hidden.
    void SetMessage(const QString& text, bool cancelButton);
    // Cancel was pressed since the window was made or last cleared.
    bool Cancelled() const { return FCancelled; }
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
    bool FCancelled = false;
};

// Cancel was pressed on the wait screen shown now; false while there is none.
bool WaitCancelled();
// Clears that flag of the wait screen, if any (Cancel works again).
void ClearWaitCancelled();

// Creates the window when there is none, clears its Cancel flag and shows it.
void ShowWaitScreen();
// Creates the window when there is none, shows text and, when asked, the
// Cancel button, and paints at once. Its Cancel flag keeps its value.
void ShowWaitMessage(const QString& text, bool cancelButton);
// Frees the window when there is one, and with it its Cancel flag.
void HideWaitScreen();
// The wait of a key derivation: "Checking the password. Please wait..." with
// Cancel, modal over every other window, its Cancel flag cleared.
void ShowKeyDerivationWait();
// Runs a key derivation on a worker thread. When it takes longer than a
// moment, the wait screen shows "Checking the password. Please wait..." with
// Cancel, modal over every other window. Cancel sets the flag that work polls.
// False when cancelled; an exception of work is raised here.
bool RunKeyDerivation(const std::function<void(const std::atomic<bool>& cancel)>& work);
// The window while one exists; null otherwise.
TfrmWaitScreen* WaitScreen();

}  // namespace nv
