// The add-entry prompt: a login posted for no entry of the open database is
// offered as a new entry; the user corrects it, picks the folder, or puts the
// address or the whole site on the sites-to-ignore list.
#pragma once

#include "gui/DialogTemplate.h"
#include "platform_desktop/DesktopTypes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace nv {

class TPassFile;

class TInfo2Item;
class TInfo2Items;
class TPasswordEditXP;

class TfrmAddPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    // db: the database the entry goes to (its folders).
    explicit TfrmAddPassword(TPassFile& db, QWidget* parent = nullptr);

    // Fills the boxes from the captured entry, which stays the caller's.
    void SetInfoItem(TInfo2Item* item);
    void SetPlace(const TScreenRect& rect) { FRect = rect; }
    // The boxes written into the entry (description, password, user name,
    // address, DoNotAddon).
    void WriteInfoItem();
    // The chosen folder's list, the database root's when none is chosen.
    TInfo2Items* SelectedCollection() const;
    QTimer* CloseTimer() const { return Timer1; }

    void UpdateActions();
    void done(int result) override;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    TPassFile& FDb;
    void pmIgnoreURLPopup();
    void btnAdvancedClick();
    void Timer1Timer();
    void FillBoxes();

    QLabel* lblMainInstruction;
    QLabel* lblDescription;
    QLabel* lblUserName;
    QLabel* lblPassword;
    QLabel* lblURL;
    QLabel* lblFolder;
    TPasswordEditXP* PassIDEdit;
    TPasswordEditXP* LoginEdit;
    TPasswordEditXP* PassEdit;
    TPasswordEditXP* WebSiteEdit;
    QComboBox* cbGroup;
    QCheckBox* chkDoNotAddon;
    QPushButton* btnAdvanced;
    QPushButton* bbnOk;
    QToolButton* btnNever;
    QPushButton* bbnCancel;
    QMenu* pmIgnoreURL;
    QAction* IgnorethisURL1;
    QAction* IgnorethisWebsite1;
    QTimer* Timer1;

    TInfo2Item* FInfoItem = nullptr;
    TScreenRect FRect;
    bool FPlaced = false;
};

// True only for "Add": the entry then holds the prompt's values and folder
// the list to add it to. The two ignore answers write the entry and the
// ignore list and give false; every other answer changes nothing.
bool ConfirmAddPassword(TPassFile& db, TWindowId window, TInfo2Item& item, TInfo2Items*& folder);

}  // namespace nv
