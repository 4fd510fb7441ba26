/*
 * Asks for the master password, key file or account that opens an existing database, and hands the
 * opened database back together with its record. ShowPasswordFilePrompt builds the dialog, has
 * LoadFile read the file's header, and then runs it until the user opens the file, gives up or
 * picks another one in the Database Manager. Pressing OK leads to done(), where TryOpenDatabase
 * derives the key and reads the file, so the dialog only closes as accepted once the database is
 * in memory. A wrong key is counted, clears the password and starts a block during which the
 * inputs are disabled and closing is refused. FBlockEnd holds the end of that block on the
 * prompt's clock, and 0 means that no block is running. The authentication type, recent key files
 * and keyboard state are read when the dialog is set up and shown, and written back when it hides.
 */
#include "locations/PasswordPrompt.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>
#include <exception>

#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "base/Stream.h"
#include "database/crypto/KeyDerivation.h"
#include "database/format/DatabaseFile.h"
#include "database/format/LegacyPassFile.h"
#include "database/format/XMLExport.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/VirtualKeyboardSwitch.h"
#include "gui/WaitScreen.h"
#include "gui/WidgetUtilities.h"
#include "locations/ExtKeyGenerator.h"
#include "platform/DriveInfo.h"
#include "platform_desktop/MachineIdentity.h"

namespace nv {

namespace {

// Texts by key. Many keys are the object names of the dialog's widgets; others, such as the at...
// and IDS_... entries, are fetched by key in the code below. A renamed key must be changed in both
// places. The %d in txtBlock takes the remaining seconds.
const TFormTexts kPasswordPromptTexts(
    "TfrmPasswordFilePrompt",
    {
        {"lblServer", "Server address:"},
        {"lblPort", "Port:"},
        {"lblLogin", "User name:"},
        {"lblOffline", "OFFLINE"},
        {"lblAuthentication", "Authentication:"},
        {"atPasswordOnly", "Master password"},
        {"atPasswordAndExtKey", "Master password and key file"},
        {"atExtKeyOnly", "Key file"},
        {"atIntegrated", "Integrated Windows Authentication"},
        {"atAzure", "Azure AD Authentication"},
        {"lblPassword", "Master password:"},
        {"sbVirtualKbd.Hint", "Show/Hide the virtual keyboard"},
        {"lblExtKeyFile", "Key file:"},
        {"OpenKeyDialog.Filter", "Key files (*.nvk)|*.nvk|All files (*.*)|*.*"},
        {"lblDatabase", "Database:"},
        {"btnDBManager.Hint", "DB Manager"},
        {"lblMemComments", "Comments:"},
        {"lblHint", "Forgot password? Click here to get a hint."},
        {"txtBlock", "To prevent Brute-Force attacks the dialog box is disabled for %d sec."},
        {"IDS_11", "Hide details"},
        {"IDS_12", "Show details"},
        {"btnOK", "OK"},
        {"btnCancel", "Cancel"},
        {"txtInvalidFileFormat", "The file you are trying to open is not a valid database."},
        {"txtUnknownFormat", "Unknown format"},
        {"ID_WrongPassOrExtFile",
         "The master password and/or key file are incorrect. Please check the authentication mode, password and "
         "selected key file.\n\nPasswords are case-sensitive. Make sure CAPS LOCK is not on."},
        {"ID_NOHINT", "No hint available"},
        {"IDS_25", "Password hint"},
        {"txtNoWindowsSignIn",
         "This database is protected by the Windows account of its owner, and the account signed in here does not "
         "open it. Open it where its owner signs in. The database has not been changed."},
        {"txtNoAzureSignIn",
         "This database is protected by the Azure AD account of its owner. This program cannot sign in to Azure AD "
         "here, so the database cannot be opened. The database has not been changed."},
        {"txtNoAzureAccount",
         "This database is protected by the Azure AD account of its owner, and the Azure AD account signed in here "
         "does not open it, or the sign-in did not succeed. The database has not been changed."},
    });

// The order matters: the position here is the combo box index, which is compared with the at...
// constants, cast to TAuthenticationType and remembered in LastAuthType. Moving an entry would
// label one type with the name of another.
const char* const kAuthIds[] = {"atPasswordOnly", "atPasswordAndExtKey", "atExtKeyOnly", "atIntegrated", "atAzure"};
// Must equal the number of entries in kAuthIds. It also bounds the types accepted from settings
// and file headers before they become a combo box index.
constexpr int kAuthCount = 5;
const QSize kDesignSize(470, 0);
// The prompt's result while it waits hidden for the Database Manager.
constexpr int kDatabaseManagerResult = 2;
constexpr int kKeyboardImage = 55;

TAzureIdentitySource g_AzureIdentity;
TDatabaseManagerPrompt g_DatabaseManagerPrompt;
std::function<int64_t()> g_Clock;

// Time in milliseconds for measuring blocks. The steady clock is used because setting the system
// time forward or back does not move it, so a block keeps its length. Only differences between two
// readings mean anything.
int64_t ClockNow() {
    if (g_Clock) return g_Clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The message for a file no key opens, with the reader's own words when
// they name what is wrong (a setting out of range, an oversized entry).
QString DamagedText(const std::exception& e) {
    QString text = kPasswordPromptTexts("txtInvalidFileFormat");
    const std::string reason = e.what();
    // The stock messages of the two exception types say no more than the general text, so only a
    // more specific reason is appended, after a blank line.
    if (!reason.empty() && reason != EInvalidFileFormat().Message() && reason != ECipherException().Message())
        text += QStringLiteral("\n\n") + QString::fromStdString(reason);
    return text;
}

// The text is escaped because the labels are set to rich text: a translation containing & or <
// would otherwise be read as markup. The target is a mere placeholder; the labels' linkActivated
// signal does the work.
QString Link(const QString& text) {
    return QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped());
}

// The key under which the failed attempts of a file are counted: the path
// with the characters that would end or split an ini line replaced.
std::string FailedLoginKey(const std::string& path) {
    // For example, "/db/a=b.nvd" becomes "/db/a_b.nvd", and "[x].nvd" becomes "_[x].nvd" because a
    // leading bracket would start a section and a leading semicolon a comment. Paths that differ
    // only in replaced characters share one counter.
    std::string key = path;
    for (char& c : key)
        if (static_cast<unsigned char>(c) < 0x20 || c == '=') c = '_';
    if (!key.empty() && (key[0] == '[' || key[0] == ';')) key.insert(key.begin(), '_');
    return key;
}

QLineEdit* NewReadOnlyEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

// Each panel has a grid of its own. Equal margins and the stretch on column 1 let the input fields
// line up across panels, once RetranslateUi has given the labels in column 0 a common width.
QGridLayout* PanelGrid(QWidget* panel) {
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(16, 4, 16, 4);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->setColumnStretch(1, 1);
    return g;
}

}  // namespace

// Decides whether a remembered key file stays in the list. An existing file stays. If its folder
// cannot be found, the drive may just not be mounted, so the entry stays too. If the folder is
// there but the file is not, the entry goes, unless the path is on a removable drive, where
// another medium may be inserted at the moment.
bool KeepRecentKeyFile(const std::string& entry) {
    const std::string full = ExpandPathFromExe(entry);
    if (FileExists(full)) return true;
    const std::string folder = ExtractFileDir(full);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    return DriveInfo().IsRemovableDrive(full);
}

// Builds the dialog as a stack of panels that can be shown or hidden separately, which is how one
// form serves every authentication type. FormCreate comes before RetranslateUi because the latter
// ends with LayoutForm, which should measure the form in its initial state.
TfrmPasswordFilePrompt::TfrmPasswordFilePrompt(QWidget* parent) : TfrmDialogTemplate(parent) {
    setObjectName(QStringLiteral("frmPasswordFilePrompt"));

    pnlOffline = NewNamed<QWidget>(this, "pnlOffline");
    {
        QGridLayout* g = PanelGrid(pnlOffline);
        lblServer = NewNamed<QLabel>(pnlOffline, "lblServer");
        edServer = NewReadOnlyEdit(pnlOffline, "edServer");
        lblPort = NewNamed<QLabel>(pnlOffline, "lblPort");
        edPort = NewReadOnlyEdit(pnlOffline, "edPort");
        lblLogin = NewNamed<QLabel>(pnlOffline, "lblLogin");
        edLogin = NewReadOnlyEdit(pnlOffline, "edLogin");
        lblOffline = NewNamed<QLabel>(pnlOffline, "lblOffline");
        QFont bold = lblOffline->font();
        bold.setBold(true);
        lblOffline->setFont(bold);
        QPalette red = lblOffline->palette();
        red.setColor(QPalette::WindowText, QColor(200, 0, 0));
        lblOffline->setPalette(red);
        g->addWidget(lblServer, 0, 0);
        g->addWidget(edServer, 0, 1, 1, 2);
        g->addWidget(lblPort, 1, 0);
        g->addWidget(edPort, 1, 1);
        g->addWidget(lblOffline, 1, 2, Qt::AlignRight);
        g->addWidget(lblLogin, 2, 0);
        g->addWidget(edLogin, 2, 1, 1, 2);
    }

    pnlAuthentication = NewNamed<QWidget>(this, "pnlAuthentication");
    {
        QGridLayout* g = PanelGrid(pnlAuthentication);
        lblAuthentication = NewNamed<QLabel>(pnlAuthentication, "lblAuthentication");
        cbAuthenticationType = new QComboBox(pnlAuthentication);
        cbAuthenticationType->setObjectName(QStringLiteral("cbAuthenticationType"));
        // Empty entries are added first so that FormCreate can select an index; RetranslateUi
        // fills in their texts and can do so again without disturbing the selection.
        for (int i = 0; i < kAuthCount; ++i) cbAuthenticationType->addItem(QString());
        lblAuthentication->setBuddy(cbAuthenticationType);
        g->addWidget(lblAuthentication, 0, 0);
        g->addWidget(cbAuthenticationType, 0, 1);
    }

    pnlPassword = NewNamed<QWidget>(this, "pnlPassword");
    {
        QGridLayout* g = PanelGrid(pnlPassword);
        lblPassword = NewNamed<QLabel>(pnlPassword, "lblPassword");
        edtPassword = new TPasswordEditXP(pnlPassword);
        edtPassword->setObjectName(QStringLiteral("edtPassword"));
        edtPassword->SetPasswordCharXP(u'*');
        lblPassword->setBuddy(edtPassword);
        sbVirtualKbd = NewNamed<QToolButton>(pnlPassword, "sbVirtualKbd");
        sbVirtualKbd->setAutoRaise(true);
        // The button must not take the focus, so that clicking it leaves the cursor in the
        // password field the keyboard types into.
        sbVirtualKbd->setFocusPolicy(Qt::NoFocus);
        sbVirtualKbd->setCheckable(true);
        QIcon keyboard = dmStorage && dmStorage->svgSmall ? dmStorage->svgSmall->Icon(kKeyboardImage) : QIcon();
        if (keyboard.isNull()) keyboard = QIcon::fromTheme(QStringLiteral("input-keyboard"));
        sbVirtualKbd->setIcon(keyboard);
        // Without an image the button shows the keyboard sign.
        if (keyboard.isNull()) sbVirtualKbd->setText(QStringLiteral("\u2328"));
        g->addWidget(lblPassword, 0, 0);
        g->addWidget(edtPassword, 0, 1);
        g->addWidget(sbVirtualKbd, 0, 2);
    }

    pnlKeyFile = NewNamed<QWidget>(this, "pnlKeyFile");
    {
        QGridLayout* g = PanelGrid(pnlKeyFile);
        lblExtKeyFile = NewNamed<QLabel>(pnlKeyFile, "lblExtKeyFile");
        cbExtKeyFile = new QComboBox(pnlKeyFile);
        cbExtKeyFile->setObjectName(QStringLiteral("cbExtKeyFile"));
        cbExtKeyFile->setEditable(true);
        // Typed paths are not added to the list by the combo box itself. FormHide takes the
        // current text over into RecentKeyFiles, trimmed and without a duplicate.
        cbExtKeyFile->setInsertPolicy(QComboBox::NoInsert);
        cbExtKeyFile->setMinimumContentsLength(20);
        // The width follows the minimum contents length instead of the longest entry, so a long
        // path does not stretch the dialog. FormShow widens the drop-down list instead.
        cbExtKeyFile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lblExtKeyFile->setBuddy(cbExtKeyFile);
        btnExtKeyFile = NewNamed<QToolButton>(pnlKeyFile, "btnExtKeyFile");
        btnExtKeyFile->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        g->addWidget(lblExtKeyFile, 0, 0);
        g->addWidget(cbExtKeyFile, 0, 1);
        g->addWidget(btnExtKeyFile, 0, 2);
    }

    pnlDetails = NewNamed<QWidget>(this, "pnlDetails");
    {
        QGridLayout* g = PanelGrid(pnlDetails);
        lblDatabase = NewNamed<QLabel>(pnlDetails, "lblDatabase");
        edtDatabase = NewReadOnlyEdit(pnlDetails, "edtDatabase");
        lblDatabase->setBuddy(edtDatabase);
        btnDBManager = NewNamed<QToolButton>(pnlDetails, "btnDBManager");
        btnDBManager->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
        // The button is of use only when a Database Manager handler is installed.
        // SetDatabaseManagerOffered can hide it as well.
        btnDBManager->setVisible(static_cast<bool>(g_DatabaseManagerPrompt));
        lblMemComments = NewNamed<QLabel>(pnlDetails, "lblMemComments");
        memComments = new QPlainTextEdit(pnlDetails);
        memComments->setObjectName(QStringLiteral("memComments"));
        memComments->setReadOnly(true);
        memComments->setFixedHeight(64);
        lblMemComments->setBuddy(memComments);
        g->addWidget(lblDatabase, 0, 0);
        g->addWidget(edtDatabase, 0, 1);
        g->addWidget(btnDBManager, 0, 2);
        g->addWidget(lblMemComments, 1, 0, Qt::AlignTop);
        g->addWidget(memComments, 1, 1, 1, 2);
    }

    pnlFooter = NewNamed<QWidget>(this, "pnlFooter");
    {
        auto* h = new QHBoxLayout(pnlFooter);
        h->setContentsMargins(16, 4, 16, 4);
        h->setSpacing(6);
        const int icon = 16;
        imgHint = NewNamed<QLabel>(pnlFooter, "imgHint");
        imgHint->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(icon, icon));
        lblHint = NewNamed<QLabel>(pnlFooter, "lblHint");
        lblHint->setTextFormat(Qt::RichText);
        lblHint->setWordWrap(true);
        imgPrevent = NewNamed<QLabel>(pnlFooter, "imgPrevent");
        imgPrevent->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(icon, icon));
        lblPrevent = NewNamed<QLabel>(pnlFooter, "lblPrevent");
        lblPrevent->setWordWrap(true);
        imgPrevent->hide();
        lblPrevent->hide();
        h->addWidget(imgHint, 0, Qt::AlignTop);
        h->addWidget(lblHint, 1);
        h->addWidget(imgPrevent, 0, Qt::AlignTop);
        h->addWidget(lblPrevent, 1);
    }

    pnlBottom = NewNamed<QWidget>(this, "pnlBottom");
    {
        auto* h = new QHBoxLayout(pnlBottom);
        h->setContentsMargins(16, 8, 16, 12);
        lblComments = NewNamed<QLabel>(pnlBottom, "lblComments");
        lblComments->setTextFormat(Qt::RichText);
        btnOK = NewNamed<QPushButton>(pnlBottom, "btnOK");
        btnOK->setDefault(true);
        btnOK->setMinimumSize(88, 26);
        btnCancel = NewNamed<QPushButton>(pnlBottom, "btnCancel");
        btnCancel->setMinimumSize(88, 26);
        h->addWidget(lblComments);
        h->addStretch(1);
        h->addWidget(btnOK);
        h->addWidget(btnCancel);
    }

    tmrBlock = new QTimer(this);
    tmrBlock->setObjectName(QStringLiteral("tmrBlock"));
    tmrBlock->setInterval(1000);

    FormLayout()->addSpacing(8);
    FormLayout()->addWidget(pnlOffline);
    FormLayout()->addWidget(pnlAuthentication);
    FormLayout()->addWidget(pnlPassword);
    FormLayout()->addWidget(pnlKeyFile);
    FormLayout()->addWidget(pnlDetails);
    FormLayout()->addWidget(pnlFooter);
    FormLayout()->addStretch(1);
    FormLayout()->addWidget(pnlBottom);

    // activated is sent only for a choice made by the user, not for setCurrentIndex. Code that
    // selects a type itself therefore has to have cbAuthenticationTypeChange called afterwards, as
    // FormShow does after LoadFile.
    connect(cbAuthenticationType, &QComboBox::activated, this, [this] { cbAuthenticationTypeChange(true); });
    connect(btnExtKeyFile, &QToolButton::clicked, this, &TfrmPasswordFilePrompt::btnExtKeyFileClick);
    connect(btnDBManager, &QToolButton::clicked, this, &TfrmPasswordFilePrompt::btnDBManagerClick);
    connect(sbVirtualKbd, &QToolButton::clicked, this, &TfrmPasswordFilePrompt::sbVirtualKbdClick);
    connect(lblHint, &QLabel::linkActivated, this, &TfrmPasswordFilePrompt::sbHintClick);
    connect(lblComments, &QLabel::linkActivated, this, &TfrmPasswordFilePrompt::lblCommentsClick);
    // accept() calls done(Accepted), and the override of done() makes the attempt to open the
    // database, so this click does not necessarily close the dialog.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tmrBlock, &QTimer::timeout, this, &TfrmPasswordFilePrompt::tmrBlockTimer);

    FormCreate();
    RetranslateUi();
}

// After a successful opening the record still holds the key, and the caller has its own copy by
// then; this one is cleared with the dialog.
TfrmPasswordFilePrompt::~TfrmPasswordFilePrompt() {
    ClearKey(FFileInfo.Key);
}

void TfrmPasswordFilePrompt::FormCreate() {
    pnlOffline->hide();
    // A remembered type outside 0 to 4 falls back to the first entry. LoadFile may replace this
    // choice with the type named in the file's header.
    const int last = LastAuthType >= 0 && LastAuthType < kAuthCount ? LastAuthType : 0;
    cbAuthenticationType->setCurrentIndex(last);
    FKeyboard = new TVirtualKeyboardSwitch(this, VKbdVisible);
    sbVirtualKbd->setChecked(FKeyboard->Shown());
    // The keyboard's own showing and hiding set the remembered state.
    connect(FKeyboard, &TVirtualKeyboardSwitch::Changed, sbVirtualKbd, &QToolButton::setChecked);
    setWindowTitle(ApplicationTitle());
}

void TfrmPasswordFilePrompt::RetranslateUi() {
    ApplyFormTexts(this, kPasswordPromptTexts);
    for (int i = 0; i < kAuthCount; ++i) cbAuthenticationType->setItemText(i, kPasswordPromptTexts(kAuthIds[i]));
    // These two labels are set after ApplyFormTexts because they need their text wrapped as a
    // link, and lblComments also depends on whether the details are open.
    lblHint->setText(Link(kPasswordPromptTexts("lblHint")));
    lblComments->setText(Link(kPasswordPromptTexts(CommentsVisible ? "IDS_11" : "IDS_12")));
    // A language change during a block has to rewrite the countdown too. Adding 999 rounds up:
    // 2001 ms left give 3000 / 1000 = 3 seconds, 2000 ms give 2, and 1 ms still gives 1.
    if (FBlockEnd) ShowBlockSeconds(static_cast<int>((FBlockEnd - ClockNow() + 999) / 1000));
    // One label column for all panels.
    int labelWidth = 0;
    for (QLabel* l :
         {lblServer, lblPort, lblLogin, lblAuthentication, lblPassword, lblExtKeyFile, lblDatabase, lblMemComments})
        labelWidth = std::max(labelWidth, l->sizeHint().width());
    for (QLabel* l :
         {lblServer, lblPort, lblLogin, lblAuthentication, lblPassword, lblExtKeyFile, lblDatabase, lblMemComments})
        l->setMinimumWidth(labelWidth);
    LayoutForm();
}

void TfrmPasswordFilePrompt::LayoutForm() {
    pnlDetails->setVisible(CommentsVisible);
    // Let the height follow the visible panels.
    setMinimumSize(0, 0);
    // The limits set by an earlier layout are lifted first; otherwise they could keep the form at
    // its old size after a panel was shown or hidden.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FitToContents(kDesignSize, true);
}

int TfrmPasswordFilePrompt::AuthEntry() const {
    return cbAuthenticationType->currentIndex();
}

// Reads what can be known without a key: file type, authentication type, hint and comments.
// Returns false with a message in error when the file cannot be offered for opening at all. Must
// run before the dialog is shown, since FormShow arranges the panels for the type selected here.
bool TfrmPasswordFilePrompt::LoadFile(const TCurFile& file, QString& error) {
    FFileName = file.LocalFileName;
    FFileInfo = file;
    edtDatabase->setText(QString::fromStdString(file.DisplayFileName));
    // The type comes from DetectFileType, and it replaces the one in the caller's record.
    // TryOpenDatabase later picks the reader by it.
    FFileType = DetectFileType(FFileName);
    FFileInfo.FileType = FFileType;
    switch (FFileType) {
        // No authentication type is taken from this format, so the remembered one set by
        // FormCreate stays selected.
        case ftPSW: {
            int version = 0;
            std::string hint, comments;
            if (!ReadLegacyFileInfo(FFileName, version, hint, comments)) {
                error = kPasswordPromptTexts("txtInvalidFileFormat");
                return false;
            }
            PassHint = hint;
            memComments->setPlainText(QString::fromStdString(comments));
            break;
        }
        case ftPSWX: {
            std::string hint, comments;
            bool ok = false;
            try {
                // A copy the program saved names the derivation of its key.
                ok = ReadOldXMLFileInfo(FFileName, hint, comments, FFileInfo);
            } catch (const std::exception&) {
                LogCurrentException(lcFormat, "header of the older database not read", LogLevel::Debug);
                ok = false;
            }
            if (!ok) {
                error = kPasswordPromptTexts("txtInvalidFileFormat");
                return false;
            }
            PassHint = hint;
            memComments->setPlainText(QString::fromStdString(comments));
            const int auth = FFileInfo.AuthType;
            // A type outside the known range would be no valid index, so the password alone is
            // asked for.
            cbAuthenticationType->setCurrentIndex(auth >= 0 && auth < kAuthCount ? auth : atPasswordOnly);
            break;
        }
        case ftPSWD:
        case ftPSWE: {
            // The default holds if the header names an unknown type or cannot be read. The catch
            // for EInvalidFileFormat has to stand first: it refuses the file, while any other
            // failure still lets the user try a password.
            int auth = atPasswordOnly;
            try {
                FFileInfo.GetInfoFromFile(FFileName);
                if (FFileInfo.AuthType >= 0 && FFileInfo.AuthType < kAuthCount) auth = FFileInfo.AuthType;
            } catch (const EInvalidFileFormat& e) {
                // A header that cannot be derived from (an absurd iteration count) opens nothing.
                error = DamagedText(e);
                return false;
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "database header not read, asking for the password only", LogLevel::Debug);
                auth = atPasswordOnly;
            }
            // The offline state is a matter of the caller's record, so it is put back after the
            // header has been read into FFileInfo.
            FFileInfo.Offline = file.Offline;
            cbAuthenticationType->setCurrentIndex(auth);
            memComments->setPlainText(QString::fromStdString(FFileInfo.Comments));
            PassHint = FFileInfo.Hint;
            // Server, port and user come from the file's record where it has them; an empty text
            // or a port of 0 or less is replaced by the general setting.
            edServer->setText(QString::fromStdString(FFileInfo.NVServer.empty() ? ServerAddress : FFileInfo.NVServer));
            edPort->setText(QString::number(FFileInfo.ServerPort > 0 ? FFileInfo.ServerPort : ServerPort));
            edLogin->setText(QString::fromStdString(FFileInfo.ServerUser.empty() ? ServerLogin : FFileInfo.ServerUser));
            pnlOffline->setVisible(FFileInfo.Location == flPWDServer && FFileInfo.Offline);
            break;
        }
        default:
            error = kPasswordPromptTexts("txtUnknownFormat");
            return false;
    }
    LayoutForm();
    return true;
}

// Gives up ownership: a second call returns null until another attempt has succeeded.
std::unique_ptr<TPassFile> TfrmPasswordFilePrompt::TakePassFile() {
    return std::move(FPassFile);
}

void TfrmPasswordFilePrompt::showEvent(QShowEvent* event) {
    TfrmDialogTemplate::showEvent(event);
    // Spontaneous events come from the window system, for instance when the window is minimized
    // and restored. They must not refill the key file list or reset the count of failures.
    if (!event->spontaneous()) FormShow();
}

void TfrmPasswordFilePrompt::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) FormHide();
    TfrmDialogTemplate::hideEvent(event);
}

void TfrmPasswordFilePrompt::FormShow() {
    // Counts the failed attempts since this showing; done() takes the length of the block from it.
    err = 0;
    cbExtKeyFile->clear();
    int widest = 0;
    const QFontMetrics fm(cbExtKeyFile->font());
    for (const std::string& item : RecentKeyFiles) {
        const std::string entry = Trim(item);
        // An entry dropped here also leaves the remembered list, because FormHide rebuilds
        // RecentKeyFiles from the combo box.
        if (entry.empty() || !KeepRecentKeyFile(entry)) continue;
        const QString text = QString::fromStdString(entry);
        cbExtKeyFile->addItem(text);
        widest = std::max(widest, fm.horizontalAdvance(text));
    }
    cbExtKeyFile->view()->setMinimumWidth(std::max(cbExtKeyFile->width(), widest) + 8);
    // Adding the first entry to an empty combo box selects it. The selection is removed again so
    // that a key file is filled in only for the types that use one.
    cbExtKeyFile->setCurrentIndex(-1);
    cbExtKeyFile->setEditText(QString());
    if (cbExtKeyFile->count() > 0 && (AuthEntry() == atPasswordAndExtKey || AuthEntry() == atExtKeyOnly))
        cbExtKeyFile->setCurrentIndex(0);
    // Brings the panels into line with the type chosen by FormCreate or LoadFile, which sent no
    // activated signal. The focus is set further down, after the window has been activated.
    cbAuthenticationTypeChange(false);
    raise();
    activateWindow();
    FocusFirstInput();
    // Waits until the event loop runs again, so that the keyboard opens for a dialog already on
    // the screen. By then the prompt may have been closed, hence the check for visibility.
    QTimer::singleShot(0, this, [this] {
        if (FKeyboard->Shown() && isVisible()) FKeyboard->Show(edtPassword);
    });
}

// Runs on every hiding, also after Cancel and before the Database Manager is shown, so the choices
// made so far are kept in each case.
void TfrmPasswordFilePrompt::FormHide() {
    LastAuthType = AuthEntry();
    // The recent key files become the combo's list, the one used now first.
    RecentKeyFiles.Clear();
    for (int i = 0; i < cbExtKeyFile->count(); ++i) RecentKeyFiles.Add(cbExtKeyFile->itemText(i).toStdString());
    if (LastAuthType == atPasswordAndExtKey || LastAuthType == atExtKeyOnly) {
        const std::string current = Trim(cbExtKeyFile->currentText().toStdString());
        if (!current.empty()) {
            // With the list a, b, c and c in use, c is removed and put in front, giving c, a, b.
            // Removing it first prevents a duplicate; a path typed by hand is simply added in
            // front.
            const int old = RecentKeyFiles.IndexOf(current);
            if (old >= 0) RecentKeyFiles.Delete(old);
            RecentKeyFiles.Insert(0, current);
        }
    }
    // Must be read before Hide, or the state remembered would be that of the closed keyboard.
    VKbdVisible = FKeyboard->Shown();
    FKeyboard->Hide();
    if (dmStorage) dmStorage->HideBallon();
}

// Shows the inputs the selected type needs: password, key file, both, or neither for the two
// account types. byUser is false when the program calls it, and then the focus is left alone.
void TfrmPasswordFilePrompt::cbAuthenticationTypeChange(bool byUser) {
    const int entry = AuthEntry();
    const bool key = entry == atPasswordAndExtKey || entry == atExtKeyOnly;
    const bool password = entry == atPasswordOnly || entry == atPasswordAndExtKey;
    lblExtKeyFile->setEnabled(key);
    cbExtKeyFile->setEnabled(key);
    btnExtKeyFile->setEnabled(key);
    lblPassword->setEnabled(password);
    edtPassword->setEnabled(password);
    pnlPassword->setVisible(password);
    pnlKeyFile->setVisible(key);
    LayoutForm();
    if (byUser) FocusFirstInput();
}

void TfrmPasswordFilePrompt::FocusFirstInput() {
    // isVisibleTo asks whether the panel would be visible with the dialog, so the answer is also
    // right while the dialog itself is not shown. For the account types neither panel is, and the
    // focus stays where it is.
    if (pnlPassword->isVisibleTo(this))
        edtPassword->setFocus();
    else if (pnlKeyFile->isVisibleTo(this))
        cbExtKeyFile->setFocus();
}

void TfrmPasswordFilePrompt::btnExtKeyFileClick() {
    const std::string current = ExpandPathFromExe(Trim(cbExtKeyFile->currentText().toStdString()));
    // The file dialog starts in the folder of the current key file only if that file exists;
    // otherwise the start folder is left to Qt.
    const QString start = FileExists(current) ? QString::fromStdString(ExtractFileDir(current)) : QString();
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), start, QtFilter(kPasswordPromptTexts("OpenKeyDialog.Filter")));
    if (chosen.isEmpty()) return;
    // The path is stored relative to the program where MakePathRelativeToExe allows it.
    // TryOpenDatabase and KeepRecentKeyFile pass entries through ExpandPathFromExe before using
    // them, so any new use of an entry must do the same.
    const QString entry = QString::fromStdString(MakePathRelativeToExe(chosen.toStdString()));
    const int old = cbExtKeyFile->findText(entry);
    if (old >= 0) cbExtKeyFile->removeItem(old);
    cbExtKeyFile->insertItem(0, entry);
    cbExtKeyFile->setCurrentIndex(0);
    cbExtKeyFile->setFocus();
}

void TfrmPasswordFilePrompt::btnDBManagerClick() {
    // Hiding a modal dialog ends its run: the routine shows the Database
    // Manager and then this prompt again, unless a database was chosen there.
    if (g_DatabaseManagerPrompt && FDatabaseManagerOffered) done(kDatabaseManagerResult);
}

void TfrmPasswordFilePrompt::SetDatabaseManagerOffered(bool offered) {
    FDatabaseManagerOffered = offered;
    btnDBManager->setVisible(offered && static_cast<bool>(g_DatabaseManagerPrompt));
}

void TfrmPasswordFilePrompt::sbVirtualKbdClick() {
    FKeyboard->Toggle(edtPassword);
    // The button is checkable and has already flipped by itself on the click. Its state is set
    // from the keyboard, which may not have followed.
    sbVirtualKbd->setChecked(FKeyboard->Shown());
    edtPassword->setFocus();
}

void TfrmPasswordFilePrompt::sbHintClick() {
    QString text = QString::fromStdString(PassHint);
    if (text.trimmed().isEmpty()) text = kPasswordPromptTexts("ID_NOHINT");
    // A balloon at least five lines high.
    const int wanted = 5 * QFontMetrics(font()).height();
    // Blank lines are added until the text is taller than five lines. The limit of 20 rounds ends
    // the loop even if the measured height does not grow.
    for (int i = 0; i < 20 && CalcTextHeight(text, font()) <= wanted; ++i) text += QStringLiteral("\n\n");
    if (!dmStorage) return;
    dmStorage->HideBallon();
    // The balloon points at the first input in use; with an account type no input panel is shown,
    // so it points at the type selector.
    QWidget* at = pnlPassword->isVisibleTo(this)  ? static_cast<QWidget*>(edtPassword)
                  : pnlKeyFile->isVisibleTo(this) ? static_cast<QWidget*>(cbExtKeyFile)
                                                  : static_cast<QWidget*>(cbAuthenticationType);
    dmStorage->ShowBallon(at, kPasswordPromptTexts("IDS_25"), text);
}

void TfrmPasswordFilePrompt::lblCommentsClick() {
    CommentsVisible = !CommentsVisible;
    lblComments->setText(Link(kPasswordPromptTexts(CommentsVisible ? "IDS_11" : "IDS_12")));
    LayoutForm();
}

void TfrmPasswordFilePrompt::reject() {
    // Closing waits for the end of a block, unless the main window closes every dialog.
    if (FBlockEnd && !ClosingModalDialogs()) return;
    TfrmDialogTemplate::reject();
}

// Closing through the window frame arrives here. During a block the event is ignored, which keeps
// the window open just as reject() does for Esc.
void TfrmPasswordFilePrompt::closeEvent(QCloseEvent* event) {
    if (FBlockEnd && !ClosingModalDialogs()) {
        event->ignore();
        return;
    }
    TfrmDialogTemplate::closeEvent(event);
}

// Every end of the dialog passes through here. Returning without calling the base class keeps the
// dialog open, and that is how a failed or cancelled attempt leaves the user at the prompt.
void TfrmPasswordFilePrompt::done(int result) {
    // Cancel (0) and the switch to the Database Manager (2) end the dialog without an attempt. So
    // does an OK that arrives while all dialogs are being closed; no database has been opened
    // then, and ShowPasswordFilePrompt returns null.
    if (ClosingModalDialogs() || result != Accepted) {
        tmrBlock->stop();
        FBlockEnd = 0;
        TfrmDialogTemplate::done(result);
        return;
    }
    if (FBlockEnd) return;  // OK is disabled during a block
    const TAttempt attempt = TryOpenDatabase();
    // The user stopped the key derivation: nothing is counted, and the input stays for another
    // try.
    if (attempt == taCancelled) return;
    if (attempt == taOpened) {
        TfrmDialogTemplate::done(result);
        return;
    }
    const int entry = AuthEntry();
    if (attempt == taUnavailable) {
        MessageDlg(kPasswordPromptTexts("txtNoAzureSignIn"), QMessageBox::Warning, QMessageBox::Close);
        return;
    }
    if (attempt == taDamaged) {
        // No password opens it: said so, not counted, and the prompt goes.
        MessageDlg(FDamage.isEmpty() ? kPasswordPromptTexts("txtInvalidFileFormat") : FDamage, QMessageBox::Warning,
                   QMessageBox::Ok);
        TfrmDialogTemplate::done(Rejected);
        return;
    }
    ++err;
    // The total per file is kept in the settings, apart from err. If it cannot be written, that is
    // only logged, and the block below still follows.
    if (TNVIniFile* ini = SettingsIni()) {
        try {
            const std::string key = FailedLoginKey(FFileName);
            ini->WriteInteger("FailedLogins", key, ini->ReadInteger("FailedLogins", key, 0) + 1);
        } catch (const std::exception&) {
            LogCurrentException(lcGui, "failed sign-in not counted");
        }
    }
    edtPassword->SecureClear();
    edtPassword->clear();
    FocusFirstInput();
    // err has already been raised, so the first and second failure block for 3 seconds and each
    // one from the third on for 10. The block starts before the message is shown, so its time also
    // runs while the message is open.
    StartBlock(err <= 2 ? 3 : 10);

    TTaskDialog dialog;
    dialog.Caption = ApplicationTitle();
    dialog.Text = kPasswordPromptTexts(entry == atIntegrated ? "txtNoWindowsSignIn"
                                       : entry == atAzure    ? "txtNoAzureAccount"
                                                             : "ID_WrongPassOrExtFile");
    dialog.MainIcon = TTaskDialog::tdiWarning;
    dialog.CommonButtons = TTaskDialog::tcbClose;
    dialog.Execute();
}

// Makes one attempt with the current input. taOpened leaves the database in FPassFile and the key
// in FFileInfo; every other result leaves both empty. taFailed means that other input might work,
// taDamaged that none would, and done() counts only taFailed.
TfrmPasswordFilePrompt::TAttempt TfrmPasswordFilePrompt::TryOpenDatabase() {
    FPassFile.reset();
    FDamage.clear();
    const int entry = AuthEntry();
    // The record gets the type chosen by the user, which may differ from the one in the header,
    // because the key is derived through this record and the caller receives it after success.
    FFileInfo.AuthType = static_cast<TAuthenticationType>(entry);
    TKey256 extKey{};
    const bool withKeyFile = entry == atPasswordAndExtKey || entry == atExtKeyOnly;
    // An unreadable key file counts as a failed attempt like a wrong password. It is checked
    // first, before the password is copied or a long derivation begins.
    if (withKeyFile && !LoadExtKeyFile(ExpandPathFromExe(Trim(cbExtKeyFile->currentText().toStdString())), extKey))
        return taFailed;
    if (entry == atAzure && !g_AzureIdentity) return taUnavailable;
    std::string password = edtPassword->GetText().toStdString();
    TAttempt result = taFailed;
    try {
        switch (entry) {
            case atPasswordOnly:
            case atPasswordAndExtKey:
            case atExtKeyOnly: {
                // Off the GUI thread, behind the wait screen: a large count can be cancelled.
                TKey256 key{};
                const TCurFile& info = FFileInfo;
                // key is written by the derivation and read only after RunKeyDerivation has
                // returned. The lambda refers to local variables, so it must not outlive this
                // call.
                const bool derived = RunKeyDerivation([&](const std::atomic<bool>& cancel) {
                    key = info.KeyFromPassword(password, withKeyFile ? &extKey : nullptr, &cancel);
                });
                FFileInfo.Key = key;
                ClearKey(key);
                if (!derived) {
                    // This return skips the cleanup at the end of the method, so the secrets have
                    // to be cleared here as well.
                    WipeString(password);
                    ClearKey(extKey);
                    ClearKey(FFileInfo.Key);
                    return taCancelled;
                }
                break;
            }
            case atIntegrated:
                FFileInfo.Key = GetUserSidKey();
                break;
            case atAzure:
                FFileInfo.Key = GetAzureDatabaseKey();
                break;
            default:
                throw Exception("Unknown authentication type.");
        }
        switch (FFileType) {
            case ftPSWD:
                FPassFile = LoadPassFileFromFile(FFileName, FFileInfo.Key);
                break;
            case ftPSW:
                FPassFile = LoadLegacyPassFileFromFile(FFileName, FFileInfo.Key);
                break;
            case ftPSWX: {
                auto db = std::make_unique<TPassFile>();
                // The database is handed over only if the import succeeds. Otherwise FPassFile
                // stays null, which is reported as damaged below.
                if (ImportPassFileFromXML(db.get(), db->Passwords, FFileName, FFileInfo.Key)) FPassFile = std::move(db);
                break;
            }
            case ftPSWE:
                FPassFile = LoadPassFileFromZipFile(FFileName, FFileInfo.Key);
                break;
            default:
                break;
        }
        // A reader that finds no database of its form in the file: no password would open it.
        result = FPassFile ? taOpened : taDamaged;
    } catch (const EInvalidFileFormat& e) {
        // Cut or damaged (the readers check the key first): no password would open it.
        LogCurrentException(lcFormat, "database damaged");
        FPassFile.reset();
        FDamage = DamagedText(e);
        result = taDamaged;
    } catch (const ECipherException&) {
        // No reason is passed on in FDamage here, so done() shows the general message for an
        // invalid file.
        LogCurrentException(lcFormat, "database damaged");
        FPassFile.reset();
        result = taDamaged;
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "database not opened", LogLevel::Debug);
        // A wrong key surfaces here as "Invalid password."; the caller's message is all the user sees.
        FPassFile.reset();
    }
    WipeString(password);
    ClearKey(extKey);
    // The key stays in the record only after success, because the caller gets it along with the
    // database. The password and the key file's content have served their purpose in either case.
    if (result != taOpened) ClearKey(FFileInfo.Key);
    return result;
}

void TfrmPasswordFilePrompt::StartBlock(int seconds) {
    // The end is stored as a point in time rather than a number of ticks, so late timer events
    // cannot lengthen the countdown. Three seconds give the current time plus 3000 ms.
    FBlockEnd = ClockNow() + seconds * 1000;
    ShowBlockSeconds(seconds);
    imgHint->hide();
    lblHint->hide();
    imgPrevent->show();
    lblPrevent->show();
    for (QWidget* w : std::initializer_list<QWidget*>{cbAuthenticationType, edtPassword, cbExtKeyFile, btnExtKeyFile,
                                                      btnDBManager, btnCancel, btnOK, lblComments})
        w->setEnabled(false);
    LayoutForm();
    tmrBlock->start();
}

void TfrmPasswordFilePrompt::ShowBlockSeconds(int seconds) {
    lblPrevent->setText(FormatText(kPasswordPromptTexts("txtBlock"), {seconds}));
}

void TfrmPasswordFilePrompt::tmrBlockTimer() {
    // The timer only prompts a look at the clock. With 1995 ms left, (1995 + 999) / 1000 shows 2
    // seconds; the block ends at the first tick with nothing left.
    const int64_t left = FBlockEnd - ClockNow();
    if (left > 0) {
        ShowBlockSeconds(static_cast<int>((left + 999) / 1000));
        return;
    }
    tmrBlock->stop();
    FBlockEnd = 0;
    imgPrevent->hide();
    lblPrevent->hide();
    imgHint->show();
    lblHint->show();
    cbAuthenticationType->setEnabled(FFileType != ftPSWX);
    // StartBlock disabled the password and key file fields whatever the type was. This enables
    // again just those the selected type uses.
    cbAuthenticationTypeChange(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnDBManager, btnCancel, btnOK, lblComments}) w->setEnabled(true);
    // Comes last because a disabled field cannot take the focus.
    FocusFirstInput();
}

// Returns the opened database, or null if the user gave up, the file was refused or another
// database was chosen. file is changed only on success and then also holds the key. Failures are
// reported here, so the caller need not show a message of its own.
std::unique_ptr<TPassFile> ShowPasswordFilePrompt(TCurFile& file, bool offerDatabaseManager) {
    // Declared before the dialog, so it is destroyed after it and also covers the message boxes
    // shown in this function.
    TModalDialogScope modal;
    try {
        QWidget* main = MainForm();
        // Without a visible main window the prompt stands alone, with a taskbar button of its own.
        TfrmPasswordFilePrompt frm(main && main->isVisible() ? DialogParent() : nullptr);
        frm.SetDatabaseManagerOffered(offerDatabaseManager);
        QString error;
        if (!frm.LoadFile(file, error)) {
            MessageDlg(error, QMessageBox::Warning, QMessageBox::Ok);
            return nullptr;
        }
        // The middle of the work area of the monitor that shows the main window.
        frm.SetPosition(TForm::poScreenCenter);
        // Centering is done by hand if the main window's screen is known: on a work area 1920 wide
        // starting at 0, a dialog 470 wide is placed at (1920 - 470) / 2 = 725. poDesigned is set
        // so that showing the dialog keeps this position.
        if (main && main->screen()) {
            frm.SetPosition(TForm::poDesigned);
            const QRect area = main->screen()->availableGeometry();
            frm.move(area.left() + (area.width() - frm.width()) / 2, area.top() + (area.height() - frm.height()) / 2);
        }
        // The same dialog object is run again after a visit to the Database Manager, so the file's
        // header is not read a second time. A true result from the manager means a database was
        // chosen there, and this prompt ends without one.
        for (;;) {
            const int result = frm.exec();
            if (result == kDatabaseManagerResult && !ClosingModalDialogs()) {
                if (g_DatabaseManagerPrompt() || ClosingModalDialogs()) return nullptr;
                continue;
            }
            if (result != QDialog::Accepted) return nullptr;
            break;
        }
        std::unique_ptr<TPassFile> db = frm.TakePassFile();
        // FileInfo includes the derived key and must be copied while the dialog exists, because
        // its destructor clears the key.
        if (db) file = frm.FileInfo();
        return db;
    } catch (const EAbort&) {
        // An abort ends the prompt silently, unlike the errors below, which are shown.
        return nullptr;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        return nullptr;
    }
}

// Derives the key from the identity the installed source reports, with LMDHashString filling the
// whole key, so the same identity gives the same key each time. The local copy of the identity is
// wiped before returning.
TKey256 GetAzureDatabaseKey() {
    std::string identity;
    TKey256 key{};
    if (g_AzureIdentity && g_AzureIdentity(identity) && !identity.empty()) {
        LMDHashString(key.data(), key.size(), identity);
    } else {
        TCurFile builtIn;
        key = builtIn.KeyFromPassword({}, nullptr);
    }
    WipeString(identity);
    return key;
}

// Installs the source of the signed-in identity. While none is set, TryOpenDatabase reports Azure
// databases as unavailable and does not count the attempt.
void SetAzureIdentitySource(TAzureIdentitySource source) {
    g_AzureIdentity = std::move(source);
}

// Should be set before a prompt is created: the visibility of its button is decided in the
// constructor and in SetDatabaseManagerOffered, not when the handler changes.
void SetDatabaseManagerPrompt(TDatabaseManagerPrompt prompt) {
    g_DatabaseManagerPrompt = std::move(prompt);
}

int64_t PromptClockNow() {
    return ClockNow();
}

// Replaces the clock in milliseconds used for blocks; an empty function brings back the steady
// clock. Changing it during a block would compare the stored end with a different time base.
void SetPromptClock(std::function<int64_t()> clock) {
    g_Clock = std::move(clock);
}

}  // namespace nv
