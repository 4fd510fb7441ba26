// The shared entries dialog: the grants the signed-in user gave other users
// of the enterprise server in the open database, and their revocation.
#pragma once

#include "gui/Form.h"
#include "server/Sharing.h"

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace nv {

class TPassFile;

class TfrmShares : public TForm {
    Q_OBJECT
public:
    explicit TfrmShares(QWidget* parent = nullptr);

    void Load(TPassFile& database);
    void UpdateActions();
    // The remembered sort: column and direction, for the rest of the run.
    static int SortColumn();
    static void ResetSort();

protected:
    void RetranslateUi() override;

private:
    void Fill();
    void SortBy(int column, bool toggle);
    void acRevokeExecute();

    QLabel* imgHeading;
    QLabel* lblHeading;
    QTreeWidget* lvPermissions;
    QAction* acRevoke;
    QAction* acClose;
    QPushButton* btnRevoke;
    QPushButton* btnClose;

    TPassFile* FPasswordFile = nullptr;
};

void ShowSharedEntries(TPassFile& database);

}  // namespace nv
