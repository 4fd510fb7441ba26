/*
 * Refreshes the icons of a database's password entries: the tree is flattened into a work list, a
 * worker thread goes through it, and progress and icon changes are handed back to the main thread.
 * The worker downloads by itself but reaches the database only inside blocking steps on the
 * window's thread, so that thread has to run an event loop until the worker ends. Cancel only sets
 * a flag, which the next progress step turns into an interruption.
 */
#include "locations/UpdateIconsThread.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/WebAddress.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kUpdateIconsThreadTexts("TfrmUpdateIcons", {
                                               {"IDS_9", "Updating web icons. Please wait..."},
                                               {"IDS_12", "Successfully updated: %d icons; failed: %d icons"},
                                               {"btnCancel", "Cancel"},
                                           });

void Walk(const TInfo2Items& items, bool modifiable, std::vector<TIconWorkItem>& out) {
    for (int i = 0; i < items.Count(); ++i) {
        const TInfo2Item& item = items[i];
        // A folder adds no item of its own; its contents take its place. Entries that do not
        // qualify are still listed, so the progress count includes them.
        if (item.IsGroup()) {
            Walk(item.SubItems, modifiable, out);
            continue;
        }
        TIconWorkItem w;
        w.FingerPrint = item.FingerPrint();
        const std::string url = Trim(item.GetURL());
        w.Qualifies = item.InfoClass() == icPassword && !url.empty() && IsBrowsableURL(url);
        if (w.Qualifies) {
            w.URL = url;
            // In a database that cannot be modified the qualifying entries are marked here, and
            // the worker counts them as failed without downloading anything.
            w.Failing = !modifiable;
        }
        out.push_back(std::move(w));
    }
}

}  // namespace

TfrmUpdateIcons::TfrmUpdateIcons(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmUpdateIcons"));
    Label1 = NewNamed<QLabel>(this, "Label1");
    Label1->setWordWrap(true);
    ProgressBar1 = NewNamed<QProgressBar>(this, "ProgressBar1");
    btnCancel = NewNamed<QPushButton>(this, "btnCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(btnCancel, 0, Qt::AlignRight);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        FAbort = true;
        btnCancel->setEnabled(false);
    });
    FitToContents(QSize(380, 110), true);
    RetranslateUi();
}

void TfrmUpdateIcons::RetranslateUi() {
    ApplyFormTexts(this, kUpdateIconsThreadTexts);
    setWindowTitle(kUpdateIconsThreadTexts("IDS_9"));
    Label1->setText(kUpdateIconsThreadTexts("IDS_9"));
}

void TfrmUpdateIcons::reject() {
    // Goes through the button so that both ways of cancelling share one path. Once the button is
    // disabled a click does nothing, and the window stays until RefreshSiteIcons deletes it.
    btnCancel->click();
}

std::vector<TIconWorkItem> BuildIconWorkList(const TPassFile& database) {
    std::vector<TIconWorkItem> out;
    Walk(database.Passwords, database.CanModify, out);
    return out;
}

TUpdateIconsThread::TUpdateIconsThread(QObject* receiver, TPassFile& database, std::vector<TIconWorkItem> work,
                                       TFetchSiteIcon fetch, TApplySiteIcon apply, std::function<bool(int)> progress)
    : FReceiver(receiver),
      FDatabase(database),
      FWork(std::move(work)),
      FFetch(std::move(fetch)),
      FApply(std::move(apply)),
      FProgress(std::move(progress)) {}

bool TUpdateIconsThread::Synchronize(const std::function<void()>& step) {
    if (isInterruptionRequested()) return false;
    // The receiver must live on another thread with a running event loop, or this waits forever.
    // Because it blocks, steps may capture the worker's locals by reference. The interruption is
    // tested again afterwards since the step itself may request it.
    QMetaObject::invokeMethod(FReceiver, step, Qt::BlockingQueuedConnection);
    return !isInterruptionRequested();
}

void TUpdateIconsThread::run() {
    try {
        for (const TIconWorkItem& w : FWork) {
            if (isInterruptionRequested()) break;
            bool goOn = true;
            if (!Synchronize([&] {
                    // FCount rises only after progress has agreed: a cancel noticed before the
                    // fourth entry passes 4, gets false and leaves the count at 3.
                    if (FProgress && !FProgress(FCount + 1)) {
                        goOn = false;
                        requestInterruption();
                        return;
                    }
                    ++FCount;
                }) ||
                !goOn)
                break;
            if (!w.Qualifies) continue;
            if (w.Failing) {
                ++FFailed;
                continue;
            }
            std::string file;
            try {
                // An exception or a missing fetch function leaves file empty, so the entry counts
                // as failed and the walk goes on.
                file = FFetch ? FFetch(w.URL) : std::string();
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "site icon not fetched", LogLevel::Debug);
            }
            bool applied = false;
            if (!file.empty()) {
                Synchronize([&] {
                    // This runs in the main thread's event loop, where the worker's own handlers
                    // would not see an exception, so it is caught here.
                    try {
                        // The entry is looked up again by its fingerprint, since the work list
                        // holds no pointers; one that is no longer found counts as failed.
                        TInfo2Item* item = FDatabase.FindItem(w.FingerPrint);
                        applied = item && FApply && FApply(*item, file);
                    } catch (const std::exception&) {
                        LogCurrentException(lcGui, "site icon not applied", LogLevel::Debug);
                    }
                });
            }
            ++(applied ? FSuccess : FFailed);
        }
    } catch (...) {
        LogCurrentException(lcGui, "site icon update ended");
        // a stop or an error ends the walk quietly
    }
}

TIconRefreshResult RefreshSiteIcons(QWidget* owner, TPassFile& database, TFetchSiteIcon fetch, TApplySiteIcon apply) {
    TIconRefreshResult result;
    QPointer<TfrmUpdateIcons> window = new TfrmUpdateIcons(owner);
    // A range of 0 to 0 would turn the bar into a busy indicator, hence a maximum of at least 1.
    window->ProgressBar1->setRange(0, std::max(database.PasswordsCount(), 1));
    window->ProgressBar1->setValue(0);
    window->show();
    if (owner) owner->setEnabled(false);
    TUpdateIconsThread thread(window, database, BuildIconWorkList(database), std::move(fetch), std::move(apply),
                              [window](int count) {
                                  if (!window || window->FAbort) return false;
                                  window->ProgressBar1->setValue(count);
                                  return true;
                              });
    QEventLoop loop;
    // Connected before the start so that the end cannot be missed. The signal comes from the
    // worker and is queued, so a quit sent just before exec still ends the loop.
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    if (!thread.isFinished()) loop.exec();
    // Waiting is possible only after the loop: while the worker still has blocking steps to run, a
    // wait here would deadlock.
    thread.wait();
    result.Count = thread.Count();
    result.Success = thread.Success();
    result.Failed = thread.Failed();
    result.Cancelled = window && window->FAbort;
    if (owner) owner->setEnabled(true);
    delete window;
    // When no icon was updated there is no message, even if entries failed.
    if (result.Success > 0)
        MessageDlg(FormatText(kUpdateIconsThreadTexts("IDS_12"), {result.Success, result.Failed}), QMessageBox::Information);
    return result;
}

}  // namespace nv
