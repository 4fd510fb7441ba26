/*
 * Offers to store the password of files as a new entry and lets the user set its description and
 * folder first. StorePasswordForFiles runs the form: SetInfoItem copies the entry into the boxes,
 * exec shows them, and after OK WriteInfoItem copies the boxes back. The folder takes another way,
 * through SelectedCollection, since it is where the entry goes and not part of its data. The form
 * does not own the entry, and the Advanced button hands that same entry to an editor service.
 */
#include "browser/StorePassword.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "browser/BrowserPrompts.h"
#include "database/model/Info2Item.h"
#include "database/model/Info2Items.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/QtText.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kStorePasswordTexts("TfrmStorePassword", {
    {"lblMainInstruction", "Would you like to add a new password entry?"},
    {"lblDescription", "Description:"},
    {"lblPassword", "Password:"},
    {"lblFiles", "Files:"},
    {"lblFolder", "Folder:"},
    {"btnAdvanced", "&Advanced..."},
    {"bbnOk", "Add"},
    {"bbnCancel", "Cancel"},
});

}  // namespace

TfrmStorePassword::TfrmStorePassword(TPassFile& db, QWidget* parent) : TfrmDialogTemplate(parent), FDb(db) {
    setObjectName(QStringLiteral("frmStorePassword"));
    SetPosition(poScreenCenter);
    // A window of its own with a taskbar button, the close box only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lblMainInstruction = NewMainInstruction(this);
    lblDescription = NewNamed<QLabel>(this, "lblDescription");
    lblPassword = NewNamed<QLabel>(this, "lblPassword");
    lblFiles = NewNamed<QLabel>(this, "lblFiles");
    lblFolder = NewNamed<QLabel>(this, "lblFolder");
    PassIDEdit = NewNamed<TPasswordEditXP>(this, "PassIDEdit");
    PassIDEdit->SetPasswordCharXP(QChar());
    PassEdit = NewNamed<TPasswordEditXP>(this, "PassEdit");
    PassEdit->SetPasswordCharXP(u'*');
    // Password and files are only shown here. Changes to them come through the Advanced editor,
    // after which FillBoxes reads the entry again.
    PassEdit->setReadOnly(true);
    edtFiles = NewNamed<QPlainTextEdit>(this, "edtFiles");
    edtFiles->setReadOnly(true);
    edtFiles->setLineWrapMode(QPlainTextEdit::NoWrap);
    cbGroup = NewNamed<QComboBox>(this, "cbGroup");
    lblDescription->setBuddy(PassIDEdit);
    lblPassword->setBuddy(PassEdit);
    lblFiles->setBuddy(edtFiles);
    lblFolder->setBuddy(cbGroup);
    btnAdvanced = NewNamed<QPushButton>(this, "btnAdvanced");
    bbnOk = NewNamed<QPushButton>(this, "bbnOk");
    bbnOk->setDefault(true);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");

    auto* grid = new QGridLayout;
    grid->addWidget(lblDescription, 0, 0);
    grid->addWidget(PassIDEdit, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(PassEdit, 1, 1);
    grid->addWidget(lblFiles, 2, 0, Qt::AlignTop);
    grid->addWidget(edtFiles, 2, 1);
    grid->addWidget(lblFolder, 3, 0);
    grid->addWidget(cbGroup, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(lblMainInstruction);
    body->addSpacing(6);
    body->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdvanced);
    buttons->addStretch(1);
    buttons->addWidget(bbnOk);
    buttons->addWidget(bbnCancel);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    // OK only closes the form; StorePasswordForFiles writes the entry afterwards.
    connect(bbnOk, &QPushButton::clicked, this, [this] { done(mrPromptOK); });
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    connect(btnAdvanced, &QPushButton::clicked, this, &TfrmStorePassword::btnAdvancedClick);
    FitToContents(QSize(459, 366), false);
    RetranslateUi();
    UpdateActions();
}

void TfrmStorePassword::SetInfoItem(TInfo2Item* item) {
    FInfoItem = item;
    FillBoxes();
}

void TfrmStorePassword::FillBoxes() {
    if (!FInfoItem) return;
    PassIDEdit->SetText(Q(FInfoItem->ID));
    std::string secret = FInfoItem->GetPass();
    PassEdit->SetText(Q(secret));
    std::fill(secret.begin(), secret.end(), '\0');
    // One full path a line.
    edtFiles->setPlainText(Q(FInfoItem->Fields.GetFiles()).trimmed().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    FillGroupComboBox(&FDb.Passwords, cbGroup);
    // With no folder in the box the index stays -1, and SelectedCollection then answers null.
    cbGroup->setCurrentIndex(0);
}

void TfrmStorePassword::WriteInfoItem() {
    if (!FInfoItem) return;
    FInfoItem->ID = PassIDEdit->GetText().toStdString();
    std::string secret = PassEdit->GetText().toStdString();
    FInfoItem->SetPass(secret);
    std::fill(secret.begin(), secret.end(), '\0');
    FInfoItem->Fields.AddFiles(edtFiles->toPlainText().toStdString());
}

// The row's data is a TInfo2Items pointer kept as void*; a row that carries none gives null as
// well.
TInfo2Items* TfrmStorePassword::SelectedCollection() const {
    return cbGroup->currentIndex() >= 0 ? static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>())
                                        : nullptr;
}

void TfrmStorePassword::UpdateActions() {
    const TBrowserPromptServices& s = BrowserPromptServices();
    // Advanced needs an entry and an editor service, and is off for a server database.
    // ServerDatabase is tested before it is called because it may be unset, which counts as not
    // being a server.
    btnAdvanced->setEnabled(FInfoItem && s.EditInfoItem && !(s.ServerDatabase && s.ServerDatabase()));
}

void TfrmStorePassword::btnAdvancedClick() {
    const TBrowserPromptServices& s = BrowserPromptServices();
    if (!FInfoItem || !s.EditInfoItem) return;
    if (s.EditInfoItem(*FInfoItem)) FillBoxes();
}

void TfrmStorePassword::RetranslateUi() {
    ApplyFormTexts(this, kStorePasswordTexts);
    setWindowTitle(ApplicationTitle());
}

void TfrmStorePassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    if (event->spontaneous() || FShown) return;
    FShown = true;
    // The constructor judged the button before SetInfoItem had given the form its entry, so it is
    // judged again here.
    UpdateActions();
    raise();
    activateWindow();
    PassIDEdit->setFocus();
}

// Escape and the close box end here and give the same result as the Cancel button.
void TfrmStorePassword::reject() {
    done(mrPromptCancel);
}

// On any answer but OK, WriteInfoItem is not reached and collection keeps its value; on OK,
// collection changes only when a folder is chosen. Nothing here puts the item into the collection,
// so that is left to the caller. The two scope objects are built before the form, so the form is
// destroyed before them.
bool StorePasswordForFiles(TPassFile& db, TWindowId window, TInfo2Item& item, TInfo2Items*& collection) {
    TModalDialogScope modal;
    TOutsideWindow outside(window, TOutsideWindow::prPassedOnly, TOutsideWindow::mwHidden, true);
    TfrmStorePassword frm(db);
    outside.Attach(frm);
    outside.KeepMainWindowAway();
    frm.SetInfoItem(&item);
    if (frm.exec() != mrPromptOK) return false;
    frm.WriteInfoItem();
    if (TInfo2Items* chosen = frm.SelectedCollection()) collection = chosen;
    return true;
}

}  // namespace nv
