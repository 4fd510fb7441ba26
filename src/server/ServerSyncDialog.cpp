/*
 * Lets the user send the changes recorded in an offline copy's journal to the server.
 * ShowServerSync drives the form in a fixed order: Load reads the local copy and builds the
 * TServerSync, Analyse turns the journal into FRows, and Post hands those rows to it. FRows is the
 * shared state: Fill draws the list from it and TakeTicks writes the check boxes back. A silent
 * run posts before any dialog appears and opens the form only if a second analysis still finds
 * rows.
 */
#include "server/ServerSyncDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "database/format/OfflineJournal.h"
#include "database/model/PassFile.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WaitScreen.h"

namespace nv {

namespace {

const TFormTexts kServerSyncTexts(
    "TfrmServerSync",
    {
        {"Caption", "Synchronize Offline Database with Norvane Enterprise Server"},
        {"lblTitle", "Post offline modifications to Norvane Enterprise Server"},
        {"lblDescription",
         "In offline mode, you have changed the local copy of the database. If you want to save the changes to the "
         "server, carefully review the suggested actions, and then click \"Post\"."},
        {"btnPost", "Post"},
        {"btnClose", "Close"},
        {"btnRefresh", "Refresh"},
        {"colDescription", "Description"},
        {"colLocalTime", "Local Time"},
        {"colAction", "Action"},
        {"colServerTime", "Server Time"},
        {"colType", "Type"},
        {"colUserName", "User name"},
        {"colURL", "URL"},
        {"colStatus", "Status"},
        {"IDS_1", "Add"},
        {"IDS_2", "Update"},
        {"IDS_3", "Delete"},
        {"IDS_4", "Folder"},
        {"IDS_5", "Posted"},
        {"IDS_6", "Failed"},
        {"IDS_7", "Pending"},
        {"IDS_8", "Synchronization with offline database"},
    });

// The order must match kColumns in RetranslateUi, since the headers are set by position; colCount
// stays last because it gives the number of columns.
enum { colDescription, colLocalTime, colAction, colServerTime, colType, colUserName, colURL, colStatus, colCount };
// Held by the first column of each item: the index of its row in FRows, which TakeTicks uses to
// find the row again.
constexpr int kRowRole = Qt::UserRole;

// Values up to 1 count as no time and give an empty cell, so a zero time is not shown as a date.
QString TimeText(TDateTime t) {
    return t > 1 ? QString::fromStdString(FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), t)) : QString();
}

}  // namespace

TfrmServerSync::TfrmServerSync(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmServerSync"));
    lblTitle = NewNamed<QLabel>(this, "lblTitle");
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblDescription = NewNamed<QLabel>(this, "lblDescription");
    lblDescription->setWordWrap(true);
    ListView1 = NewNamed<QTreeWidget>(this, "ListView1");
    ListView1->setColumnCount(colCount);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setMinimumSize(720, 220);
    btnPost = NewNamed<QPushButton>(this, "btnPost");
    btnClose = NewNamed<QPushButton>(this, "btnClose");
    btnRefresh = NewNamed<QPushButton>(this, "btnRefresh");
    btnPost->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRefresh);
    buttons->addStretch(1);
    buttons->addWidget(btnPost);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblDescription);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    connect(btnPost, &QPushButton::clicked, this, &TfrmServerSync::btnPostClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnRefresh, &QPushButton::clicked, this, &TfrmServerSync::btnRefreshClick);
    RetranslateUi();
}

// Defined here, where TPassFile is a complete type; the header only forward-declares it, and the
// unique_ptr member needs the full type to delete it.
TfrmServerSync::~TfrmServerSync() = default;

void TfrmServerSync::RetranslateUi() {
    ApplyFormTexts(this, kServerSyncTexts);
    setWindowTitle(kServerSyncTexts("Caption"));
    static const char* const kColumns[] = {"colDescription", "colLocalTime", "colAction", "colServerTime",
                                           "colType",        "colUserName",  "colURL",    "colStatus"};
    QStringList headers;
    for (const char* c : kColumns) headers << kServerSyncTexts(c);
    ListView1->setHeaderLabels(headers);
    // The constructor gets here before Load, when FSync is still null. Later calls bring the
    // reason into the new language, as Load set it in the old one.
    if (FSync) FSync->DeleteReason = kServerSyncTexts("IDS_8").toStdString();
    Fill();
}

// The server file, journal and requests are kept as plain pointers, so they must outlive the form;
// fileInfo is copied and the local copy is owned. If reading the copy throws on a first Load,
// FSync stays null and Analyse lists nothing.
void TfrmServerSync::Load(TPassFile& serverFile, const TCurFile& fileInfo, TOfflineRecorder& offlineFile,
                          IServerSyncRequests& requests, bool silent) {
    FServerFile = &serverFile;
    FFileInfo = fileInfo;
    FOfflineFile = &offlineFile;
    FRequests = &requests;
    FSilent = silent;
    FLocalFile = ReadOfflineCopyForSync(FFileInfo);
    FSync = std::make_unique<TServerSync>(*FServerFile, *FLocalFile, *FOfflineFile, FFileInfo);
    FSync->DeleteReason = kServerSyncTexts("IDS_8").toStdString();
}

bool TfrmServerSync::Analyse() {
    FRows = FSync ? FSync->Analyse() : std::vector<TServerSyncRow>{};
    Fill();
    return !FRows.empty();
}

// Rebuilds the whole list from FRows. The check boxes are set from Checked, so ticks the user made
// must go through TakeTicks first to survive.
void TfrmServerSync::Fill() {
    ListView1->clear();
    for (size_t i = 0; i < FRows.size(); ++i) {
        const TServerSyncRow& r = FRows[i];
        auto* item = new QTreeWidgetItem(ListView1);
        item->setData(colDescription, kRowRole, static_cast<int>(i));
        item->setText(colDescription, QString::fromStdString(r.Description));
        item->setText(colLocalTime, TimeText(r.LocalTime));
        item->setText(colAction, kServerSyncTexts(r.Action == oaCreate ? "IDS_1" : r.Action == oaUpdate ? "IDS_2" : "IDS_3"));
        item->setText(colServerTime, r.HasServerTime ? TimeText(r.ServerTime) : QStringLiteral("-"));
        item->setText(colType, r.IsFolder ? kServerSyncTexts("IDS_4") : QString::fromStdString(EntryTypeName(r.InfoClass)));
        item->setText(colUserName, QString::fromStdString(r.UserName));
        item->setText(colURL, QString::fromStdString(r.URL));
        item->setText(colStatus, kServerSyncTexts(r.Status == oiPosted ? "IDS_5" : r.Status == oiFailed ? "IDS_6" : "IDS_7"));
        // Only pending rows get a check box; posted and failed ones cannot be chosen again until a
        // new analysis.
        if (r.Status == oiPending) item->setCheckState(colDescription, r.Checked ? Qt::Checked : Qt::Unchecked);
        // An icon index of 0 or more is moved up by 3 in the image list, so 0 takes image 3; a
        // negative one falls back to the folder or entry image.
        const int image = r.ImageIndex >= 0 ? r.ImageIndex + 3 : r.IsFolder ? kFolderImage : kEntryImage;
        if (dmStorage && dmStorage->SVGMainList_N) item->setIcon(colDescription, dmStorage->SVGMainList_N->Icon(image));
    }
    for (int c = 0; c < colCount; ++c) ListView1->resizeColumnToContents(c);
}

void TfrmServerSync::TakeTicks() {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        const int row = item->data(colDescription, kRowRole).toInt();
        // An index outside FRows is ignored. A row that is not pending ends up unticked, whatever
        // its item says.
        if (row >= 0 && row < static_cast<int>(FRows.size()))
            FRows[row].Checked = FRows[row].Status == oiPending && item->checkState(colDescription) == Qt::Checked;
    }
}

void TfrmServerSync::Post() {
    // Set before the early return and the posting, so the result is 1 even if some rows fail.
    FResult = 1;
    if (!FSync || !FRequests) return;
    if (!FSilent) ShowWaitScreen();
    setEnabled(false);
    // Enables the form and hides the wait screen on leaving the scope, also when posting throws;
    // otherwise the form would stay locked.
    struct TRestore {
        TfrmServerSync* Form;
        bool Silent;
        ~TRestore() {
            Form->setEnabled(true);
            if (!Silent) HideWaitScreen();
        }
    } restore{this, FSilent};
    // The rows that failed stay in the list.
    if (!FSync->Post(FRows, *FRequests)) nvWarning(lcGui) << "not every offline change was posted to the server";
    // Draws the same rows again without a new analysis, so the user sees the status each one has
    // after posting.
    Fill();
}

void TfrmServerSync::btnPostClick() {
    TakeTicks();
    Post();
}

// Replaces FRows, so ticks not yet posted and shown statuses give way to those of the new
// analysis.
void TfrmServerSync::btnRefreshClick() {
    Analyse();
}

int ShowServerSync(TPassFile& serverFile, const TCurFile& fileInfo, TOfflineRecorder& offlineFile,
                   IServerSyncRequests& requests, bool silent) {
    // An empty journal needs no work, so the offline copy is not even read.
    if (offlineFile.OfflineItems.Count() == 0) return 1;
    TModalDialogScope modal;
    TfrmServerSync form(DialogParent());
    try {
        form.Load(serverFile, fileInfo, offlineFile, requests, silent);
    } catch (const EAbort&) {
        // An abort ends quietly with 0; other errors also give 0, but show their text unless the
        // run is silent.
        return 0;
    } catch (const std::exception& e) {
        if (!silent) MessageDlg(QString::fromUtf8(e.what()), QMessageBox::Warning, QMessageBox::Ok, ApplicationTitle());
        return 0;
    }
    if (!form.Analyse()) return 1;
    if (silent) {
        // Posts the rows as Analyse ticked them, without TakeTicks, as no user has seen the list.
        // The second analysis decides whether the dialog is needed; if it opens, the result is
        // already 1.
        form.Post();
        if (!form.Analyse()) return 1;
    }
    form.exec();
    return form.Result();
}

}  // namespace nv
