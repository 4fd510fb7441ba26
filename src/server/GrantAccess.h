// The grant wizard: in an enterprise-server database the user gives another
// user of the server access to one entry, for a time and with rights the user
// holds, optionally sealed so that the first access needs an approver.
#pragma once

#include <string>
#include <vector>

#include "gui/DialogTemplate.h"
#include "server/Sharing.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace nv {

class TPassFile;

class TfrmGrantAccess : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmGrantAccess(QWidget* parent = nullptr);

    // The database gives the signed-in user (UserID).
    void SetEntry(TInfo2Item& entry, const TPassFile& database);
    // On Finish: the permission as the table of the wizard fills it.
    void FillPermission(TPWDAccessRights& permission) const;
    void UpdateActions();
    int PageIndex() const;

protected:
    void RetranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(const TPassFile& database);
    void PageChanged();
    void btnBackClick();
    void btnNextClick();
    void chkSealClick();
    void btnAddClick();
    void btnDeleteClick();
    const TSharingUser* UserById(const std::string& id) const;

    QStackedWidget* CardPanel1;
    QWidget* cardShare;
    QLabel* lblHeading;
    QLabel* lblInfo;
    QLabel* Image1;
    QLabel* lblObject;
    QLabel* lblType;
    QTreeWidget* vtUsers;
    QCheckBox* chkValidFrom;
    QDateEdit* dtValidFrom;
    QCheckBox* chkValidTo;
    QDateEdit* dtExpiryDate;
    QGroupBox* grpAccess;
    QCheckBox* chkUse;
    QCheckBox* chkRead;
    QCheckBox* chkModify;
    QCheckBox* chkDelete;
    QWidget* cardSeal;
    QLabel* lblSealHeading;
    QLabel* lblSealInfo;
    QCheckBox* chkSeal;
    QGroupBox* grpApprovers;
    QComboBox* cbUser2;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QTreeWidget* lvSealApprovers;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* bbnCancel;

    TInfo2Item* FEntry = nullptr;
    std::vector<TSharingUser> FUsers;
    std::string FMyUserID;  // empty when the signed-in user is not in the list
};

// True when the user finished the wizard; the permission is then filled.
bool ShowGrantAccess(const TPassFile& db, TInfo2Item& entry, TPWDAccessRights& permission);

}  // namespace nv
