// The enterprise server's databases in the main window: the list below the
// folder tree, opening from it, and the server's lists for the Database Manager.
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"
#include "locations/DatabaseManager.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ServerFileList.h"
#include "server/ServerSession.h"
#include "server/core/ServerDatabases.h"

namespace nv {

namespace {

// Shows the names of the server's databases in the window and opens the one picked. Names travel
// one way: arrived server data goes to the Database Manager's form, and FillServerFiles copies
// that form's top-level captions into the model behind lvServerFile. CreateServerListCommands must
// run first, since it makes the model and the actions the other methods use without a null test.
// Filling and opening both give up while ServerListBusy() holds, and each holds a TServerListGuard
// for its own run.
const TFormTexts kServerFileListTexts("TfrmPassMain", {
    {"acOpenServerFile", "Open file"},
    {"acOpenServerFile.Hint", "Open Database"},
    {"txtOpenServerFileHint", "Opens the selected database on Server"},
    {"acServerRefresh", "Refresh"},
});

// ServerSession() may be null, so callers get a reference that falls back to the program's
// session.
TServerSession& ListSession() {
    return ServerSession() ? *ServerSession() : ProgramServerSession();
}

}  // namespace

TServerFileList::TServerFileList(IServerFileListHost& host, const TSession& session, QWidget* window, QTreeView* list)
    : FHost(host), FSession(session), FWindow(window), lvServerFile(list) {}

TPassFile* TServerFileList::WorkingFile() const {
    return FSession.WorkingFile();
}

const TCurFile& TServerFileList::CurrentFile() const {
    return FSession.CurrentFile();
}

TServerFileList::~TServerFileList() = default;

void TServerFileList::OpenFileObject(TCurFile fileObject) {
    FHost.OpenFileObject(std::move(fileObject));
}

// Emptying the model also drops the view's current index, so acOpenServerFileExecute finds no
// valid row until the next fill and a new selection.
void TServerFileList::ClearServerFiles() {
    FServerFileModel->clear();
    FHost.ServerFilesFilled();
}

void TServerFileList::CreateServerListCommands() {
    // The view is the model's parent and deletes it, so the destructor has nothing to free.
    FServerFileModel = new QStandardItemModel(lvServerFile);
    lvServerFile->setModel(FServerFileModel);
    lvServerFile->setHeaderHidden(true);
    lvServerFile->setRootIsDecorated(false);
    lvServerFile->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvServerFile->setSelectionMode(QAbstractItemView::SingleSelection);
    lvServerFile->setMouseTracking(true);  // hot-tracked rows
    QObject::connect(lvServerFile, &QAbstractItemView::clicked, lvServerFile, [this] { acOpenServerFileExecute(); });

    // NewAction sets the member through its reference parameter; the icons and the menu below need
    // both actions to exist already.
    FHost.NewAction(acOpenServerFile, "acOpenServerFile", [this] { acOpenServerFileExecute(); });
    FHost.NewAction(acServerRefresh, "acServerRefresh", [this] { acServerRefreshExecute(); });
    acOpenServerFile->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    acServerRefresh->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));

    pmServerFile = new QMenu(FWindow);
    pmServerFile->setObjectName(QStringLiteral("pmServerFile"));
    pmServerFile->addActions({acOpenServerFile, acServerRefresh});
    lvServerFile->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(lvServerFile, &QWidget::customContextMenuRequested, lvServerFile,
            [this](const QPoint& pos) { pmServerFile->popup(lvServerFile->viewport()->mapToGlobal(pos)); });

    // The Database Manager's list leads; this window may go before the form does.
    QPointer<QTreeView> list(lvServerFile);
    // The hook is kept outside this object, so it tests the view's QPointer before it touches
    // this; once the view is destroyed the call does nothing.
    DatabaseManagerHooks().FillServerFiles = [this, list] {
        if (list) FillServerFiles();
    };
}

void TServerFileList::RetranslateServerListCommands() {
    ApplyFormTexts(FWindow, kServerFileListTexts);
    acOpenServerFile->setStatusTip(kServerFileListTexts("txtOpenServerFileHint"));
}

// The session's record of the database counts only when it points to the very file that is open.
// If the record still holds file A while B is the working file, the result is empty, not A's name.
std::string TServerFileList::OpenServerName() const {
    TServerSession* session = ServerSession();
    if (!WorkingFile() || CurrentFile().Location != flPWDServer || !session) return {};
    const TServerDatabase& db = session->Requests().Database();
    return db.File == WorkingFile() ? db.Name : std::string();
}
void TServerFileList::FillServerFiles() {
    if (ServerListBusy()) return;
    TServerListGuard guard;
    // No path between here and the switch back on returns early; an early return added in between
    // would leave the view frozen.
    lvServerFile->setUpdatesEnabled(false);
    FServerFileModel->clear();
    const std::string open = OpenServerName();
    const QTreeWidget* list = DatabaseManagerForm().ListOf(pgServer);
    QModelIndex selected;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString caption = list->topLevelItem(i)->text(0);
        auto* row = new QStandardItem(MainListIcon(kManagerDatabaseImage), caption);
        FServerFileModel->appendRow(row);
        // The index stays valid through the loop because later rows are only appended behind it.
        // If two captions match, the last one is selected.
        if (!open.empty() && SameText(caption.toStdString(), open)) selected = row->index();
    }
    // Setting the current index emits no clicked signal, so marking the open database does not
    // open it again.
    if (selected.isValid()) lvServerFile->setCurrentIndex(selected);
    lvServerFile->setUpdatesEnabled(true);
    FHost.ServerFilesFilled();
}
void TServerFileList::acOpenServerFileExecute() {
    if (ServerListBusy()) return;
    const QModelIndex row = lvServerFile->currentIndex();
    if (!row.isValid()) return;
    // The name is copied out because a plain QModelIndex does not survive a refill of the model.
    const std::string name = row.data().toString().toStdString();
    FWindow->setUpdatesEnabled(false);
    // Turns painting back on at each return and after an exception. Declared before the guard, it
    // is destroyed after it, so the guard is already released when the window may paint again.
    struct TUpdatesAtEnd {
        QWidget* W;
        ~TUpdatesAtEnd() { W->setUpdatesEnabled(true); }
    } updates{FWindow};
    TServerListGuard guard;
    if (SameText(name, OpenServerName())) return;
    try {
        TCurFile file;
        // The record goes on to the window only when the manager reports success; on false the
        // open database stays untouched.
        if (DatabaseManagerForm().OpenServerFile(name, file)) OpenFileObject(file);
    } catch (const std::exception&) {
        // The handler is called from Qt's signal delivery, which exceptions must not cross, so a
        // failed opening ends here in the log.
        LogCurrentException(lcGui, "server database not opened from the list");
    }
}
void TServerFileList::acServerRefreshExecute() {
    DatabaseManagerForm().RefreshServerFiles();
}
// Only the manager's list is rebuilt here; lvServerFile changes when FillServerFiles runs.
void TServerFileList::ServerFilesArrived() {
    std::vector<TServerDatabaseInfo> rows;
    for (const TNVServerFile& f : ListSession().Requests().ServerData().ServerFiles)
        rows.push_back({f.Name, f.RightsString, f.Comments});
    DatabaseManagerForm().BuildNVServerFiles(rows);
}
void TServerFileList::AllowedFilesArrived() {
    DatabaseManagerForm().BuildPasswordsTree(ListSession().Requests().AllowedFiles());
}
// Silent while the session reconnects on its own. Otherwise the text is captured by value, since
// the caller's string may be gone when the timer fires, and with FWindow as context the message is
// dropped if the window is destroyed first.
void TServerFileList::AllowedFilesRefused(const std::string& text) {
    if (ListSession().Databases().AutoReconnecting()) return;
    // Not inside the handling of the server's answer.
    QTimer::singleShot(0, FWindow, [text] { MessageDlg(TranslatedServerText(text), QMessageBox::Warning); });
}

}  // namespace nv
