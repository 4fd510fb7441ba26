/*
 * Shows and edits the properties of an open database in a tabbed dialog. Load copies the file
 * record and fills the pages; from then on edits live in the widgets, in delete flags and in
 * temporary copies until ShowDatabaseProperties calls Apply to write them. Two things go around
 * that path: creating a backup stores the backup settings at once, and a finished change of
 * authentication is applied even after Cancel. FReadOnly holds fields disabled in the slots that
 * would enable them, and FLoading silences the password class rule while values are being set.
 */
#include "locations/FileProps.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include "app/Locations.h"
#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "base/Log.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/ProgramSettings.h"
#include "database/settings/ServerList.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "locations/BackupDatabase.h"
#include "locations/ChangePass.h"
#include "locations/DatabaseDialogServices.h"
#include "locations/InternetProfileDialogs.h"

namespace nv {

namespace {

// Tab titles are looked up by the page widget's object name, so the "ts" ids must equal the names
// given in the constructor. Ids such as "IDS_6" are formats whose placeholders must match the
// arguments passed by the code.
const TFormTexts kFilePropsTexts("TfrmFileProps", {
    {"Caption", "%s Properties"},
    {"tsGeneral", "General"},
    {"tsContent", "Content"},
    {"tsAdvanced", "Advanced"},
    {"tsNotes", "Notes"},
    {"tsBackup", "Backup"},
    {"tsEntries", "Entries"},
    {"imgIcon.Hint", "Change icon"},
    {"lblPathCaption", "Location:"},
    {"lblSizeCaption", "Size:"},
    {"lblModifiedCaption", "Last modified:"},
    {"lblAuthCaption", "Authentication:"},
    {"atPasswordOnly", "Master password"},
    {"atPasswordAndExtKey", "Master password and key file"},
    {"atExtKeyOnly", "Key file"},
    {"btnChangeAuth", "Change"},
    {"chkCompressed", "Use compression to reduce the Database size"},
    {"lblContainsCaption", "Contains:"},
    {"grpObjects", " Database objects: "},
    {"lblCustomIconsCaption", "Custom icons:"},
    {"btnEditIcons", "Delete icons"},
    {"btnRebuildIcons", "Update icons"},
    {"lblAttachmentsCaption", "Attachments:"},
    {"btnEditAttachments", "Delete attachments"},
    {"lblIgnoredCaption", "Ignored URLs:"},
    {"btnIgnored", "Edit URLs"},
    {"grpHistory", " History: "},
    {"chkKeepHistory", "Keep history of password changes"},
    {"lblMaxHistory", "Max. number of changes in history:"},
    {"btnClearHistory", "Delete history"},
    {"grpRecycle", " Recycle Bin: "},
    {"rbRecycleDelete", "Delete entries immediately"},
    {"rbRecycleKeep", "Move entries to the Recycle Bin"},
    {"lblRecycleKeepNumber", "Max. number of objects in the Recycle Bin:"},
    {"btnEmptyRecycleBin", "Empty Recycle Bin"},
    {"grpPolicy", " Passwords policy: "},
    {"chkPolicyForce", "Force new/edited passwords to comply with the following policies: "},
    {"lblMustInclude", "Password must include:"},
    {"chkboxLowercase", "Lowercase"},
    {"ChkBoxUppercase", "Uppercase"},
    {"chkBoxNumbers", "Numbers"},
    {"chkBoxSpecialChr", "Special"},
    {"rbAllSymbolGroups", "All selected character types"},
    {"rbAtLeastSymbols", "At least "},
    {"lblOfSelected", "of the selected character types"},
    {"lblMinLength", "Minimum length:"},
    {"lblCharacters", "characters"},
    {"chkDictionary", "Check password resistance to dictionary attacks"},
    {"ckbViewAsText", "Passwords hidden by default"},
    {"lblComment", "Comment:"},
    {"lblHint", "Hint:"},
    {"grpEntries", " Supported entry types:"},
    {"grpBackupLocations", " Remote backup locations: "},
    {"rbFTP", "Server:"},
    {"btnManageServers", "Manage Servers"},
    {"rbLocal", "Local System:"},
    {"edtUSBFileRightButton.Hint", "Browse for a folder"},
    {"grpBackupSettings", " Remote backup settings: "},
    {"chkCreateAuto", "Create automatic backup every:"},
    {"lblInterval", "days"},
    {"btnCreate", "Create Backup"},
    {"IDS_10", "Error creating remote backup:"},
    {"IDS_11", "Backup \"%s\" successfully created."},
    {"Button1", "OK"},
    {"Button2", "Cancel"},
    {"IDS_0", "%d folders, %d passwords [%d expired]"},
    {"IDS_2", "Are you sure you want to delete all the history changes?"},
    {"IDS_3", "Are you sure you want to delete all the attachments?"},
    {"IDS_4", "At least one symbol type must be selected!"},
    {"IDS_5", "Are you sure you want to delete all the custom icons?"},
    {"IDS_6", "%d (%d KB)"},
    {"IDS_7", "Ignored Websites"},
    {"IDS_8", "The browser add-ons are not used with the following sites:"},
    {"IDS_9", "(Hint: You may use the wildcard * in the URLs.)"},
    {"IDS_17", "Not available"},
    {"txtSizeKB", "%f KB"},
    {"txtReadOnly", "[Read Only]"},
});

// The position is the numeric value of the authentication type, which also serves as the combo box
// index; all three orders must agree.
const char* const kFilePropsAuthIds[] = {"atPasswordOnly", "atPasswordAndExtKey", "atExtKeyOnly"};
// Entry type i owns bit i of InfoClasses, so these types cover bits 0 to 10.
constexpr int kEntryTypes = 11;
// The Backup tab's position in the order of the addTab calls, counted from 0; it must change if a
// tab is inserted before it.
constexpr int kBackupPage = 4;

// The internet servers a backup can be uploaded to (read-only http and https are not).
bool TakesBackups(const TServerItem& server) {
    const QString name = QString::fromStdString(server.GetDisplayName());
    for (const char* scheme : {"ftp://", "sftp://", "dav://", "davs://"})
        if (name.contains(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
    return false;
}

// Totals that Count adds to and never resets, so each new count must begin with a fresh object.
struct TStatistics {
    int Folders = 0, Entries = 0, Expired = 0, Attachments = 0;
    int64_t AttachmentBytes = 0;
};

// Walks the tree depth first and adds to s. A folder that holds two entries, one of them expired,
// gives Folders 1, Entries 2 and Expired 1.
void Count(const TInfo2Items& list, TStatistics& s) {
    for (int i = 0; i < list.Count(); ++i) {
        const TInfo2Item& item = list[i];
        if (item.IsGroup()) {
            ++s.Folders;
            Count(item.SubItems, s);
            // A folder contributes only itself and its contents; expiry and attachments are
            // counted for entries alone.
            continue;
        }
        ++s.Entries;
        if (item.GetExpired()) ++s.Expired;
        s.Attachments += item.Attachments().Count();
        for (int a = 0; a < item.Attachments().Count(); ++a) s.AttachmentBytes += item.Attachments()[a].StoredSize();
    }
}

// A negative index means that no icon was chosen and gives the general database image, whatever
// custom says.
int IconImage(int index, bool custom) {
    if (index < 0) return kDatabaseImage;
    return custom ? CustomIconImage(index) : BuiltinIconImage(index);
}

// The text is for display only. For locations without a cloud folder the result is null, which
// sends FillPages to its branch for plain paths.
const char* CloudFolder(TFileLocation location) {
    switch (location) {
        case flDropbox:
            return "Dropbox\\Apps\\Norvane\\";
        case flGoogleDrive:
            return "Google Drive\\Norvane\\";
        case flOneDrive:
            return "OneDrive\\Norvane\\";
        case flBoxNet:
            return "Box\\Norvane\\";
        case flHiDrive:
            return "HiDrive\\Norvane\\";
        default:
            return nullptr;
    }
}

bool AskYes(const QString& text, QMessageBox::Icon icon = QMessageBox::Question) {
    // Closing the box without an answer counts as no, so a deletion needs an explicit Yes.
    return MessageDlg(text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int low, int high, int value) {
    auto* s = NewNamed<QSpinBox>(parent, name);
    // The range must come first, because a spin box clamps its value to the range in force: 1000
    // would be cut to Qt's default maximum of 99.
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

}  // namespace

// Builds the pages with empty texts, connects the slots and lets RetranslateUi put the texts in.
// The slots are connected after the initial values are set, so those values trigger nothing.
TfrmFileProps::TfrmFileProps(QWidget* parent) : TForm(parent), FTempSites(true, false) {
    setObjectName(QStringLiteral("frmFileProps"));
    PageControl = NewNamed<QTabWidget>(this, "PageControl");
    // Every tab stays in sight: the dialog grows with longer translations.
    PageControl->tabBar()->setUsesScrollButtons(false);

    tsGeneral = NewNamed<QWidget>(PageControl, "tsGeneral");
    {
        auto* g = new QGridLayout(tsGeneral);
        g->setColumnStretch(1, 1);
        imgIcon = NewNamed<QPushButton>(tsGeneral, "imgIcon");
        imgIcon->setFlat(true);
        imgIcon->setIconSize(QSize(32, 32));
        imgIcon->setFixedSize(40, 40);
        edtFileName = NewNamed<QLineEdit>(tsGeneral, "edtFileName");
        edtFileName->setReadOnly(true);
        lblPathCaption = NewNamed<QLabel>(tsGeneral, "lblPathCaption");
        lblPath = NewNamed<QLabel>(tsGeneral, "lblPath");
        lblPath->setWordWrap(true);
        lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblSizeCaption = NewNamed<QLabel>(tsGeneral, "lblSizeCaption");
        labFileSize = NewNamed<QLabel>(tsGeneral, "labFileSize");
        lblModifiedCaption = NewNamed<QLabel>(tsGeneral, "lblModifiedCaption");
        labModified = NewNamed<QLabel>(tsGeneral, "labModified");
        lblAuthCaption = NewNamed<QLabel>(tsGeneral, "lblAuthCaption");
        cbAuthenticationType = NewNamed<QComboBox>(tsGeneral, "cbAuthenticationType");
        // Empty places for the three texts; RetranslateUi fills them by index.
        for (int i = 0; i < 3; ++i) cbAuthenticationType->addItem(QString());
        // The combo box only shows the type. Changing it requires new key data, which
        // btnChangeAuthClick obtains.
        cbAuthenticationType->setEnabled(false);
        btnChangeAuth = NewNamed<QPushButton>(tsGeneral, "btnChangeAuth");
        chkCompressed = NewNamed<QCheckBox>(tsGeneral, "chkCompressed");
        lblContainsCaption = NewNamed<QLabel>(tsGeneral, "lblContainsCaption");
        lblContains = NewNamed<QLabel>(tsGeneral, "lblContains");
        auto* auth = new QHBoxLayout;
        auth->addWidget(cbAuthenticationType, 1);
        auth->addWidget(btnChangeAuth);
        // A caption and its value share a row; the counter moves on when the value is added.
        int row = 0;
        g->addWidget(imgIcon, row, 0);
        g->addWidget(edtFileName, row++, 1);
        g->addWidget(lblPathCaption, row, 0);
        g->addWidget(lblPath, row++, 1);
        g->addWidget(lblSizeCaption, row, 0);
        g->addWidget(labFileSize, row++, 1);
        g->addWidget(lblModifiedCaption, row, 0);
        g->addWidget(labModified, row++, 1);
        g->addWidget(lblAuthCaption, row, 0);
        g->addLayout(auth, row++, 1);
        g->addWidget(chkCompressed, row++, 0, 1, 2);
        g->addWidget(lblContainsCaption, row, 0);
        g->addWidget(lblContains, row++, 1);
        // The empty row after the last one takes the spare height, which keeps the fields together
        // at the top.
        g->setRowStretch(row, 1);
    }

    tsContent = NewNamed<QWidget>(PageControl, "tsContent");
    {
        auto* v = new QVBoxLayout(tsContent);
        grpObjects = NewNamed<QGroupBox>(tsContent, "grpObjects");
        auto* g = new QGridLayout(grpObjects);
        g->setColumnStretch(1, 1);
        lblCustomIconsCaption = NewNamed<QLabel>(grpObjects, "lblCustomIconsCaption");
        lblCustomIcons = NewNamed<QLabel>(grpObjects, "lblCustomIcons");
        btnEditIcons = NewNamed<QPushButton>(grpObjects, "btnEditIcons");
        btnRebuildIcons = NewNamed<QPushButton>(grpObjects, "btnRebuildIcons");
        lblAttachmentsCaption = NewNamed<QLabel>(grpObjects, "lblAttachmentsCaption");
        lblAttachments = NewNamed<QLabel>(grpObjects, "lblAttachments");
        btnEditAttachments = NewNamed<QPushButton>(grpObjects, "btnEditAttachments");
        lblIgnoredCaption = NewNamed<QLabel>(grpObjects, "lblIgnoredCaption");
        lblIgnored = NewNamed<QLabel>(grpObjects, "lblIgnored");
        btnIgnored = NewNamed<QPushButton>(grpObjects, "btnIgnored");
        g->addWidget(lblCustomIconsCaption, 0, 0);
        g->addWidget(lblCustomIcons, 0, 1);
        g->addWidget(btnEditIcons, 0, 2);
        g->addWidget(btnRebuildIcons, 0, 3);
        g->addWidget(lblAttachmentsCaption, 1, 0);
        g->addWidget(lblAttachments, 1, 1);
        g->addWidget(btnEditAttachments, 1, 2);
        g->addWidget(lblIgnoredCaption, 2, 0);
        g->addWidget(lblIgnored, 2, 1);
        g->addWidget(btnIgnored, 2, 2);

        grpHistory = NewNamed<QGroupBox>(tsContent, "grpHistory");
        auto* h = new QGridLayout(grpHistory);
        h->setColumnStretch(2, 1);
        chkKeepHistory = NewNamed<QCheckBox>(grpHistory, "chkKeepHistory");
        lblMaxHistory = NewNamed<QLabel>(grpHistory, "lblMaxHistory");
        upMaxHistory = NewSpin(grpHistory, "upMaxHistory", 1, 20, 10);
        lblMaxHistory->setBuddy(upMaxHistory);
        btnClearHistory = NewNamed<QPushButton>(grpHistory, "btnClearHistory");
        h->addWidget(chkKeepHistory, 0, 0, 1, 4);
        h->addWidget(lblMaxHistory, 1, 0);
        h->addWidget(upMaxHistory, 1, 1);
        h->addWidget(btnClearHistory, 1, 3);

        grpRecycle = NewNamed<QGroupBox>(tsContent, "grpRecycle");
        auto* r = new QGridLayout(grpRecycle);
        r->setColumnStretch(2, 1);
        rbRecycleDelete = NewNamed<QRadioButton>(grpRecycle, "rbRecycleDelete");
        rbRecycleKeep = NewNamed<QRadioButton>(grpRecycle, "rbRecycleKeep");
        lblRecycleKeepNumber = NewNamed<QLabel>(grpRecycle, "lblRecycleKeepNumber");
        // The minimum of 10 keeps 0 out of reach, since a stored 0 means that entries are deleted
        // at once.
        seRecycleKeepNumber = NewSpin(grpRecycle, "seRecycleKeepNumber", 10, 10000, 1000);
        lblRecycleKeepNumber->setBuddy(seRecycleKeepNumber);
        btnEmptyRecycleBin = NewNamed<QPushButton>(grpRecycle, "btnEmptyRecycleBin");
        r->addWidget(rbRecycleDelete, 0, 0, 1, 4);
        r->addWidget(rbRecycleKeep, 1, 0, 1, 4);
        r->addWidget(lblRecycleKeepNumber, 2, 0);
        r->addWidget(seRecycleKeepNumber, 2, 1);
        r->addWidget(btnEmptyRecycleBin, 2, 3);
        v->addWidget(grpObjects);
        v->addWidget(grpHistory);
        v->addWidget(grpRecycle);
        v->addStretch(1);
    }

    tsAdvanced = NewNamed<QWidget>(PageControl, "tsAdvanced");
    {
        auto* v = new QVBoxLayout(tsAdvanced);
        grpPolicy = NewNamed<QGroupBox>(tsAdvanced, "grpPolicy");
        auto* g = new QGridLayout(grpPolicy);
        chkPolicyForce = NewNamed<QCheckBox>(grpPolicy, "chkPolicyForce");
        lblMustInclude = NewNamed<QLabel>(grpPolicy, "lblMustInclude");
        chkboxLowercase = NewNamed<QCheckBox>(grpPolicy, "chkboxLowercase");
        ChkBoxUppercase = NewNamed<QCheckBox>(grpPolicy, "ChkBoxUppercase");
        chkBoxNumbers = NewNamed<QCheckBox>(grpPolicy, "chkBoxNumbers");
        chkBoxSpecialChr = NewNamed<QCheckBox>(grpPolicy, "chkBoxSpecialChr");
        // The tags are bits of PolicySelectedGroups: lowercase and numbers together give 1 + 4 =
        // 5. FillPages and Apply both convert through them.
        chkboxLowercase->setProperty("Tag", 1);
        ChkBoxUppercase->setProperty("Tag", 2);
        chkBoxNumbers->setProperty("Tag", 4);
        chkBoxSpecialChr->setProperty("Tag", 8);
        rbAllSymbolGroups = NewNamed<QRadioButton>(grpPolicy, "rbAllSymbolGroups");
        rbAtLeastSymbols = NewNamed<QRadioButton>(grpPolicy, "rbAtLeastSymbols");
        // The upper limit is the number of character classes; ClassRule lowers the value further
        // when fewer are ticked.
        upMinNumberGroups = NewSpin(grpPolicy, "upMinNumberGroups", 1, 4, 3);
        lblOfSelected = NewNamed<QLabel>(grpPolicy, "lblOfSelected");
        lblMinLength = NewNamed<QLabel>(grpPolicy, "lblMinLength");
        upMinPassLength = NewSpin(grpPolicy, "upMinPassLength", 1, 255, 10);
        lblMinLength->setBuddy(upMinPassLength);
        lblCharacters = NewNamed<QLabel>(grpPolicy, "lblCharacters");
        chkDictionary = NewNamed<QCheckBox>(grpPolicy, "chkDictionary");
        ckbViewAsText = NewNamed<QCheckBox>(grpPolicy, "ckbViewAsText");
        auto* classes = new QHBoxLayout;
        for (QCheckBox* c : {chkboxLowercase, ChkBoxUppercase, chkBoxNumbers, chkBoxSpecialChr}) classes->addWidget(c);
        classes->addStretch(1);
        auto* atLeast = new QHBoxLayout;
        atLeast->addWidget(rbAtLeastSymbols);
        atLeast->addWidget(upMinNumberGroups);
        atLeast->addWidget(lblOfSelected);
        atLeast->addStretch(1);
        auto* length = new QHBoxLayout;
        length->addWidget(lblMinLength);
        length->addWidget(upMinPassLength);
        length->addWidget(lblCharacters);
        length->addStretch(1);
        int row = 0;
        g->addWidget(chkPolicyForce, row++, 0);
        g->addWidget(lblMustInclude, row++, 0);
        g->addLayout(classes, row++, 0);
        g->addWidget(rbAllSymbolGroups, row++, 0);
        g->addLayout(atLeast, row++, 0);
        g->addLayout(length, row++, 0);
        g->addWidget(chkDictionary, row++, 0);
        g->addWidget(ckbViewAsText, row++, 0);
        v->addWidget(grpPolicy);
        v->addStretch(1);
    }

    tsNotes = NewNamed<QWidget>(PageControl, "tsNotes");
    {
        auto* v = new QVBoxLayout(tsNotes);
        lblComment = NewNamed<QLabel>(tsNotes, "lblComment");
        memComments = NewNamed<QPlainTextEdit>(tsNotes, "memComments");
        // Tab leaves the memo instead of inserting a tab character, so the dialog can be used from
        // the keyboard.
        memComments->setTabChangesFocus(true);
        memComments->installEventFilter(this);
        lblComment->setBuddy(memComments);
        lblHint = NewNamed<QLabel>(tsNotes, "lblHint");
        memHint = NewNamed<QPlainTextEdit>(tsNotes, "memHint");
        memHint->setTabChangesFocus(true);
        memHint->installEventFilter(this);
        lblHint->setBuddy(memHint);
        v->addWidget(lblComment);
        v->addWidget(memComments, 2);
        v->addWidget(lblHint);
        v->addWidget(memHint, 1);
    }

    tsBackup = NewNamed<QWidget>(PageControl, "tsBackup");
    {
        auto* v = new QVBoxLayout(tsBackup);
        grpBackupLocations = NewNamed<QGroupBox>(tsBackup, "grpBackupLocations");
        auto* g = new QGridLayout(grpBackupLocations);
        g->setColumnStretch(1, 1);
        // This and rbLocal are check boxes in spite of their prefix: both may be ticked, and a
        // backup then has two targets.
        rbFTP = NewNamed<QCheckBox>(grpBackupLocations, "rbFTP");
        cbServers = NewNamed<QComboBox>(grpBackupLocations, "cbServers");
        // The closed box is sized for about 16 characters instead of its longest address, which
        // would stretch the dialog. FillServers widens the open list to make up for it.
        cbServers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cbServers->setMinimumContentsLength(16);
        btnManageServers = NewNamed<QPushButton>(grpBackupLocations, "btnManageServers");
        rbLocal = NewNamed<QCheckBox>(grpBackupLocations, "rbLocal");
        edtUSBFile = NewNamed<QLineEdit>(grpBackupLocations, "edtUSBFile");
        edtUSBFileRightButton =
            edtUSBFile->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
        edtUSBFileRightButton->setObjectName(QStringLiteral("edtUSBFileRightButton"));
        g->addWidget(rbFTP, 0, 0);
        g->addWidget(cbServers, 0, 1);
        g->addWidget(btnManageServers, 0, 2);
        g->addWidget(rbLocal, 1, 0);
        g->addWidget(edtUSBFile, 1, 1, 1, 2);

        grpBackupSettings = NewNamed<QGroupBox>(tsBackup, "grpBackupSettings");
        auto* h = new QGridLayout(grpBackupSettings);
        h->setColumnStretch(3, 1);
        chkCreateAuto = NewNamed<QCheckBox>(grpBackupSettings, "chkCreateAuto");
        seInterval = NewSpin(grpBackupSettings, "seInterval", 1, 100, 7);
        lblInterval = NewNamed<QLabel>(grpBackupSettings, "lblInterval");
        btnCreate = NewNamed<QPushButton>(grpBackupSettings, "btnCreate");
        h->addWidget(chkCreateAuto, 0, 0);
        h->addWidget(seInterval, 0, 1);
        h->addWidget(lblInterval, 0, 2);
        h->addWidget(btnCreate, 1, 0, 1, 4, Qt::AlignRight);
        v->addWidget(grpBackupLocations);
        v->addWidget(grpBackupSettings);
        v->addStretch(1);
    }
    tsEntries = NewNamed<QWidget>(PageControl, "tsEntries");
    {
        auto* v = new QVBoxLayout(tsEntries);
        grpEntries = NewNamed<QGroupBox>(tsEntries, "grpEntries");
        auto* g = new QVBoxLayout(grpEntries);
        g->setContentsMargins(16, 8, 16, 0);
        // The position in FTypeBoxes is the entry type's number and its bit in InfoClasses, so the
        // boxes may not be reordered on their own.
        for (int i = 0; i < kEntryTypes; ++i) {
            FTypeBoxes[i] = new QCheckBox(grpEntries);
            FTypeBoxes[i]->setObjectName(QStringLiteral("chkEntryType%1").arg(i));
            FTypeBoxes[i]->setProperty("Tag", i);
            g->addWidget(FTypeBoxes[i]);
        }
        g->addStretch(1);
        v->addWidget(grpEntries);
    }
    // The order is relied on elsewhere: RetranslateUi sets titles by position, ApplyPageVisibility
    // hides pages by position, and callers of Load pass a position.
    PageControl->addTab(tsGeneral, QString());
    PageControl->addTab(tsContent, QString());
    PageControl->addTab(tsAdvanced, QString());
    PageControl->addTab(tsNotes, QString());
    PageControl->addTab(tsBackup, QString());
    PageControl->addTab(tsEntries, QString());

    Button1 = NewNamed<QPushButton>(this, "Button1");
    Button1->setDefault(true);
    Button2 = NewNamed<QPushButton>(this, "Button2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);

    // Closing with OK writes nothing by itself; the caller applies the pages after exec has
    // returned.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // clicked comes only from the user, not from setChecked, so FillPages has to call such slots
    // itself after setting the boxes.
    connect(chkKeepHistory, &QCheckBox::clicked, this, &TfrmFileProps::chkKeepHistoryClick);
    connect(rbRecycleDelete, &QRadioButton::toggled, this, &TfrmFileProps::rbRecycleClick);
    connect(rbRecycleKeep, &QRadioButton::toggled, this, &TfrmFileProps::rbRecycleClick);
    connect(chkPolicyForce, &QCheckBox::clicked, this, &TfrmFileProps::chkPolicyForceClick);
    connect(chkDictionary, &QCheckBox::clicked, this, &TfrmFileProps::chkPolicyForceClick);
    // The box is passed along so that ClassRule can tick it again if it was the last one.
    for (QCheckBox* c : {chkboxLowercase, ChkBoxUppercase, chkBoxNumbers, chkBoxSpecialChr})
        connect(c, &QCheckBox::clicked, this, [this, c] { ClassRule(c); });
    connect(rbAllSymbolGroups, &QRadioButton::clicked, this, [this] { ClassRule(nullptr); });
    connect(rbAtLeastSymbols, &QRadioButton::clicked, this, [this] { ClassRule(nullptr); });
    // Unlike clicked, valueChanged is also sent when code sets the value, which is why ClassRule
    // needs its FLoading test.
    connect(upMinNumberGroups, &QSpinBox::valueChanged, this, [this] { ClassRule(nullptr); });
    connect(btnEditIcons, &QPushButton::clicked, this, &TfrmFileProps::btnEditIconsClick);
    connect(btnEditAttachments, &QPushButton::clicked, this, &TfrmFileProps::btnEditAttachmentsClick);
    connect(btnClearHistory, &QPushButton::clicked, this, &TfrmFileProps::btnClearHistoryClick);
    connect(btnEmptyRecycleBin, &QPushButton::clicked, this, &TfrmFileProps::btnEmptyRecycleBinClick);
    connect(btnIgnored, &QPushButton::clicked, this, &TfrmFileProps::btnIgnoredClick);
    connect(btnRebuildIcons, &QPushButton::clicked, this, &TfrmFileProps::btnRebuildIconsClick);
    connect(imgIcon, &QPushButton::clicked, this, &TfrmFileProps::imgIconClick);
    connect(btnChangeAuth, &QPushButton::clicked, this, &TfrmFileProps::btnChangeAuthClick);
    connect(rbFTP, &QCheckBox::clicked, this, &TfrmFileProps::rbBackupClick);
    connect(rbLocal, &QCheckBox::clicked, this, &TfrmFileProps::rbBackupClick);
    connect(chkCreateAuto, &QCheckBox::clicked, this, &TfrmFileProps::chkCreateAutoClick);
    connect(cbServers, &QComboBox::currentIndexChanged, this, &TfrmFileProps::UpdateBackupActions);
    connect(edtUSBFile, &QLineEdit::textChanged, this, &TfrmFileProps::UpdateBackupActions);
    connect(btnManageServers, &QPushButton::clicked, this, &TfrmFileProps::btnManageServersClick);
    connect(edtUSBFileRightButton, &QAction::triggered, this, &TfrmFileProps::edtUSBFileRightButtonClick);
    connect(btnCreate, &QPushButton::clicked, this, &TfrmFileProps::btnCreateClick);
    FitToContents(QSize(480, 420), false);
    // Runs before Load has supplied a database, hence the test of FWorkingFile in RetranslateUi.
    RetranslateUi();
}

// Both records hold a copy of a key: the one in force and the one a change of authentication may
// have produced.
TfrmFileProps::~TfrmFileProps() {
    ClearKey(FCurFile.Key);
    ClearKey(FTempCurFile.Key);
}

void TfrmFileProps::RetranslateUi() {
    ApplyFormTexts(this, kFilePropsTexts);
    const QWidget* pages[] = {tsGeneral, tsContent, tsAdvanced, tsNotes, tsBackup, tsEntries};
    // The array repeats the order of the tabs, because a title is set by index but looked up by
    // the page's name.
    for (int i = 0; i < 6; ++i) PageControl->setTabText(i, kFilePropsTexts(pages[i]->objectName().toStdString()));
    for (int i = 0; i < 3; ++i) cbAuthenticationType->setItemText(i, kFilePropsTexts(kFilePropsAuthIds[i]));
    for (int i = 0; i < kEntryTypes; ++i) FTypeBoxes[i]->setText(QString::fromStdString(EntryTypeName(i)));
    QString caption = FormatText(kFilePropsTexts("Caption"), {FName});
    if (FReadOnly) caption += u' ' + kFilePropsTexts("txtReadOnly");
    setWindowTitle(caption);
    // The statistics are sentences built from translated formats, so a change of language has to
    // build them again.
    if (FWorkingFile) CountStatistics();
}

bool TfrmFileProps::IsServer() const {
    // True for flPWDServer only, not for flInternet. Such a database opens read-only here, has no
    // Backup page and uses the program's list of ignored sites instead of its own.
    return FCurFile.Location == flPWDServer;
}

// The order matters. FillPages enables fields by their values, so SetReadOnly must follow it; the
// page can be checked only once visibility is settled; and the caption needs the name and the
// read-only state found on the way.
void TfrmFileProps::Load(TPassFile& database, const TCurFile& file, int page) {
    FWorkingFile = &database;
    FCurFile = file;
    FTempCurFile = file;
    // Without this, setting the minimum number of classes would run ClassRule, which could show
    // its message or alter the stored value while the dialog is still being filled.
    FLoading = true;
    FillPages();
    FLoading = false;
    if (!database.CanModify || file.IsReadOnly || IsServer()) SetReadOnly();
    ApplyPageVisibility();
    // A page number that is out of range or belongs to a hidden tab falls back to General.
    if (page < 0 || page >= PageControl->count() || !PageControl->isTabVisible(page)) page = 0;
    PageControl->setCurrentIndex(page);
    RetranslateUi();
}

void TfrmFileProps::FillPages() {
    TPassFile& db = *FWorkingFile;
    const TCurFile& f = FCurFile;
    if (f.Location == flInternet || f.Location == flPWDServer) {
        // The name comes from the local cache path, and the folder is the display name with that
        // file name cut out, letter case ignored.
        const std::string local = GetLocalCachePath(f.DisplayFileName);
        const QString name = QString::fromStdString(ExtractFileName(local));
        edtFileName->setText(name);
        lblPath->setText(QString::fromStdString(f.DisplayFileName).remove(name, Qt::CaseInsensitive));
        // FLocalFile points to the cached copy, from which showEvent reads the size.
        FLocalFile = local;
        FName = QString::fromStdString(f.DisplayFileName);
    } else if (const char* folder = CloudFolder(f.Location)) {
        edtFileName->setText(QString::fromStdString(ExtractFileName(GetLocalCachePath(f.LocalFileName))));
        lblPath->setText(QString::fromLatin1(folder));
        FLocalFile = GetLocalCachePath(f.DisplayFileName);
        FName = QString::fromStdString(f.DisplayFileName);
    } else {
        edtFileName->setText(QString::fromStdString(ExtractFileName(f.DisplayFileName)));
        lblPath->setText(QString::fromStdString(ExtractFileDir(f.DisplayFileName)));
        FLocalFile = f.DisplayFileName;
        // For a plain path the caption shows the bare file name, while the other locations show
        // the full display name.
        FName = edtFileName->text();
    }
    // The icon is edited in these two copies, so Cancel leaves the database's own icon alone.
    FTempImageIndex = db.ImageIndex;
    FTempImageCustom = db.ImageCustom;
    ShowIcon();
    imgIcon->setCursor(IsServer() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    memComments->setPlainText(QString::fromStdString(db.Comments));
    memHint->setPlainText(QString::fromStdString(db.Hint));
    memComments->setEnabled(db.CanModify);
    memHint->setEnabled(db.CanModify);
    memComments->document()->setModified(false);
    memHint->document()->setModified(false);
    btnChangeAuth->setEnabled(db.CanModify && !IsServer());
    chkCompressed->setChecked(db.Compressed);
    // Databases of the server share the list in the program settings. Apply makes the same
    // distinction when it writes the list back.
    if (IsServer() && SettingsContainer)
        FTempSites = SettingsContainer->SitesToIgnoreStatic;
    else
        FTempSites = db.SitesToIgnore;
    const int auth = static_cast<int>(f.AuthType);
    // A type outside 0 to 2 has no text, so the box shows no selection.
    cbAuthenticationType->setCurrentIndex(auth >= 0 && auth < 3 ? auth : -1);
    chkKeepHistory->setChecked(db.KeepHistory);
    upMaxHistory->setValue(db.MaxHistory);
    // The meaning is reversed: the box says "hidden" while the field says "shown". Apply reverses
    // it again.
    ckbViewAsText->setChecked(!db.LastShowEditPass);
    chkPolicyForce->setChecked(db.PolicyForce);
    upMinPassLength->setValue(db.PolicyMinLength);
    rbAtLeastSymbols->setChecked(db.PolicyIncludeAtLeast);
    rbAllSymbolGroups->setChecked(!db.PolicyIncludeAtLeast);
    // Each box tests its own bit, so a stored value of 5 ticks lowercase (1) and numbers (4).
    for (QCheckBox* c : {chkboxLowercase, ChkBoxUppercase, chkBoxNumbers, chkBoxSpecialChr})
        c->setChecked((db.PolicySelectedGroups & c->property("Tag").toInt()) != 0);
    upMinNumberGroups->setValue(db.PolicyMinGroups);
    chkDictionary->setChecked(db.DictionaryCheck);
    // Setting the boxes above sent no clicked signal, so the dependent fields are brought into
    // line here.
    chkKeepHistoryClick();
    chkPolicyForceClick();
    // Any number but 0 means that entries are kept, and the spin box clamps it to 10 to 10000.
    // With 0 the box keeps its starting value of 1000, ready for a user who switches to keeping.
    if (db.RecycleKeepNumber != 0) {
        rbRecycleKeep->setChecked(true);
        seRecycleKeepNumber->setValue(db.RecycleKeepNumber);
    } else {
        rbRecycleDelete->setChecked(true);
    }
    // Called directly because toggled is sent only when a button's state really changes.
    rbRecycleClick();
    grpEntries->setEnabled(db.CanModify && !IsServer());
    // InfoClasses 5 has bits 0 and 2 set, which ticks types 0 and 2.
    for (int i = 0; i < kEntryTypes; ++i) FTypeBoxes[i]->setChecked((db.InfoClasses >> i) & 1u);
    LoadBackupPage();
    CountStatistics();
}

// Recounts the whole tree on each call. It needs FTempSites to be filled, so FillPages calls it
// last.
void TfrmFileProps::CountStatistics() {
    TStatistics s;
    Count(FWorkingFile->Passwords, s);
    lblContains->setText(FormatText(kFilePropsTexts("IDS_0"), {s.Folders, s.Entries, s.Expired}));
    // Once deletion is confirmed the label shows 0, although the database keeps its icons until
    // Apply.
    lblCustomIcons->setText(FDeleteCustomIcons ? QStringLiteral("0") : QString::number(FWorkingFile->IconItems.Count()));
    // Whole kilobytes, rounded down: 5000 bytes are shown as 4 KB.
    lblAttachments->setText(FDeleteAttachments ? QStringLiteral("0")
                                               : FormatText(kFilePropsTexts("IDS_6"), {s.Attachments, qlonglong(s.AttachmentBytes / 1024)}));
    lblIgnored->setText(QString::number(FTempSites.Count()));
}

void TfrmFileProps::ShowIcon() {
    imgIcon->setIcon(MainListIcon(IconImage(FTempImageIndex, FTempImageCustom)));
}

void TfrmFileProps::showEvent(QShowEvent* event) {
    // The size is read from disk each time the dialog is shown. Without a local file the label
    // says "Not available"; otherwise 1536 bytes give 1.5 KB.
    const QFileInfo info(QString::fromStdString(FLocalFile));
    labFileSize->setText(!FLocalFile.empty() && info.exists() ? FormatText(kFilePropsTexts("txtSizeKB"), {info.size() / 1024.0})
                                                              : kFilePropsTexts("IDS_17"));
    if (FWorkingFile)
        labModified->setText(QString::fromStdString(
            FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), FWorkingFile->LastModified)));
    // Repeated here so that a Mode set between Load and showing takes effect.
    ApplyPageVisibility();
    TForm::showEvent(event);
}

void TfrmFileProps::ApplyPageVisibility() {
    // Mode 1 is a reduced view without the Advanced page (index 2) and the Backup page.
    PageControl->setTabVisible(2, Mode != 1);
    // Server databases get no backups from here.
    PageControl->setTabVisible(kBackupPage, Mode != 1 && !IsServer());
    tsBackup->setEnabled(!IsServer());
}

bool TfrmFileProps::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == memComments || watched == memHint) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape in either memo cancels the dialog. Returning true keeps the key from also
        // reaching the memo.
        reject();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

// Finds the fields by class, so a widget added later is covered without being listed here. Must
// run after FillPages, which would enable some of them again.
void TfrmFileProps::SetReadOnly() {
    // The slots for the dependent fields test this flag, so a later call cannot switch them back
    // on.
    FReadOnly = true;
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setReadOnly(true);
    // Memos and line edits are made read-only instead of disabled here, which still lets their
    // text be selected.
    for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>()) e->setReadOnly(true);
    for (QComboBox* c : findChildren<QComboBox*>()) c->setEnabled(false);
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setEnabled(false);
    for (QSpinBox* s : findChildren<QSpinBox*>()) s->setEnabled(false);
    for (QRadioButton* r : findChildren<QRadioButton*>()) r->setEnabled(false);
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b != Button1 && b != Button2) b->setEnabled(false);
    // Undoes the loop above for one button: the ignored sites of a server database belong to the
    // program settings and remain editable.
    btnIgnored->setEnabled(IsServer());
    // This is an action inside the line edit, not a button, so the loops above do not reach it.
    edtUSBFileRightButton->setEnabled(false);
}

void TfrmFileProps::chkKeepHistoryClick() {
    const bool on = chkKeepHistory->isChecked() && !FReadOnly;
    upMaxHistory->setEnabled(on);
    lblMaxHistory->setEnabled(on);
}

void TfrmFileProps::rbRecycleClick() {
    const bool on = rbRecycleKeep->isChecked() && !FReadOnly;
    seRecycleKeepNumber->setEnabled(on);
    lblRecycleKeepNumber->setEnabled(on);
}

// Also runs when chkDictionary is clicked, but neither that box nor ckbViewAsText is in the list:
// both stay usable when no policy is forced.
void TfrmFileProps::chkPolicyForceClick() {
    const bool on = chkPolicyForce->isChecked() && !FReadOnly;
    for (QWidget* w : std::initializer_list<QWidget*>{lblMustInclude, chkboxLowercase, ChkBoxUppercase, chkBoxNumbers,
                                                      chkBoxSpecialChr, rbAllSymbolGroups, rbAtLeastSymbols,
                                                      upMinNumberGroups, lblOfSelected, lblMinLength, upMinPassLength,
                                                      lblCharacters})
        w->setEnabled(on);
}

// Keeps two rules: at least one character class is ticked, and the required number of classes does
// not exceed the ticked ones. The box that was clicked is passed in; calls from the radio buttons
// and the spin box pass null.
void TfrmFileProps::ClassRule(QCheckBox* clicked) {
    if (FLoading) return;
    // Setting the spin box below would enter this method again through valueChanged; the flag
    // makes that call return at once.
    FLoading = true;
    int ticked = 0;
    for (QCheckBox* c : {chkboxLowercase, ChkBoxUppercase, chkBoxNumbers, chkBoxSpecialChr}) ticked += c->isChecked();
    if (ticked == 0) {
        if (!FReadOnly) MessageDlg(kFilePropsTexts("IDS_4"), QMessageBox::Information, QMessageBox::Ok);
        if (clicked) clicked->setChecked(true);
        ticked = 1;
    }
    // With a minimum of 3 and three boxes ticked, clearing one lowers the minimum to 2. Ticking it
    // again does not raise the minimum.
    if (upMinNumberGroups->value() > ticked) upMinNumberGroups->setValue(ticked);
    FLoading = false;
}

void TfrmFileProps::btnEditIconsClick() {
    if (!AskYes(kFilePropsTexts("IDS_5"))) return;
    // Only a request, which Apply carries out. No later step in the dialog takes it back, so
    // Cancel is the way to undo it.
    FDeleteCustomIcons = true;
    lblCustomIcons->setText(QStringLiteral("0"));
}

void TfrmFileProps::btnEditAttachmentsClick() {
    if (!AskYes(kFilePropsTexts("IDS_3"))) return;
    FDeleteAttachments = true;
    lblAttachments->setText(QStringLiteral("0"));
}

void TfrmFileProps::btnClearHistoryClick() {
    // No label shows the history, so the flag is the only trace until Apply clears it.
    if (AskYes(kFilePropsTexts("IDS_2"))) FDeleteHistory = true;
}

void TfrmFileProps::btnEmptyRecycleBinClick() {
    // The question is shared with the main window's texts and states how many objects would be
    // lost.
    const QString text = FormatText(Tr("TfrmPassMain", "IDS_926"), {FWorkingFile->TrashCan.Count()});
    if (AskYes(text, QMessageBox::Warning)) FDeleteRecycleBin = true;
}

void TfrmFileProps::btnIgnoredClick() {
    // The editor is supplied through a hook; without one the button does nothing. It works on
    // FTempSites, so the real list is untouched until Apply.
    auto& edit = DatabaseDialogHooks().EditStringList;
    if (!edit) return;
    if (edit(FTempSites, kFilePropsTexts("IDS_7"), kFilePropsTexts("IDS_8") + u'\n' + kFilePropsTexts("IDS_9")))
        lblIgnored->setText(QString::number(FTempSites.Count()));
}

void TfrmFileProps::btnRebuildIconsClick() {
    auto& refresh = DatabaseDialogHooks().RefreshSiteIcons;
    if (!refresh) return;
    // Blocks input while the icons are fetched. Enabling the form again leaves fields that were
    // disabled individually as they were.
    setEnabled(false);
    // Works on the open database directly, so Cancel does not undo the new icons.
    refresh(*FWorkingFile);
    setEnabled(true);
    lblCustomIcons->setText(FDeleteCustomIcons ? QStringLiteral("0") : QString::number(FWorkingFile->IconItems.Count()));
}

void TfrmFileProps::imgIconClick() {
    auto& select = DatabaseDialogHooks().SelectIcon;
    if (IsServer() || FReadOnly || !select) return;
    // Without a chosen icon the selection starts at built-in icon 4; a negative index would be no
    // valid starting point.
    int index = FTempImageIndex < 0 ? 4 : FTempImageIndex;
    bool custom = FTempImageIndex < 0 ? false : FTempImageCustom;
    bool listsChanged = false;
    const bool chosen = select(index, custom, listsChanged);
    // The user may have edited the icon lists and then cancelled the choice, so this notice comes
    // before the test of chosen.
    if (listsChanged && DatabaseDialogHooks().IconListsChanged) DatabaseDialogHooks().IconListsChanged();
    if (!chosen) return;
    FTempImageIndex = index;
    FTempImageCustom = custom;
    ShowIcon();
}

void TfrmFileProps::btnChangeAuthClick() {
    // The minimum age applies to the master password, so databases opened by a key file alone skip
    // the check. EAbort means that the policy refuses the change.
    if (FCurFile.AuthType == atPasswordOnly || FCurFile.AuthType == atPasswordAndExtKey) {
        try {
            FeaturePolicyCheck(pfMasterPasswordMinAge, {&FWorkingFile->MPHistoryItems});
        } catch (const EAbort&) {
            return;
        }
    }
    // The scratch database carries the comments, hint and password history through the wizard. It
    // is kept after a success, so a second run continues from the first.
    const bool created = FTempWorkingFile != nullptr;
    if (!created) {
        FTempWorkingFile = std::make_unique<TPassFile>();
        // Apply later replaces the open database's history with this copy, so it must start from
        // all existing items.
        FTempWorkingFile->MPHistoryItems.Assign(FWorkingFile->MPHistoryItems);
    }
    // The wizard gets the texts as they stand in the memos, including edits that are not yet
    // applied.
    FTempWorkingFile->Comments = memComments->toPlainText().toStdString();
    FTempWorkingFile->Hint = memHint->toPlainText().toStdString();
    // The wizard proves the key in force: the first one, or the one an earlier run chose.
    TCurFile current = FTempWorkingFileCreated ? FTempCurFile : FCurFile;
    std::string newDatabase;
    if (ShowChangeAuthentication(*FTempWorkingFile, current, newDatabase, FWorkingFile)) {
        // FCurFile keeps the old record; the new key waits in FTempCurFile until Apply.
        FTempCurFile = current;
        FNewDatabase = newDatabase;
        memComments->setPlainText(QString::fromStdString(FTempWorkingFile->Comments));
        memHint->setPlainText(QString::fromStdString(FTempWorkingFile->Hint));
        FTempWorkingFileCreated = true;
        const int auth = static_cast<int>(FTempCurFile.AuthType);
        cbAuthenticationType->setCurrentIndex(auth >= 0 && auth < 3 ? auth : -1);
    } else if (!FTempWorkingFileCreated) {
        // Cancelled before any success: the scratch copy is dropped, and the next attempt begins
        // with a fresh history.
        FTempWorkingFile.reset();
    }
    // This local record held a copy of the key on either path.
    ClearKey(current.Key);
}

// Writes the dialog's state to the database and its record. With withPages false, as after Cancel,
// only a completed change of authentication is taken over. The result is false only when
// CommitAuthenticationChange reports failure.
bool TfrmFileProps::Apply(TPassFile& db, TCurFile& file, bool withPages) {
    if (FReadOnly) {
        // Only the program-wide ignored sites of a server database can change here.
        if (withPages && IsServer() && SettingsContainer) SettingsContainer->SitesToIgnoreStatic = FTempSites;
        return true;
    }
    if (withPages) {
        db.Comments = memComments->toPlainText().toStdString();
        db.Hint = memHint->toPlainText().toStdString();
        db.KeepHistory = chkKeepHistory->isChecked();
        db.MaxHistory = upMaxHistory->value();
        db.PolicyForce = chkPolicyForce->isChecked();
        db.PolicyMinLength = upMinPassLength->value();
        db.PolicyIncludeAtLeast = rbAtLeastSymbols->isChecked();
        // The reverse of FillPages: the tags of the ticked boxes are combined, so uppercase and
        // special give 2 | 8 = 10.
        int groups = 0;
        for (QCheckBox* c : {chkboxLowercase, ChkBoxUppercase, chkBoxNumbers, chkBoxSpecialChr})
            if (c->isChecked()) groups |= c->property("Tag").toInt();
        db.PolicySelectedGroups = groups;
        db.PolicyMinGroups = upMinNumberGroups->value();
        db.DictionaryCheck = chkDictionary->isChecked();
        db.LastShowEditPass = !ckbViewAsText->isChecked();
        if (FDeleteHistory) db.ClearHistory();
        if (FDeleteAttachments) db.ClearAttachments();
        if (FDeleteCustomIcons) db.ClearIcons();
        if (FDeleteRecycleBin) {
            while (db.TrashCan.Count() > 0) {
                // The entry leaves the index while it still exists; after Delete its address would
                // no longer be valid. Taking item 0 each time empties the list without skipping
                // any.
                db.DeleteFromIndex(&db.TrashCan[0]);
                db.TrashCan.Delete(0);
            }
        }
        if (IsServer() && SettingsContainer)
            SettingsContainer->SitesToIgnoreStatic = FTempSites;
        else
            db.SitesToIgnore = FTempSites;
        db.Compressed = chkCompressed->isChecked();
        // (1 << 11) - 1 is 2047, the mask of the types shown here. Higher bits are kept, so types
        // this dialog does not show are not lost.
        uint32_t classes = db.InfoClasses & ~((1u << kEntryTypes) - 1);
        for (int i = 0; i < kEntryTypes; ++i)
            if (FTypeBoxes[i]->isChecked()) classes |= 1u << i;
        db.InfoClasses = classes;
        // A custom icon chosen here does not survive the deletion of the custom icons.
        if (!(FDeleteCustomIcons && FTempImageCustom)) {
            db.ImageIndex = FTempImageIndex;
            db.ImageCustom = FTempImageCustom;
        }
    }
    bool result = true;
    if (FTempWorkingFileCreated) {
        // Must be taken before the fields below are overwritten, as the commit is given the former
        // key and parameters too.
        const TCurFile oldFile = file;
        // The key and the salt go into the file record only; the type, cipher and derivation
        // settings are set in both the record and the database and must agree.
        file.Key = FTempCurFile.Key;
        file.AuthType = FTempCurFile.AuthType;
        file.EncType = FTempCurFile.EncType;
        file.KDFType = FTempCurFile.KDFType;
        file.KDFIterations = FTempCurFile.KDFIterations;
        file.KDFSalt = FTempCurFile.KDFSalt;
        db.AuthType = FTempCurFile.AuthType;
        db.EncType = FTempCurFile.EncType;
        db.KDFType = FTempCurFile.KDFType;
        db.KDFIterations = FTempCurFile.KDFIterations;
        // The new master password joins the open database's history, so the policy's checks see it.
        TMPHistoryItems oldHistory;
        // The former history is handed to the commit together with the old record.
        oldHistory.Assign(db.MPHistoryItems);
        db.MPHistoryItems.Assign(FTempWorkingFile->MPHistoryItems);
        auto& save = DatabaseDialogHooks().SaveDatabase;
        // The commit receives saving as a callback. Without a save hook the callback reports
        // success.
        result = CommitAuthenticationChange(
            db, file, oldFile, FNewDatabase, [&] { return !save || save(file, db); }, &oldHistory);
    }
    // The remaining pages are stored even when the key change failed; the result speaks of the key
    // alone.
    if (withPages) {
        StoreBackupPage(db);
        db.RecycleKeepNumber = rbRecycleDelete->isChecked() ? 0 : seRecycleKeepNumber->value();
    }
    return result;
}

// ---- the Backup page

void TfrmFileProps::LoadBackupPage() {
    // Fills the page from the stored settings. The server is found by its address, so a server
    // that was since removed or changed leaves the list without a selection.
    const TPassFile& db = *FWorkingFile;
    chkCreateAuto->setChecked(db.BackupInterval > 0);
    // An interval of 0 means no automatic backup, and the spin box then keeps its starting value
    // of 7 days.
    if (db.BackupInterval > 0) seInterval->setValue(db.BackupInterval);
    edtUSBFile->setText(QString::fromStdString(db.BackupPath));
    const TServerItem* chosen = nullptr;
    if (SettingsContainer && !db.BackupDisplayName.empty()) {
        // CombineURL("") is the form that StoreBackupPage writes, so both sides of the comparison
        // are built alike; letter case is ignored.
        const QString wanted = QString::fromStdString(db.BackupDisplayName);
        TServerItems& servers = SettingsContainer->Servers;
        for (int i = 0; i < servers.Count() && !chosen; ++i)
            if (TakesBackups(*servers[i]) &&
                QString::fromStdString(servers[i]->CombineURL("")).compare(wanted, Qt::CaseInsensitive) == 0)
                chosen = servers[i];
    }
    FillServers(chosen);
    if (db.BackupLocation == flInternet) {
        rbFTP->setChecked(true);
        rbLocal->setChecked(false);
    } else if (db.BackupLocation == flLocal && !db.BackupPath.empty()) {
        rbFTP->setChecked(false);
        rbLocal->setChecked(true);
    } else {
        // Covers flUSB, which stands for both targets: each box follows its own field. When both
        // fields are empty, both boxes are clear.
        rbFTP->setChecked(!db.BackupDisplayName.empty());
        rbLocal->setChecked(!db.BackupPath.empty());
    }
    chkCreateAutoClick();
    rbBackupClick();
}

void TfrmFileProps::FillServers(const TServerItem* select) {
    cbServers->clear();
    if (!SettingsContainer) return;
    TServerItems& servers = SettingsContainer->Servers;
    int widest = 0, selected = -1;
    const QFontMetrics metrics(cbServers->font());
    for (int i = 0; i < servers.Count(); ++i) {
        if (!TakesBackups(*servers[i])) continue;
        const QString name = QString::fromStdString(servers[i]->GetDisplayName());
        // Servers that cannot take backups are skipped, so row and server numbers differ. If
        // server 0 is skipped, row 0 carries the number 1.
        cbServers->addItem(name, i);
        widest = std::max(widest, metrics.horizontalAdvance(name));
        if (servers[i] == select) selected = cbServers->count() - 1;
    }
    // A combo box selects its first row by itself as it is filled. Setting -1 removes that, so no
    // server looks chosen when none was found.
    cbServers->setCurrentIndex(selected);
    // The open list is as wide as its longest address.
    cbServers->view()->setMinimumWidth(widest + 32);
}

const TServerItem* TfrmFileProps::SelectedServer() const {
    if (!SettingsContainer || cbServers->currentIndex() < 0) return nullptr;
    const int i = cbServers->currentData().toInt();
    // The stored number is checked against the present list, which may have become shorter since
    // the box was filled.
    return i >= 0 && i < SettingsContainer->Servers.Count() ? SettingsContainer->Servers[i] : nullptr;
}

// A target whose box is clear keeps its stored value while the other is ticked; only when both are
// clear are the two values erased.
void TfrmFileProps::StoreBackupPage(TPassFile& db) {
    if (rbLocal->isChecked()) db.BackupPath = edtUSBFile->text().toStdString();
    if (rbFTP->isChecked())
        if (const TServerItem* server = SelectedServer()) db.BackupDisplayName = server->CombineURL("");
    if (rbFTP->isChecked() && rbLocal->isChecked()) {
        // flUSB serves as the mark for both targets at once; LoadBackupPage relies on this when it
        // ticks the boxes.
        db.BackupLocation = flUSB;
    } else if (rbLocal->isChecked()) {
        db.BackupLocation = flLocal;
    } else if (rbFTP->isChecked()) {
        db.BackupLocation = flInternet;
    } else {
        db.BackupLocation = flLocal;
        db.BackupPath.clear();
        db.BackupDisplayName.clear();
    }
    // The box and the interval share one field, in which 0 means off.
    db.BackupInterval = chkCreateAuto->isChecked() ? seInterval->value() : 0;
}

void TfrmFileProps::rbBackupClick() {
    const bool server = rbFTP->isChecked() && !FReadOnly;
    cbServers->setEnabled(server);
    btnManageServers->setEnabled(server);
    edtUSBFile->setEnabled(rbLocal->isChecked() && !FReadOnly);
    // The targets' state decides whether a backup can be created, so the button is refreshed with
    // them.
    UpdateBackupActions();
}

void TfrmFileProps::chkCreateAutoClick() {
    const bool on = chkCreateAuto->isChecked() && !FReadOnly;
    seInterval->setEnabled(on);
    lblInterval->setEnabled(on);
}

void TfrmFileProps::UpdateBackupActions() {
    // A ticked target counts only when it is complete, with a server selected or a folder entered.
    // One complete target is enough.
    const bool server = rbFTP->isChecked() && SelectedServer();
    const bool folder = rbLocal->isChecked() && !edtUSBFile->text().isEmpty();
    btnCreate->setEnabled(!FReadOnly && (server || folder));
}

void TfrmFileProps::btnManageServersClick() {
    // The server manager takes the pointer by reference: the current server goes in, and the one
    // to select afterwards comes out.
    TServerItem* server = const_cast<TServerItem*>(SelectedServer());
    if (!ManageInternetServers(server)) return;
    // The manager may have changed the list, and the numbers stored in the rows would then be
    // stale, so the box is filled anew.
    FillServers(server);
    UpdateBackupActions();
}

void TfrmFileProps::edtUSBFileRightButtonClick() {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("BrowseFolderDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    const QFileInfo current(edtUSBFile->text());
    // Starts in the folder already entered, or in the home folder when that text names no existing
    // folder.
    dialog.setDirectory(current.isDir() ? current.absoluteFilePath() : QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    edtUSBFile->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

void TfrmFileProps::btnCreateClick() {
    try {
        // EAbort from the policy check means that saving is not permitted; the method then ends
        // before anything is stored.
        PolicyCheck(drSave, false);
    } catch (const EAbort&) {
        return;
    }
    // The settings stay in the database, even when the dialog is then cancelled.
    StoreBackupPage(*FWorkingFile);
    std::string result;
    // Goes in as the database's name; after a success the message shows it as the name of the
    // backup.
    std::string fileName = FCurFile.DisplayFileName;
    const bool created = CreateDatabaseBackup(*FWorkingFile, result, fileName, false);
    // Called whether or not the backup succeeded, because the settings were stored in the open
    // database in either case.
    if (auto& changed = DatabaseDialogHooks().DatabaseChanged) changed();
    if (created) {
        MessageDlg(FormatText(kFilePropsTexts("IDS_11"), {QString::fromStdString(fileName)}), QMessageBox::Information,
                   QMessageBox::Ok);
    } else {
        QString text = QString::fromStdString(result);
        // The report uses CR LF line ends; they become plain line feeds, and blank lines at the
        // ends are removed.
        text = text.replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
        MessageDlg(kFilePropsTexts("IDS_10") + u'\n' + text, QMessageBox::Warning, QMessageBox::Ok);
    }
}

bool ShowDatabaseProperties(TPassFile& database, TCurFile& file, int page) {
    TModalDialogScope modal;
    try {
        TfrmFileProps frm(DialogParent());
        frm.Load(database, file, page);
        const bool confirmed = frm.exec() == QDialog::Accepted;
        // After Cancel the result can still be true: a completed change of authentication counts,
        // and Apply then runs without the pages.
        const bool result = confirmed || frm.AuthenticationChanged();
        // A key that could not be put in place was reported; the pages' changes stay.
        if (result && !frm.Apply(database, file, confirmed)) nvWarning(lcGui) << "new key of the database not put in place";
        return result;
    } catch (const EAbort&) {
        // An abort ends the dialog silently, while other exceptions are shown to the user. Both
        // count as no change for the caller.
        return false;
    } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }
}

}  // namespace nv
