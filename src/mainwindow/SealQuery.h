// The sealed-entry dialog: where an entry's seal stands, the request for
// approval with a reason, and breaking an approved seal.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "gui/DialogTemplate.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace nv {

class TInfo2Item;

// The server's side of a seal; each request is refused while it is empty.
struct TSealRequests {
    std::function<bool(TInfo2Item& entry, const std::string& reason)> RequestApproval;
    std::function<bool(TInfo2Item& entry)> BreakSeal;
    // The text of the server's last answer.
    std::function<QString()> LastServerResponse;
};

// Seal states of GetSealStatus.
enum : uint16_t { ssNone = 0, ssSealed = 1, ssWaiting = 2, ssApproved = 3, ssBroken = 4 };

class TfrmSealQuery : public TfrmDialogTemplate {
    Q_OBJECT
public:
    TfrmSealQuery(TInfo2Item& entry, uint16_t status, const TSealRequests& requests, QWidget* parent = nullptr);
    // Enables bbnOk: with a sealed entry only while a reason is written.
    void UpdateActions();
    uint16_t SealStatus() const { return FSealStatus; }

    QStackedWidget* CardPanel1;
    QWidget* Card1;
    QWidget* Card2;
    QWidget* Card3;
    QPlainTextEdit* reReasonForAccess;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;

protected:
    void RetranslateUi() override;
    void done(int r) override;
    void DoShow() override;

private:
    void ShowSealCard();
    // The server's answer to the button's request; false keeps the form open.
    bool FormCloseQuery(int result);
    QLabel* AddIcon(QWidget* card, const char* name);

    TInfo2Item& FEntry;
    uint16_t FSealStatus;
    const TSealRequests& FRequests;
    QLabel* FIcons[3] = {};
};

// True only when the user broke the seal and the server accepted it.
bool ShowSealQuery(TInfo2Item& entry, const TSealRequests& requests);

}  // namespace nv
