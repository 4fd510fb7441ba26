/*
 * Runs a modal prompt over one captured entry. ConfirmAddPassword builds the form, SetInfoItem
 * copies the entry into the boxes, and the event loop ends in done() with one of the mrPrompt
 * codes. The boxes go back into the entry through WriteInfoItem only after an Add or ignore
 * answer, so cancelling leaves the typed changes behind. The form borrows the entry by pointer, so
 * the entry must outlive it. A single-shot timer, started just before the loop, dismisses a prompt
 * nobody answers.
 */
#include "browser/AddPassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/BrowserPrompts.h"
#include "database/crypto/StringCrypt.h"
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

// The control keys match the object names set in the constructor, so rename both together. IDS_1
// and IDS_2 belong to no control: pmIgnoreURLPopup looks them up and puts the pattern in place of
// %s.
const TFormTexts kAddPasswordTexts("TfrmAddPassword", {
    {"lblMainInstruction", "Would you like to add a new password entry?"},
    {"lblDescription", "Description:"},
    {"lblUserName", "User Name:"},
    {"lblPassword", "Password:"},
    {"lblURL", "URL:"},
    {"lblFolder", "Folder:"},
    {"chkDoNotAddon", "Do not use auto-complete for this password"},
    {"btnAdvanced", "&Advanced..."},
    {"bbnOk", "Add"},
    {"btnNever", "Ignore this URL"},
    {"bbnCancel", "Cancel"},
    {"IDS_1", "Ignore this URL (%s)"},
    {"IDS_2", "Ignore this website (%s)"},
});

// Used for the first countdown and again in full after the Advanced editor closes.
constexpr int kCloseAfterMs = 30000;

}  // namespace

TfrmAddPassword::TfrmAddPassword(TPassFile& db, QWidget* parent) : TfrmDialogTemplate(parent), FDb(db) {
    setObjectName(QStringLiteral("frmAddPassword"));
    SetPosition(poDesigned);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    lblMainInstruction = NewMainInstruction(this);
    lblDescription = NewNamed<QLabel>(this, "lblDescription");
    lblUserName = NewNamed<QLabel>(this, "lblUserName");
    lblPassword = NewNamed<QLabel>(this, "lblPassword");
    lblURL = NewNamed<QLabel>(this, "lblURL");
    lblFolder = NewNamed<QLabel>(this, "lblFolder");
    PassIDEdit = NewNamed<TPasswordEditXP>(this, "PassIDEdit");
    LoginEdit = NewNamed<TPasswordEditXP>(this, "LoginEdit");
    PassEdit = NewNamed<TPasswordEditXP>(this, "PassEdit");
    PassEdit->SetPasswordCharXP(u'*');
    WebSiteEdit = NewNamed<TPasswordEditXP>(this, "WebSiteEdit");
    for (TPasswordEditXP* plain : {PassIDEdit, LoginEdit, WebSiteEdit}) plain->SetPasswordCharXP(QChar());
    cbGroup = NewNamed<QComboBox>(this, "cbGroup");
    lblDescription->setBuddy(PassIDEdit);
    lblUserName->setBuddy(LoginEdit);
    lblPassword->setBuddy(PassEdit);
    lblURL->setBuddy(WebSiteEdit);
    lblFolder->setBuddy(cbGroup);
    chkDoNotAddon = NewNamed<QCheckBox>(this, "chkDoNotAddon");
    btnAdvanced = NewNamed<QPushButton>(this, "btnAdvanced");
    bbnOk = NewNamed<QPushButton>(this, "bbnOk");
    bbnOk->setDefault(true);
    btnNever = NewNamed<QToolButton>(this, "btnNever");
    // Splits the button: its main part emits clicked, which gives the same answer as the first
    // menu item, and its arrow opens the menu.
    btnNever->setPopupMode(QToolButton::MenuButtonPopup);
    btnNever->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bbnCancel = NewNamed<QPushButton>(this, "bbnCancel");
    pmIgnoreURL = new QMenu(this);
    pmIgnoreURL->setObjectName(QStringLiteral("pmIgnoreURL"));
    IgnorethisURL1 = pmIgnoreURL->addAction(QString());
    IgnorethisURL1->setObjectName(QStringLiteral("IgnorethisURL1"));
    IgnorethisWebsite1 = pmIgnoreURL->addAction(QString());
    IgnorethisWebsite1->setObjectName(QStringLiteral("IgnorethisWebsite1"));
    btnNever->setMenu(pmIgnoreURL);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Sets only the length. The countdown begins when ConfirmAddPassword starts the timer, so
    // building the form costs the user no time.
    Timer1->setInterval(kCloseAfterMs);

    auto* grid = new QGridLayout;
    grid->addWidget(lblDescription, 0, 0);
    grid->addWidget(PassIDEdit, 0, 1);
    grid->addWidget(lblUserName, 1, 0);
    grid->addWidget(LoginEdit, 1, 1);
    grid->addWidget(lblPassword, 2, 0);
    grid->addWidget(PassEdit, 2, 1);
    grid->addWidget(lblURL, 3, 0);
    grid->addWidget(WebSiteEdit, 3, 1);
    grid->addWidget(lblFolder, 4, 0);
    grid->addWidget(cbGroup, 4, 1);
    grid->addWidget(chkDoNotAddon, 5, 1);
    grid->setColumnStretch(1, 1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(lblMainInstruction);
    body->addSpacing(6);
    body->addLayout(grid);
    body->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAdvanced);
    buttons->addStretch(1);
    buttons->addWidget(bbnOk);
    buttons->addWidget(btnNever);
    buttons->addWidget(bbnCancel);
    body->addLayout(buttons);
    FormLayout()->addLayout(body, 1);

    // The menu texts contain the entry's address, which is not known yet in the constructor, so
    // they are made each time the menu opens.
    connect(pmIgnoreURL, &QMenu::aboutToShow, this, &TfrmAddPassword::pmIgnoreURLPopup);
    connect(IgnorethisURL1, &QAction::triggered, this, [this] { done(mrPromptNo); });
    connect(IgnorethisWebsite1, &QAction::triggered, this, [this] { done(mrPromptNoToAll); });
    connect(btnNever, &QToolButton::clicked, this, [this] { done(mrPromptNo); });
    connect(bbnOk, &QPushButton::clicked, this, [this] {
        if (bbnOk->isEnabled()) done(mrPromptOK);
    });
    connect(bbnCancel, &QPushButton::clicked, this, [this] { done(mrPromptCancel); });
    connect(btnAdvanced, &QPushButton::clicked, this, &TfrmAddPassword::btnAdvancedClick);
    connect(Timer1, &QTimer::timeout, this, &TfrmAddPassword::Timer1Timer);
    // Connected before the folder list is filled, so filling it can already run UpdateActions.
    // PassIDEdit, cbGroup and bbnOk must exist by this point.
    connect(PassIDEdit, &QLineEdit::textChanged, this, &TfrmAddPassword::UpdateActions);
    connect(cbGroup, &QComboBox::currentIndexChanged, this, &TfrmAddPassword::UpdateActions);

    FillGroupComboBox(&FDb.Passwords, cbGroup);
    cbGroup->setCurrentIndex(0);
    const TBrowserPromptServices& s = BrowserPromptServices();
    // The service is optional. Without it, with no selected folder, or with one the list does not
    // hold (a negative index), the first folder stays chosen.
    if (TInfo2Items* selected = s.SelectedCollection ? s.SelectedCollection() : nullptr)
        if (const int at = IndexOfComboData(cbGroup, selected); at >= 0) cbGroup->setCurrentIndex(at);
    FitToContents(QSize(519, 394), false);
    RetranslateUi();
    UpdateActions();
}

// A null item is accepted: the boxes keep their contents and WriteInfoItem later does nothing.
void TfrmAddPassword::SetInfoItem(TInfo2Item* item) {
    FInfoItem = item;
    FillBoxes();
}

// Also runs after a confirmed Advanced edit, replacing whatever was typed in the boxes with the
// entry's values. The folder choice is not part of the entry and survives.
void TfrmAddPassword::FillBoxes() {
    if (!FInfoItem) return;
    PassIDEdit->SetText(Q(FInfoItem->ID));
    std::string secret = FInfoItem->GetPass();
    PassEdit->SetText(Q(secret));
    std::fill(secret.begin(), secret.end(), '\0');
    LoginEdit->SetText(Q(FInfoItem->GetLogin()));
    WebSiteEdit->SetText(Q(FInfoItem->GetURL()));
    chkDoNotAddon->setChecked(FInfoItem->DoNotAddon);
    UpdateActions();
}

// Checks nothing itself. The rule that a description is needed sits on the Add button alone, so an
// ignore answer can write an empty description.
void TfrmAddPassword::WriteInfoItem() {
    if (!FInfoItem) return;
    FInfoItem->ID = PassIDEdit->GetText().toStdString();
    std::string secret = PassEdit->GetText().toStdString();
    FInfoItem->SetPass(secret);
    std::fill(secret.begin(), secret.end(), '\0');
    FInfoItem->SetLogin(LoginEdit->GetText().toStdString());
    FInfoItem->SetURL(WebSiteEdit->GetText().toStdString());
    FInfoItem->DoNotAddon = chkDoNotAddon->isChecked();
}

TInfo2Items* TfrmAddPassword::SelectedCollection() const {
    // The list data holds the folder as a void pointer, so the cast is valid only if a TInfo2Items
    // pointer was stored there. The fallback below means callers get a non-null list.
    auto* chosen = cbGroup->currentIndex() >= 0 ? static_cast<TInfo2Items*>(cbGroup->currentData(kComboDataRole).value<void*>())
                                                : nullptr;
    if (!chosen) chosen = &FDb.Passwords;
    return chosen;
}

// Add needs a description and a folder that accepts new entries; user name, password and address
// may stay empty. With the description "Mail" and CanInsert() true the button is enabled, and
// clearing the text disables it again.
void TfrmAddPassword::UpdateActions() {
    TInfo2Items* folder = SelectedCollection();
    bbnOk->setEnabled(!PassIDEdit->GetText().isEmpty() && (!folder || folder->CanInsert()));
}

void TfrmAddPassword::pmIgnoreURLPopup() {
    const std::string url = FInfoItem ? FInfoItem->GetURL() : std::string();
    // Both texts show the pattern with an asterisk at each end. If ExtractURLHost gives "shop",
    // the second item reads "Ignore this website (*shop*)".
    IgnorethisURL1->setText(FormatText(kAddPasswordTexts("IDS_1"), {Q("*" + NormalizeURL(url) + "*")}));
    IgnorethisWebsite1->setText(FormatText(kAddPasswordTexts("IDS_2"), {Q("*" + ExtractURLHost(url) + "*")}));
}

void TfrmAddPassword::btnAdvancedClick() {
    const TBrowserPromptServices& s = BrowserPromptServices();
    if (!FInfoItem || !s.EditInfoItem) return;
    // The countdown must not close the prompt underneath the open editor. The check above returns
    // before this, so a click that opens nothing leaves the countdown running.
    Timer1->stop();
    bool confirmed = false;
    // The destructor restarts the timer on each way out, an exception from the editor included,
    // and gives the user the full 30 seconds again.
    struct TRestart {
        QTimer* Timer;
        ~TRestart() { Timer->start(kCloseAfterMs); }
    } restart{Timer1};
    confirmed = s.EditInfoItem(*FInfoItem);
    if (confirmed) FillBoxes();
}

// Closing this way yields neither an Add nor an ignore result, so ConfirmAddPassword returns false
// and the entry is not written.
void TfrmAddPassword::Timer1Timer() {
    Timer1->stop();
    close();
}

void TfrmAddPassword::RetranslateUi() {
    ApplyFormTexts(this, kAddPasswordTexts);
}

void TfrmAddPassword::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Together with FPlaced this limits placing to the first show, so a window the user
    // moved stays put. SetPlace must be called before then.
    if (event->spontaneous() || FPlaced) return;
    FPlaced = true;
    setWindowTitle(ApplicationTitle());
    BringPromptToFront(*this, FRect);
    PassIDEdit->setFocus();
}

// Gives dismissal the prompt's own cancel code instead of the dialog class's standard one.
void TfrmAddPassword::reject() {
    done(mrPromptCancel);
}

// The button and menu answers pass through here, so the timer is stopped before the loop ends and
// cannot fire on an answered prompt.
void TfrmAddPassword::done(int result) {
    Timer1->stop();
    TfrmDialogTemplate::done(result);
}

bool ConfirmAddPassword(TPassFile& db, TWindowId window, TInfo2Item& item, TInfo2Items*& folder) {
    // This scope and the outside window are declared before the form, so they are destroyed after
    // it and stay in force as long as it exists.
    TModalDialogScope modal;
    TOutsideWindow outside(window, TOutsideWindow::prInternetExplorer, TOutsideWindow::mwHidden, true);
    TfrmAddPassword frm(db);
    outside.Attach(frm);
    outside.KeepMainWindowAway();
    frm.SetInfoItem(&item);
    frm.SetPlace(outside.PromptRect(frm, false));
    // Started last, so that preparing and placing the form does not eat into the countdown.
    frm.CloseTimer()->start();
    const int result = frm.exec();
    if (result != mrPromptOK && result != mrPromptNo && result != mrPromptNoToAll) return false;
    // Must precede the ignore calls: they read the address from the item, which now holds what the
    // user left in the box.
    frm.WriteInfoItem();
    // Set for the ignore answers too, so the caller must go by the return value and not by folder
    // to decide whether to add the entry.
    folder = frm.SelectedCollection();
    if (result == mrPromptNo) AddSiteToIgnore(db, "*" + NormalizeURL(item.GetURL()) + "*");
    if (result == mrPromptNoToAll) AddSiteToIgnore(db, "*" + ExtractURLHost(item.GetURL()) + "*");
    return result == mrPromptOK;
}

}  // namespace nv
