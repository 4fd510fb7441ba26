// The site-icon refresh of the database properties: the icon of every
// password entry's web site fetched on a worker thread and made the entry's
// icon on the main thread, under a progress window with Cancel.
#pragma once

#include <QThread>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "gui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace nv {

class TInfo2Item;
class TPassFile;

// Worker thread: the icon of the address downloaded into the icon cache; the cache file, empty on failure.
using TFetchSiteIcon = std::function<std::string(const std::string& url)>;
// Main thread: the cache file made the entry's icon (silently); false on failure.
using TApplySiteIcon = std::function<bool(TInfo2Item& item, const std::string& iconFile)>;

struct TIconWorkItem {
    std::string FingerPrint;
    bool Qualifies = false;  // a password entry with a web address
    bool Failing = false;    // qualifies but cannot be changed
    std::string URL;
};

// Every entry of the database that is not a folder, folders walked in list order.
std::vector<TIconWorkItem> BuildIconWorkList(const TPassFile& database);

class TUpdateIconsThread : public QThread {
    Q_OBJECT
public:
    // receiver: the main-thread object on which the synchronised steps run.
    // progress (main thread) answers false to stop the walk.
    TUpdateIconsThread(QObject* receiver, TPassFile& database, std::vector<TIconWorkItem> work, TFetchSiteIcon fetch,
                       TApplySiteIcon apply, std::function<bool(int count)> progress);

    int Count() const { return FCount; }
    int Success() const { return FSuccess; }
    int Failed() const { return FFailed; }

protected:
    void run() override;

private:
    // Runs step on the receiver's thread and waits for it; false once the thread is asked to stop.
    bool Synchronize(const std::function<void()>& step);

    QObject* FReceiver;
    TPassFile& FDatabase;
    std::vector<TIconWorkItem> FWork;
    TFetchSiteIcon FFetch;
    TApplySiteIcon FApply;
    std::function<bool(int)> FProgress;
    std::atomic<int> FCount{0}, FSuccess{0}, FFailed{0};
};

// The progress window: caption, bar and Cancel, which sets FAbort.
class TfrmUpdateIcons : public TForm {
    Q_OBJECT
public:
    explicit TfrmUpdateIcons(QWidget* parent = nullptr);
    bool FAbort = false;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    // Esc and the close button press Cancel.
    void reject() override;
};

struct TIconRefreshResult {
    int Count = 0;
    int Success = 0;
    int Failed = 0;
    bool Cancelled = false;
};

// The "Update icons" routine: the progress window over owner, the walk on
// the worker, the summary when an icon was updated. Returns when the walk
// has ended (after the last entry or a cancel).
TIconRefreshResult RefreshSiteIcons(QWidget* owner, TPassFile& database, TFetchSiteIcon fetch, TApplySiteIcon apply);

}  // namespace nv
