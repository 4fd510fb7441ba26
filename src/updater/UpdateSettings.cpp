/*
 * Holds the update settings in three globals: loading fills them from the key store, saving writes
 * all of them back, and the dialog edits the mode and the interval. ShowUpdateSettings copies the
 * globals into the controls and, only on OK, back again; writing to the store is a separate step
 * for the caller. LoadUpdaterSettings has to run before the first save, since a save writes
 * whatever the globals hold.
 */
#include "updater/UpdateSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "app/SettingsKeys.h"
#include "gui/MainWindowServices.h"
#include "gui/Texts.h"
#include "platform/KeyStore.h"

namespace nv {

namespace {

const TFormTexts kUpdateSettingsTexts(
    "TfrmUpdateSettings",
    {
        {"Caption", "Update Settings"},
        {"GroupBox1", "Automatic Updates: "},
        {"rbAutoDownload", "Download new updates automatically and prompt me to install them"},
        {"rbAutoPrompt", "Notify me when new updates are available"},
        {"rbNoAutoUpdates", "Do not check for updates automatically (not recommended)"},
        {"lblInterval", "Check for updates interval (days):"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
    });

constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 365;

}  // namespace

// A mode outside 0 to 2 becomes umAutoDownload, so later code can rely on one of the three values.
// The interval is taken as stored: a 0 stays 0 here and is brought into range only by the dialog.
void LoadUpdaterSettings() {
    IKeyStore& store = KeyStore();
    UpdateMode = store.ReadInteger("Settings", "g_UpdateMode", umAutoDownload);
    if (UpdateMode < umAutoDownload || UpdateMode > umNoAutoUpdates) UpdateMode = umAutoDownload;
    UpdateInterval = store.ReadInteger("Settings", "g_UpdateInterval", 1);
    g_LastCheck = store.ReadInteger("Settings", "g_LastCheck", 0);
}

void SaveUpdaterSettings() {
    KeyStore().WriteValues({{"Settings", "g_LastCheck", std::to_string(g_LastCheck)},
                            {"Settings", "g_UpdateInterval", std::to_string(UpdateInterval)},
                            {"Settings", "g_UpdateMode", std::to_string(UpdateMode)}});
}

// The three radio buttons share GroupBox1 as parent, which makes Qt treat them as one exclusive
// group. The texts come last, when the children they are meant for exist.
TfrmUpdateSettings::TfrmUpdateSettings(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmUpdateSettings"));
    GroupBox1 = NewNamed<QGroupBox>(this, "GroupBox1");
    rbAutoDownload = NewNamed<QRadioButton>(GroupBox1, "rbAutoDownload");
    rbAutoPrompt = NewNamed<QRadioButton>(GroupBox1, "rbAutoPrompt");
    rbNoAutoUpdates = NewNamed<QRadioButton>(GroupBox1, "rbNoAutoUpdates");
    lblInterval = NewNamed<QLabel>(GroupBox1, "lblInterval");
    seInterval = NewNamed<QSpinBox>(GroupBox1, "seInterval");
    seInterval->setRange(kMinInterval, kMaxInterval);
    lblInterval->setBuddy(seInterval);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto* group = new QGridLayout(GroupBox1);
    group->addWidget(rbAutoDownload, 0, 0, 1, 2);
    group->addWidget(rbAutoPrompt, 1, 0, 1, 2);
    group->addWidget(rbNoAutoUpdates, 2, 0, 1, 2);
    // The spin edit centred vertically on its label.
    group->addWidget(lblInterval, 3, 0, Qt::AlignVCenter);
    group->addWidget(seInterval, 3, 1, Qt::AlignVCenter | Qt::AlignLeft);
    group->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    // One change of choice emits toggled twice, from the button switched off and from the one
    // switched on; rbClick only reads the current state, so a repeated call changes nothing.
    for (QRadioButton* rb : {rbAutoDownload, rbAutoPrompt, rbNoAutoUpdates})
        connect(rb, &QRadioButton::toggled, this, [this] { rbClick(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
}

void TfrmUpdateSettings::RetranslateUi() {
    ApplyFormTexts(this, kUpdateSettingsTexts);
    FitToContents(QSize(420, 200), true);
}

void TfrmUpdateSettings::showEvent(QShowEvent* event) {
    rbClick();
    TForm::showEvent(event);
}

// A mode other than umNotify and umNoAutoUpdates selects automatic download. An interval of 0 is
// shown as 1 and one of 1000 as 365; after OK the clamped value replaces the global.
void TfrmUpdateSettings::LoadIntoControls(int mode, int interval) {
    (mode == umNotify ? rbAutoPrompt : mode == umNoAutoUpdates ? rbNoAutoUpdates : rbAutoDownload)->setChecked(true);
    seInterval->setValue(std::clamp(interval, kMinInterval, kMaxInterval));
    rbClick();
}

// umAutoDownload is also the answer when no button is checked.
int TfrmUpdateSettings::CheckedMode() const {
    if (rbAutoPrompt->isChecked()) return umNotify;
    if (rbNoAutoUpdates->isChecked()) return umNoAutoUpdates;
    return umAutoDownload;
}

int TfrmUpdateSettings::Interval() const {
    return seInterval->value();
}

void TfrmUpdateSettings::rbClick() {
    const bool automatic = !rbNoAutoUpdates->isChecked();
    lblInterval->setEnabled(automatic);
    seInterval->setEnabled(automatic);
}

bool ShowUpdateSettings() {
    // Declared before the form and so destroyed after it: the modal scope spans the dialog's whole
    // life.
    TModalDialogScope modal;
    TfrmUpdateSettings frm(DialogParent());
    frm.LoadIntoControls(UpdateMode, UpdateInterval);
    if (frm.exec() != QDialog::Accepted) return false;
    UpdateMode = frm.CheckedMode();
    UpdateInterval = frm.Interval();
    return true;
}

}  // namespace nv
