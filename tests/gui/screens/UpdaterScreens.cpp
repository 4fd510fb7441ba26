// The updater's window with two offers, one downloaded, and its settings dialog.
#include "Screens.h"
#include "updater/UpdateSettings.h"
#include "updater/Updater.h"

namespace nv::screens {

namespace {

// Fills the updater's window and its settings dialog with fixed values and shows them. The offers
// go straight into ListRows, so the sample does not depend on an answer from the server.
QWidget* OpenUpdater() {
    TUpdaterSetup setup;
    setup.Server = "https://updates.example.org";
    auto* form = new TfrmUpdater(setup);
    TUpdateRow first;
    first.Offer = {"STANDARD", "16.0.6", 3, "v16/norvane16.deb", "2026-12-01", "Norvane 16"};
    first.Size = 48211456;
    // Starts as a copy, so both rows share package and size and differ only in the fields set
    // below.
    TUpdateRow second = first;
    second.Offer.Number = "16.1.0";
    second.Offer.Importance = 1;
    second.Offer.Date.clear();
    second.ProbeDate = 1797000000;
    form->ListRows({first, second});
    form->show();
    return form;
}

QWidget* OpenUpdateSettings() {
    auto* form = new TfrmUpdateSettings;
    // Sample values are passed in directly instead of the user's stored settings.
    form->LoadIntoControls(umNotify, 7);
    form->show();
    return form;
}

const TScreenRegistration kUpdater({"TfrmUpdater", OpenUpdater, {}, true});
const TScreenRegistration kUpdateSettings({"TfrmUpdateSettings", OpenUpdateSettings, {}, true});

}  // namespace

}  // namespace nv::screens
