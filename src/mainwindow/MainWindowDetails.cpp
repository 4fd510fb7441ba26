// The window's side of the detail pane (TDetailPane): its creation, and the
// record of an entry's use that the pane and the other parts ask for.
#include <QTimer>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "database/model/PassFile.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowHosts.h"

namespace nv {

void TfrmPassMain::CreateDetailPane() {
    FDetailPane = std::make_unique<TDetailPane>(
        *FHosts->DetailPane, FSession, *FViews, *FClipboardCopier,
        TDetailPaneControls{this, pnlDetails, vtEntries, acCopy, acSelectAll, acWordwrapComments, acAutoCompletion,
                            acCopyUserToClip, acCopyPassToClip, acCopyURLToClip, acOpenURL, acAddToFavorites,
                            acRemoveFromFavorites, miCustomFields, miActiveTAN, pmOpenURL});
    FDetailPane->CreateDetailPane();
    // The other parts show, size and fill the pane's tool bar.
    tbSmall = FDetailPane->tbSmall;
    tbCustomfields = FDetailPane->tbCustomfields;
    tbSmall7 = FDetailPane->tbSmall7;
}

void TfrmPassMain::RetranslateDetailPane() {
    FDetailPane->RetranslateDetailPane();
}

void TfrmPassMain::TimerTOTPTimer() {
    FDetailPane->TimerTOTPTimer();
}

// ---- use ---------------------------------------------------------------------

void TfrmPassMain::UseItem(TInfo2Item* AItem) {
    if (!WorkingFile() || !AItem) return;
    // An enterprise-server database that logs every use reports it first; a refusal ends the use.
    if (CurrentFile().Location == flPWDServer && WorkingFile()->LogAcess) {
        const auto& r = ServerRequests;
        if (!r.EnsureConnected || !r.EnsureConnected() || !r.AccessItem || !r.AccessItem(*AItem)) throw EAbort();
    }
    ++AItem->UsageCount;
    AItem->LastAccessed = Now();
}

}  // namespace nv
