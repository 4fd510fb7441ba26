// Screens of the sealed-entry dialog, one per seal state.
#include <QPlainTextEdit>

#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "mainwindow/SealQuery.h"

namespace nv::screens {

namespace {

// Opens the sealed-entry dialog over one shared sample entry and registers it once for each of
// three seal states. The entry, its list and the default requests are static, so they outlive the
// dialogs built on them and repeated opens add no second entry.
QWidget* OpenSealQuery(uint16_t status) {
    static TInfo2Items list;
    static TInfo2Item& entry = [] () -> TInfo2Item& {
        TInfo2Item& e = list.Add();
        e.ID = "Payroll server";
        return e;
    }();
    static const TSealRequests requests;
    auto* w = new TfrmSealQuery(entry, status, requests);
    // Only the sealed state gets a sample reason for access.
    if (status == ssSealed) w->reReasonForAccess->setPlainText(QStringLiteral("Quarterly audit of the payroll runs."));
    w->show();
    return w;
}

const TScreenRegistration kSealed({"TfrmSealQuery-sealed", [] { return OpenSealQuery(ssSealed); }, {}});
const TScreenRegistration kWaiting({"TfrmSealQuery-waiting", [] { return OpenSealQuery(ssWaiting); }, {}});
const TScreenRegistration kApproved({"TfrmSealQuery-approved", [] { return OpenSealQuery(ssApproved); }, {}});

}  // namespace

}  // namespace nv::screens
