/*
 * Runs three modal dialogs for internet server profiles: the list, the editor for one profile, and
 * the SFTP and TLS settings opened from the editor. Data goes down by copy and comes back only on
 * OK: the settings' list is copied to FTmpServers, one of its items to FTempServer, and the
 * authentication controls are written to that item when accepted. Cancel therefore leaves the
 * level above as it was. List rows and combo indexes double as keys into the data, so row order,
 * the preset table and the protocol values must stay in step. The editor raises FLoading while it
 * fills its controls, then applies the protocol rules once.
 */
#include "locations/InternetProfileDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/StrUtils.h"
#include "database/settings/ProgramSettings.h"
#include "gui/DialogButtons.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/core/InternetProfiles.h"

namespace nv {

namespace {

const TFormTexts kListTexts("TfrmServersManager", {
    {"Caption", "Manage Internet Servers"},
    {"colService", "Service"},
    {"colProtocol", "Protocol"},
    {"colAddress", "Address"},
    {"colUserName", "Username"},
    {"colPath", "Path"},
    {"acNewServer", "New"},
    {"acAddServer", "New server"},
    {"acEditServer", "Edit"},
    {"acDelete", "Delete"},
    {"IDS_17", "Are you sure you want to delete the selected items?"},
    {"btnOK", "OK"},
    {"btnCancel", "Cancel"},
});

const TFormTexts kProfileTexts("TfrmInternetProfile", {
    {"Caption", "Internet server profile"},
    {"lblService", "Service:"},
    {"lblProtocol", "Protocol:"},
    {"lblHost", "Address:"},
    {"lblPort", "Port:"},
    {"lblPath", "Path:"},
    {"lblUserName", "Username:"},
    {"lblPassword", "Password:"},
    {"chkPassive", "Passive"},
    {"btnAdvanced", "Advanced..."},
    {"edtHost.Hint", "for ex.: ftp.myserver.com"},
    {"edtPath.Hint", "for ex.: /Norvane/"},
    {"btnOK", "OK"},
    {"btnCancel", "Cancel"},
});

// tsImplicit and tsExplicit are two titles for the one page tsFTPS; RetranslateUi picks between
// them by FExplicit.
const TFormTexts kAuthTexts("TfrmAuthentication", {
    {"Caption", "Authentication Method"},
    {"tsSFTP", "SFTP (per SSH2)"},
    {"tsImplicit", "Implicit SSL/TLS"},
    {"tsExplicit", "Explicit SSL/TLS"},
    {"rgMethod", "Method"},
    {"rbPassword", "Password"},
    {"rbKey", "Public/private key"},
    {"rbBoth", "Both"},
    {"lblKeyFile", "Private key file name:"},
    {"lblKeyPassword", "Private key password:"},
    {"grpCertificate", " Client certificate: "},
    {"lblCertFile", "Certificate:"},
    {"lblCertKey", "Private key:"},
    {"Filter", "All files"},
    {"btnKeyFile", "..."},
    {"btnCertFile", "..."},
    {"btnCertKey", "..."},
    {"btnOK", "OK"},
    {"btnCancel", "Cancel"},
});

// The table size as an int, because a row number here is also a ServiceID, a combo index and a
// menu position, which are ints.
constexpr int kServiceCount = static_cast<int>(kWebDAVServices.size());

// The preset row's name; ServiceIDs outside the table name none.
QString ServiceName(int serviceID) {
    const TWebDAVService* s = ServiceOf(serviceID);
    return s ? QString::fromUtf8(s->Name) : QString();
}

// Refills the target from nothing, giving it items of its own, so later edits on one side do not
// reach the other. The two arguments must be different lists: the target is emptied before the
// source is read.
void CopyServers(const TServerItems& from, TServerItems& to) {
    to.Clear();
    for (int i = 0; i < from.Count(); ++i) from.GetItems(i).AssignTo(*to.Add());
}

bool IsFtpLike(int type) { return type == stFTP || type == stSFTP || type == stFTPS || type == stFTPES; }

// Auto-default is off so that Enter in one of the line edits does not open a file dialog.
QPushButton* NewBrowseButton(QWidget* parent, const char* name) {
    auto* b = NewNamed<QPushButton>(parent, name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// ---- the profile list -----------------------------------------------------

TfrmServersManager::TfrmServersManager(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmServersManager"));
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    acNewServer = new QAction(this);
    acNewServer->setObjectName(QStringLiteral("acNewServer"));
    acAddServer = new QAction(this);
    acAddServer->setObjectName(QStringLiteral("acAddServer"));
    acEditServer = new QAction(this);
    acEditServer->setObjectName(QStringLiteral("acEditServer"));
    acDelete = new QAction(this);
    acDelete->setObjectName(QStringLiteral("acDelete"));
    popServices = new QMenu(this);
    popServices->setObjectName(QStringLiteral("popServices"));
    btnNew = NewNamed<QToolButton>(bar, "btnNew");
    btnNew->setDefaultAction(acNewServer);
    btnNew->setMenu(popServices);
    // The arrow part of the button opens popServices, while the main part triggers the default
    // action.
    btnNew->setPopupMode(QToolButton::MenuButtonPopup);
    btnNew->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(btnNew);
    bar->addAction(acEditServer);
    bar->addAction(acDelete);

    vtServers = NewNamed<QTreeWidget>(this, "vtServers");
    vtServers->setColumnCount(5);
    vtServers->setRootIsDecorated(false);
    // Several rows can be selected at once: deleting takes all of them, while editing takes the
    // first in row order.
    vtServers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vtServers->setSelectionBehavior(QAbstractItemView::SelectRows);
    vtServers->header()->setStretchLastSection(true);

    QHBoxLayout* buttons = NewOkCancelRow(this, btnOK, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(vtServers, 1);
    layout->addLayout(buttons);

    // The drop-down is made again each time it opens; the button itself adds nothing.
    connect(popServices, &QMenu::aboutToShow, this, &TfrmServersManager::BuildServicesMenu);
    connect(acAddServer, &QAction::triggered, this, [this] { AddServer(0); });
    connect(acEditServer, &QAction::triggered, this, &TfrmServersManager::acEditServerExecute);
    connect(acDelete, &QAction::triggered, this, &TfrmServersManager::acDeleteExecute);
    connect(vtServers, &QTreeWidget::itemDoubleClicked, this, [this] { acEditServerExecute(); });
    connect(vtServers, &QTreeWidget::itemSelectionChanged, this, &TfrmServersManager::UpdateActions);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FitToContents(QSize(620, 360), false);
    RetranslateUi();
    // The list has no rows yet, so this starts with Edit and Delete disabled; LoadServers and the
    // selection signal update them later.
    UpdateActions();
}

// Also called by the constructor, so the actions and the tree must exist before it. With rows
// present it fills them again from FTmpServers; the selection is left alone.
void TfrmServersManager::RetranslateUi() {
    ApplyFormTexts(this, kListTexts);
    setWindowTitle(kListTexts("Caption"));
    vtServers->setHeaderLabels({kListTexts("colService"), kListTexts("colProtocol"), kListTexts("colAddress"),
                                kListTexts("colUserName"), kListTexts("colPath")});
    acNewServer->setText(kListTexts("acNewServer"));
    acAddServer->setText(kListTexts("acAddServer"));
    acEditServer->setText(kListTexts("acEditServer"));
    acDelete->setText(kListTexts("acDelete"));
    for (int i = 0; i < vtServers->topLevelItemCount(); ++i) FillRow(i);
}

// Clearing first deletes the actions made for the last opening, so the presets do not pile up. The
// row is captured by value, since the lambda runs long after the loop has ended.
void TfrmServersManager::BuildServicesMenu() {
    popServices->clear();
    for (int row = 0; row < kServiceCount; ++row) {
        QAction* item = popServices->addAction(ServiceName(row));
        item->setObjectName(QStringLiteral("miService%1").arg(row));
        // dmStorage may be null, in which case the entries simply have no icon.
        if (dmStorage) item->setIcon(dmStorage->imlServices.Icon(kWebDAVServices[row].ImageIndex));
        connect(item, &QAction::triggered, this, [this, row] { AddServer(row); });
    }
}

// Builds one tree row per copied profile in the same order, so that row i and item i of
// FTmpServers belong together. FillRow, SelectedServer and the delete loop all depend on this
// pairing.
void TfrmServersManager::LoadServers(const TServerItems& servers, const TServerItem* server) {
    CopyServers(servers, FTmpServers);
    vtServers->clear();
    for (int i = 0; i < FTmpServers.Count(); ++i) {
        new QTreeWidgetItem(vtServers);
        FillRow(i);
    }
    vtServers->clearSelection();
    if (server) {
        // The given profile lives in another list than the copies, so it is found again by its
        // display name and not by its pointer. With equal names the first row wins.
        const std::string wanted = server->GetDisplayName();
        for (int i = 0; i < FTmpServers.Count(); ++i)
            if (SameText(FTmpServers.GetItems(i).GetDisplayName(), wanted)) {
                vtServers->setCurrentItem(vtServers->topLevelItem(i));
                break;
            }
    }
    // Without a given profile, or with one that is not in the list, the first row becomes current
    // so that the dialog opens with something to act on.
    if (!vtServers->currentItem() && vtServers->topLevelItemCount() > 0)
        vtServers->setCurrentItem(vtServers->topLevelItem(0));
    // The fifth column, the path, is left out because the header stretches its last section over
    // the remaining width.
    for (int column = 0; column < 4; ++column) vtServers->resizeColumnToContents(column);
    UpdateActions();
}

// Writes one profile into its row. A row number without a tree item or without a profile is
// ignored, so a caller may ask for a row while the two sides differ in length.
void TfrmServersManager::FillRow(int row) {
    QTreeWidgetItem* item = vtServers->topLevelItem(row);
    if (!item || row >= FTmpServers.Count()) return;
    const TServerItem& s = FTmpServers.GetItems(row);
    item->setText(0, ServiceName(s.ServiceID));
    // ServiceOf is asked before the table is indexed: a stored ServiceID outside the presets would
    // read past the array.
    if (dmStorage && ServiceOf(s.ServiceID))
        item->setIcon(0, dmStorage->imlServices.Icon(kWebDAVServices[static_cast<size_t>(s.ServiceID)].ImageIndex));
    item->setText(1, QString::fromUtf8(ServerTypeDisplayName(s.ServerType)));
    item->setText(2, QString::fromStdString(s.Host()));
    item->setText(3, QString::fromStdString(s.UserName));
    item->setText(4, QString::fromStdString(s.Path));
}

// Scans by row number, not in the order of clicking: with rows 4 and 2 selected it returns item 2.
// The pointer leads into FTmpServers and is good only until that item is deleted or the list is
// refilled.
TServerItem* TfrmServersManager::SelectedServer() const {
    for (int i = 0; i < vtServers->topLevelItemCount() && i < FTmpServers.Count(); ++i)
        if (vtServers->topLevelItem(i)->isSelected()) return &FTmpServers.GetItems(i);
    return nullptr;
}

// The new profile is put into the list before it is edited, so the editor works on the real item,
// and it is taken out again on Cancel. With three profiles the new one gets index 3; Cancel
// deletes index Count - 1 = 3, and OK appends tree row 3, which keeps rows and items paired.
void TfrmServersManager::AddServer(int serviceID) {
    TServerItem* server = FTmpServers.Add();
    server->ServiceID = serviceID;
    if (!EditInternetProfile(*server, true)) {
        FTmpServers.Delete(FTmpServers.Count() - 1);
        return;
    }
    auto* item = new QTreeWidgetItem(vtServers);
    FillRow(FTmpServers.Count() - 1);
    // The old selection goes first, because SelectedServer would otherwise return an earlier row
    // that is still selected instead of the new one.
    vtServers->clearSelection();
    vtServers->setCurrentItem(item);
    item->setSelected(true);
}

void TfrmServersManager::acEditServerExecute() {
    TServerItem* server = SelectedServer();
    if (!server || !EditInternetProfile(*server, false)) return;
    // The editor has written into the item itself, so only its row has to be redrawn. The item's
    // index in the list is the row number.
    FillRow(FTmpServers.IndexOf(server));
}

void TfrmServersManager::acDeleteExecute() {
    if (!SelectedServer()) return;
    if (MessageDlg(kListTexts("IDS_17"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // Runs from the last row up, so that a removal does not shift the rows still to be visited.
    // With rows 1 and 2 selected, 2 goes first and 1 keeps its number; item and row are removed
    // together to stay paired.
    for (int i = vtServers->topLevelItemCount() - 1; i >= 0; --i)
        if (vtServers->topLevelItem(i)->isSelected()) {
            FTmpServers.Delete(i);
            // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
            delete vtServers->takeTopLevelItem(i);
        }
    // If the tree has not moved the selection to a remaining row by itself, the first row becomes
    // current.
    if (!vtServers->selectedItems().isEmpty() || vtServers->topLevelItemCount() == 0) return;
    vtServers->setCurrentItem(vtServers->topLevelItem(0));
}

void TfrmServersManager::UpdateActions() {
    const bool selected = !vtServers->selectedItems().isEmpty();
    acEditServer->setEnabled(selected);
    acDelete->setEnabled(selected);
}

// Edits a copy of the settings' profiles and replaces the whole list on OK. On Cancel, or without
// settings, neither the list nor the caller's pointer is touched.
bool ManageInternetServers(TServerItem*& server) {
    if (!SettingsContainer) return false;
    TModalDialogScope modal;
    TfrmServersManager frm(DialogParent());
    frm.LoadServers(SettingsContainer->Servers, server);
    if (frm.exec() != QDialog::Accepted) return false;
    const TServerItem* selected = frm.SelectedServer();
    // The choice is remembered by name, because the selected item belongs to the dialog's copy and
    // must not be handed to the caller.
    const std::string wanted = selected ? selected->GetDisplayName() : std::string();
    CopyServers(frm.FTmpServers, SettingsContainer->Servers);
    // The caller's pointer may lead into the list that was just cleared and refilled, so it is
    // dropped here and looked up anew among the new items.
    server = nullptr;
    if (SettingsContainer->Servers.Count() == 0) return true;
    server = wanted.empty() ? nullptr : SettingsContainer->Servers.FindByDisplayName(wanted);
    return true;
}

// ---- the profile editor ---------------------------------------------------

TfrmInternetProfile::TfrmInternetProfile(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmInternetProfile"));
    cbService = NewNamed<QComboBox>(this, "cbService");
    for (int row = 0; row < kServiceCount; ++row) {
        // Entries are added in table order, so the combo index equals the ServiceID; LoadProfile
        // and StoreControls use it as such.
        cbService->addItem(ServiceName(row), row);
        if (dmStorage) cbService->setItemIcon(row, dmStorage->imlServices.Icon(kWebDAVServices[row].ImageIndex));
    }
    cbProtocol = NewNamed<QComboBox>(this, "cbProtocol");
    // The combo index is used directly as a TServerType in both directions. This needs stFTP to be
    // 0 and the values up to stWebDAVs to follow without gaps; an entry sorted or left out here
    // would store the wrong protocol.
    for (int t = stFTP; t <= stWebDAVs; ++t)
        cbProtocol->addItem(QString::fromUtf8(ServerTypeDisplayName(static_cast<TServerType>(t))));
    edtHost = NewNamed<QLineEdit>(this, "edtHost");
    cbPort = NewNamed<QComboBox>(this, "cbPort");
    // Ports outside the list can be typed in. Index 0, Auto, is the one entry with a meaning of
    // its own in LoadProfile.
    cbPort->setEditable(true);
    cbPort->addItems({QStringLiteral("Auto"), QStringLiteral("21"), QStringLiteral("990"), QStringLiteral("22"),
                      QStringLiteral("80"), QStringLiteral("443")});
    edtPath = NewNamed<QLineEdit>(this, "edtPath");
    edtUserName = NewNamed<QLineEdit>(this, "edtUserName");
    edtPassword = NewNamed<TPasswordEditXP>(this, "edtPassword");
    chkPassive = NewNamed<QCheckBox>(this, "chkPassive");
    btnAdvanced = NewNamed<QPushButton>(this, "btnAdvanced");
    btnAdvanced->setAutoDefault(false);
    btnOK = NewNamed<QPushButton>(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");

    auto* form = new QFormLayout;
    // The label is passed as a reference to the member pointer, so one call creates it, stores it
    // and ties it to its field.
    const auto row = [&](QLabel*& label, const char* name, QWidget* field) {
        label = NewNamed<QLabel>(this, name);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(lblService, "lblService", cbService);
    row(lblProtocol, "lblProtocol", cbProtocol);
    row(lblHost, "lblHost", edtHost);
    row(lblPort, "lblPort", cbPort);
    row(lblPath, "lblPath", edtPath);
    row(lblUserName, "lblUserName", edtUserName);
    row(lblPassword, "lblPassword", edtPassword);
    auto* options = new QHBoxLayout;
    options->addWidget(chkPassive);
    options->addStretch(1);
    options->addWidget(btnAdvanced);
    form->addRow(QString(), options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The guard keeps a program-made index change from running the preset code, which would
    // overwrite fields that LoadProfile is still filling.
    connect(cbService, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading) cbServiceChange();
    });
    connect(cbProtocol, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoading) cbProtocolChange(true);
    });
    connect(edtHost, &QLineEdit::textChanged, this, &TfrmInternetProfile::UpdateActions);
    connect(btnAdvanced, &QPushButton::clicked, this, &TfrmInternetProfile::btnAdvancedClick);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // Must come before accept: EditInternetProfile reads FTempServer, not the controls, once
        // exec has returned.
        StoreControls();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FitToContents(QSize(420, 0), false);
    RetranslateUi();
    // Gives the controls and FTempServer a defined state as a new profile until the caller loads
    // the real one.
    LoadProfile(TServerItem(), true);
}

TfrmInternetProfile::~TfrmInternetProfile() {
    // The protocol warning points at cbProtocol, so it must not stay on screen after the form is
    // gone.
    if (dmStorage) dmStorage->HideBallon();
}

void TfrmInternetProfile::RetranslateUi() {
    ApplyFormTexts(this, kProfileTexts);
    setWindowTitle(kProfileTexts("Caption"));
    edtPath->setPlaceholderText(kProfileTexts("edtPath.Hint"));
    // The host placeholder depends on the protocol as well as the language, so it is rebuilt
    // there. False keeps a language change from raising the plain FTP warning.
    cbProtocolChange(false);
}

// Keeps a full copy in FTempServer, so that values without a control here, such as the
// authentication settings, travel along with the edited ones. isNew also decides whether a later
// change of service may overwrite the fields.
void TfrmInternetProfile::LoadProfile(const TServerItem& server, bool isNew) {
    server.AssignTo(FTempServer);
    FNewItem = isNew;
    const TProfileFields f = LoadProfileFields(server, isNew);
    FLoading = true;
    cbProtocol->setCurrentIndex(f.ServerType);
    edtHost->setText(QString::fromStdString(f.Host));
    // Auto is chosen by index; another port goes in as text, which leaves the combo's index where
    // it was. StoreControls therefore compares the text before it believes the index.
    if (f.PortIndex == 0)
        cbPort->setCurrentIndex(0);
    else
        cbPort->setEditText(QString::fromStdString(f.Port));
    edtPath->setText(QString::fromStdString(f.Path));
    edtUserName->setText(QString::fromStdString(f.UserName));
    edtPassword->SetText(QString::fromStdString(f.Password));
    chkPassive->setChecked(f.Passive);
    cbService->setCurrentIndex(f.ServiceID);
    FLoading = false;
    // The combo's signal was ignored during loading, so the states that depend on the protocol are
    // brought up to date once here.
    cbProtocolChange(false);
    UpdateActions();
}

// Fills protocol, address, port and path from the chosen preset; user name and password stay as
// typed. The index is stored as ServiceID by StoreControls even when nothing is filled in.
void TfrmInternetProfile::cbServiceChange() {
    // An existing profile keeps its own address, port and path (LoadProfileFields).
    if (!FNewItem) return;
    const TWebDAVService* s = ServiceOf(cbService->currentIndex());
    if (!s) return;
    FLoading = true;
    cbProtocol->setCurrentIndex(s->ServerType);
    edtHost->setText(QString::fromUtf8(s->URL));
    cbPort->setCurrentIndex(0);
    edtPath->setText(QString::fromUtf8(s->Path));
    FLoading = false;
    cbProtocolChange(false);
}

// Adapts the host hint, Passive and Advanced to the protocol. byUser is true only when the change
// came from the combo itself, which is what allows the warning below.
void TfrmInternetProfile::cbProtocolChange(bool byUser) {
    const int type = cbProtocol->currentIndex();
    QString hint = kProfileTexts("edtHost.Hint");
    if (IsFtpLike(type))
        hint.replace(QStringLiteral("www."), QStringLiteral("ftp."));
    else if (type == stHTTP || type == stHTTPS)
        hint.replace(QStringLiteral("ftp."), QStringLiteral("www."));
    edtHost->setPlaceholderText(hint);
    chkPassive->setEnabled(type == stFTP);
    // Only plain FTP lets the user choose. These three force the tick, and it stays when the user
    // goes back to FTP, even if it was off before.
    if (type == stSFTP || type == stFTPS || type == stFTPES) chkPassive->setChecked(true);
    btnAdvanced->setEnabled(type == stSFTP || type == stFTPS || type == stFTPES);
    // FShown holds the warning back until the form is visible, so that there is a control on
    // screen to point at.
    if (byUser && type == stFTP && FShown && dmStorage && !dmStorage->WarningChecked(2))
        dmStorage->ShowBallon(cbProtocol, Tr("TdmStorage", "Warning_2.Title"), Tr("TdmStorage", "Warning_2.Text"));
    UpdateActions();
}

// A host made of spaces counts as empty, so OK stays disabled for it.
void TfrmInternetProfile::UpdateActions() {
    btnOK->setEnabled(cbProtocol->currentIndex() >= 0 && !edtHost->text().trimmed().isEmpty());
}

void TfrmInternetProfile::StoreControls() {
    TProfileFields f;
    // No selection gives index -1, which is stored as the first preset, row 0.
    f.ServiceID = std::max(cbService->currentIndex(), 0);
    f.ServerType = static_cast<TServerType>(cbProtocol->currentIndex());
    f.Host = edtHost->text().toStdString();
    f.Port = cbPort->currentText().toStdString();
    const int index = cbPort->currentIndex();
    // The combo keeps its index when another port is typed. With index 0 and 2121 in the field,
    // the entry Auto differs from the text, so the result is -1 and Port carries the value; with
    // 22 picked from the list the index is 3.
    f.PortIndex = index >= 0 && cbPort->itemText(index) == cbPort->currentText() ? index : -1;
    f.Path = edtPath->text().toStdString();
    f.UserName = edtUserName->text().toStdString();
    f.Password = edtPassword->GetText().toStdString();
    f.Passive = chkPassive->isChecked();
    StoreProfileFields(f, FTempServer);
}

void TfrmInternetProfile::btnAdvancedClick() {
    // The authentication form picks its page from the profile's protocol, so the current choice
    // has to be in FTempServer before it opens. This changes only the temporary copy; Cancel in
    // the editor still discards it.
    StoreControls();
    ShowServerAuthentication(FTempServer);
}

void TfrmInternetProfile::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    btnAdvanced->setEnabled(cbProtocol->currentIndex() == stSFTP || cbProtocol->currentIndex() == stFTPS ||
                            cbProtocol->currentIndex() == stFTPES);
    if (cbService->isEnabled()) cbService->setFocus();
    // Removes the text selection from the editable port field, which would otherwise look as if it
    // had the focus.
    if (QLineEdit* port = cbPort->lineEdit()) port->deselect();
    FShown = true;
}

// The one place where the temporary profile, including what was accepted under Advanced, is
// written back to the caller's item.
bool EditInternetProfile(TServerItem& server, bool isNew) {
    TModalDialogScope modal;
    TfrmInternetProfile frm(DialogParent());
    frm.LoadProfile(server, isNew);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.FTempServer.AssignTo(server);
    return true;
}

// ---- the advanced settings ------------------------------------------------

TfrmAuthentication::TfrmAuthentication(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmAuthentication"));
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    tsSFTP = NewNamed<QWidget>(PageControl, "tsSFTP");
    tsFTPS = NewNamed<QWidget>(PageControl, "tsFTPS");

    rgMethod = NewNamed<QGroupBox>(tsSFTP, "rgMethod");
    rbPassword = NewNamed<QRadioButton>(rgMethod, "rbPassword");
    rbKey = NewNamed<QRadioButton>(rgMethod, "rbKey");
    rbBoth = NewNamed<QRadioButton>(rgMethod, "rbBoth");
    auto* methods = new QVBoxLayout(rgMethod);
    for (QRadioButton* b : {rbPassword, rbKey, rbBoth}) {
        methods->addWidget(b);
        // Changing the choice toggles two buttons and so calls rgMethodClick twice; it only reads
        // the current state, so the second call settles the result.
        connect(b, &QRadioButton::toggled, this, &TfrmAuthentication::rgMethodClick);
    }
    lblKeyFile = NewNamed<QLabel>(tsSFTP, "lblKeyFile");
    edtKeyFile = NewNamed<QLineEdit>(tsSFTP, "edtKeyFile");
    btnKeyFile = NewBrowseButton(tsSFTP, "btnKeyFile");
    lblKeyPassword = NewNamed<QLabel>(tsSFTP, "lblKeyPassword");
    edtKeyPassword = NewNamed<TPasswordEditXP>(tsSFTP, "edtKeyPassword");
    lblKeyFile->setBuddy(edtKeyFile);
    lblKeyPassword->setBuddy(edtKeyPassword);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(edtKeyFile, 1);
    keyRow->addWidget(btnKeyFile);
    auto* sftp = new QVBoxLayout(tsSFTP);
    sftp->addWidget(rgMethod);
    sftp->addWidget(lblKeyFile);
    sftp->addLayout(keyRow);
    sftp->addWidget(lblKeyPassword);
    sftp->addWidget(edtKeyPassword);
    sftp->addStretch(1);

    grpCertificate = NewNamed<QGroupBox>(tsFTPS, "grpCertificate");
    lblCertFile = NewNamed<QLabel>(grpCertificate, "lblCertFile");
    edtCertFile = NewNamed<QLineEdit>(grpCertificate, "edtCertFile");
    btnCertFile = NewBrowseButton(grpCertificate, "btnCertFile");
    lblCertKey = NewNamed<QLabel>(grpCertificate, "lblCertKey");
    edtCertKey = NewNamed<QLineEdit>(grpCertificate, "edtCertKey");
    btnCertKey = NewBrowseButton(grpCertificate, "btnCertKey");
    lblCertFile->setBuddy(edtCertFile);
    lblCertKey->setBuddy(edtCertKey);
    auto* cert = new QGridLayout(grpCertificate);
    cert->addWidget(lblCertFile, 0, 0);
    cert->addWidget(edtCertFile, 0, 1);
    cert->addWidget(btnCertFile, 0, 2);
    cert->addWidget(lblCertKey, 1, 0);
    cert->addWidget(edtCertKey, 1, 1);
    cert->addWidget(btnCertKey, 1, 2);
    auto* ftps = new QVBoxLayout(tsFTPS);
    ftps->addWidget(grpCertificate);
    ftps->addStretch(1);

    QHBoxLayout* buttons = NewOkCancelRow(this, btnOK, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);

    connect(btnKeyFile, &QPushButton::clicked, this, [this] { Browse(edtKeyFile); });
    connect(btnCertFile, &QPushButton::clicked, this, [this] { Browse(edtCertFile); });
    connect(btnCertKey, &QPushButton::clicked, this, [this] { Browse(edtCertKey); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FitToContents(QSize(420, 0), false);
    RetranslateUi();
}

void TfrmAuthentication::RetranslateUi() {
    ApplyFormTexts(this, kAuthTexts);
    setWindowTitle(kAuthTexts("Caption"));
    rgMethod->setTitle(kAuthTexts("rgMethod"));
    grpCertificate->setTitle(kAuthTexts("grpCertificate"));
    // clear only takes the pages out of the tab widget and does not delete them, so either one can
    // be added again. FSftp and FExplicit then decide which page is shown and under what title.
    PageControl->clear();
    if (FSftp)
        PageControl->addTab(tsSFTP, kAuthTexts("tsSFTP"));
    else
        PageControl->addTab(tsFTPS, kAuthTexts(FExplicit ? "tsExplicit" : "tsImplicit"));
    // The page left out stays a child of the tabs: hidden, not drawn over the other.
    (FSftp ? tsFTPS : tsSFTP)->hide();
}

void TfrmAuthentication::LoadProfile(const TServerItem& server) {
    // Both flags must be set before RetranslateUi, which builds the tab from them. stFTPS gets the
    // implicit title, while another type that is not SFTP gets the explicit one.
    FSftp = server.ServerType == stSFTP;
    FExplicit = server.ServerType != stFTPS;
    RetranslateUi();
    // Authentication 2 means key, 0 means both, and 1 or an unknown value falls back to password.
    QRadioButton* method = server.Authentication == 2 ? rbKey : server.Authentication == 0 ? rbBoth : rbPassword;
    method->setChecked(true);
    // With password authentication the key fields are left empty; the values stay in the profile.
    if (server.Authentication != 1) {
        edtKeyFile->setText(QString::fromStdString(server.PrivateKey));
        edtKeyPassword->SetText(QString::fromStdString(server.KeyPassword()));
    }
    edtCertFile->setText(QString::fromStdString(server.SSLCertFile));
    edtCertKey->setText(QString::fromStdString(server.SSLCertKey));
    rgMethodClick();
}

// The certificate fields are stored for SFTP too; LoadProfile filled them in either case, so the
// hidden page writes back what it was given.
void TfrmAuthentication::StoreProfile(TServerItem& server) const {
    server.SSLCertFile = edtCertFile->text().toStdString();
    server.SSLCertKey = edtCertKey->text().toStdString();
    // The key file and its password are not written here, because LoadProfile did not show them
    // for this method: storing the empty fields would erase the saved ones.
    if (rbPassword->isChecked()) {
        server.Authentication = 1;
        return;
    }
    server.Authentication = rbKey->isChecked() ? 2 : 0;
    server.PrivateKey = edtKeyFile->text().toStdString();
    server.SetKeyPassword(edtKeyPassword->GetText().toStdString());
}

// Key and Both need the key file and its password, so the fields are disabled only while Password
// is chosen.
void TfrmAuthentication::rgMethodClick() {
    const bool key = !rbPassword->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblKeyFile, edtKeyFile, btnKeyFile, lblKeyPassword, edtKeyPassword})
        w->setEnabled(key);
}

void TfrmAuthentication::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    rgMethodClick();
}

void TfrmAuthentication::Browse(QLineEdit* edit) {
    const QString file = QFileDialog::getOpenFileName(this, QString(), edit->text(),
                                                      kAuthTexts("Filter") + QStringLiteral(" (*)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // A cancelled file dialog returns an empty name, and the old path is kept.
    if (!file.isEmpty()) edit->setText(file);
}

// The profile is written only on OK. From the editor this is FTempServer, so the change is not
// final until the editor is accepted as well.
bool ShowServerAuthentication(TServerItem& server) {
    TfrmAuthentication frm(DialogParent());
    frm.LoadProfile(server);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.StoreProfile(server);
    return true;
}

}  // namespace nv
