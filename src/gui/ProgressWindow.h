// The wait window of long operations: a marquee bar and a Cancel button that
// sets ProgressCancelled, which the operations poll. One window at a time,
// shown without blocking.
#pragma once

#include <cstdint>

#include "gui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace nv {

// Set by the window's Cancel button; cleared by every ShowProgress and HideProgress.
extern bool ProgressCancelled;

class TfrmProgress : public TForm {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    // Label1 := text; Label2 := text2 unless that is empty (Label2 then keeps its
    // text). Enables Cancel again.
    void SetTexts(const QString& text, const QString& text2);
    // Bytes done of total; a total of 0 or less shows the marquee.
    void SetProgress(int64_t done, int64_t total);

protected:
    void RetranslateUi() override;
    // Esc and the window's close button press Cancel; the window stays until HideProgress.
    void reject() override;

private:
    void FormCreate();
    void btnCancelClick();

    QWidget* pnlBottom;
    QPushButton* btnCancel;
    QWidget* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    QString FText2;  // the caller's second text; empty while Label2 shows its design text
};

// Shows the wait window with the texts, creating it when there is none: centred
// on the main form when that is visible, else on the screen. Clears ProgressCancelled.
void ShowProgress(const QString& text, const QString& text2 = {});
// Closes the wait window, if any, and clears ProgressCancelled.
void HideProgress();
// The wait window while one is shown; null otherwise.
TfrmProgress* ProgressWindow();

}  // namespace nv
