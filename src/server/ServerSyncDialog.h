// The post-back dialog: the changes of an offline copy's journal that still
// mean a change to the server, ticked where they should be posted, and the
// posting itself (ShowServerSync).
#pragma once

#include <memory>
#include <vector>

#include "database/format/CurFile.h"
#include "gui/Form.h"
#include "server/core/ServerSync.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace nv {

class TOfflineRecorder;
class TPassFile;

class TfrmServerSync : public TForm {
    Q_OBJECT
public:
    explicit TfrmServerSync(QWidget* parent = nullptr);
    ~TfrmServerSync() override;

    // The server's database, the offline copy's record and its journal; reads
    // the copy (raises what reading it raises).
    void Load(TPassFile& serverFile, const TCurFile& fileInfo, TOfflineRecorder& offlineFile,
              IServerSyncRequests& requests, bool silent);
    // Fills the list; false when nothing is listed.
    bool Analyse();
    // Posts the ticked rows; the dialog's result becomes 1.
    void Post();
    int Result() const { return FResult; }

    void btnPostClick();
    void btnRefreshClick();

    QLabel* lblTitle;
    QLabel* lblDescription;
    QTreeWidget* ListView1;
    QPushButton* btnPost;
    QPushButton* btnClose;
    QPushButton* btnRefresh;

protected:
    void RetranslateUi() override;

private:
    void Fill();
    // Ticks of the list into the rows.
    void TakeTicks();

    TPassFile* FServerFile = nullptr;
    std::unique_ptr<TPassFile> FLocalFile;
    TOfflineRecorder* FOfflineFile = nullptr;
    TCurFile FFileInfo;
    IServerSyncRequests* FRequests = nullptr;
    std::unique_ptr<TServerSync> FSync;
    std::vector<TServerSyncRow> FRows;
    bool FSilent = false;
    int FResult = 0;
};

// The post-back of the journal of the offline copy fileInfo against the
// server's database: 1 when nothing is left to post (after posting, or when
// there was nothing), 0 when the user closed the dialog without posting.
// Silent: posts at once and shows the dialog only for what is left.
int ShowServerSync(TPassFile& serverFile, const TCurFile& fileInfo, TOfflineRecorder& offlineFile,
                   IServerSyncRequests& requests, bool silent);

}  // namespace nv
