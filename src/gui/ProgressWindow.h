// The wait window of long operations: a marquee bar and a Cancel button that
// the operations poll through ProgressCancelled(). One window at a time,
// shown without blocking.
#pragma once

#include <cstdint>

#include "gui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace nv {

class TfrmProgress : public TForm {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    // Label1 := text; Label2 := text2 unless that is empty (Label2 then keeps its
    // text). Enables Cancel again.
    void SetTexts(const QString& text, const QString& text2);
    // Bytes done of total; a total of 0 or less shows the marquee.
    void SetProgress(int64_t done, int64_t total);
    // Cancel was pressed since the last SetTexts.
    bool Cancelled() const { return FCancelled; }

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
    bool FCancelled = false;
};

// Shows the wait window with the texts, creating it when there is none: centred
// on the main form when that is visible, else on the screen. Clears its Cancel flag.
void ShowProgress(const QString& text, const QString& text2 = {});
// Closes the wait window, if any, and with it its Cancel flag.
void HideProgress();
// Cancel was pressed on the wait window shown now; false while there is none.
bool ProgressCancelled();
// The wait window while one is shown; null otherwise.
TfrmProgress* ProgressWindow();

}  // namespace nv
