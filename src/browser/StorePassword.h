// The store-password prompt: after the file tools encrypted outside files
// with a password, they offer to keep it in the open database as a new
// encrypted-file entry. The user names the entry and picks its folder; the
// password and the files are shown, not edited (the full editor can).
#pragma once

#include "gui/DialogTemplate.h"
#include "platform_desktop/DesktopTypes.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace nv {

class TPassFile;

class TInfo2Item;
class TInfo2Items;
class TPasswordEditXP;

class TfrmStorePassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    // db: the database the entry goes to (its folders).
    explicit TfrmStorePassword(TPassFile& db, QWidget* parent = nullptr);

    // Fills the boxes from the entry, which stays the caller's.
    void SetInfoItem(TInfo2Item* item);
    // The boxes written into the entry: the description, the password and one
    // file field a line of the files.
    void WriteInfoItem();
    // The chosen folder's list; null when no folder is chosen.
    TInfo2Items* SelectedCollection() const;
    void UpdateActions();

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void btnAdvancedClick();
    void FillBoxes();

public:
    QLabel* lblMainInstruction;
    QLabel* lblDescription;
    QLabel* lblPassword;
    QLabel* lblFiles;
    QLabel* lblFolder;
    TPasswordEditXP* PassIDEdit;
    TPasswordEditXP* PassEdit;
    QPlainTextEdit* edtFiles;
    QComboBox* cbGroup;
    QPushButton* btnAdvanced;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;

private:
    TPassFile& FDb;
    TInfo2Item* FInfoItem = nullptr;
    bool FShown = false;
};

// Asks whether to keep the files' password as the new entry item (in no list
// yet), the prompt a child of the window that asked (none for 0). True for
// "Add": item then holds the prompt's values, and collection the chosen
// folder's list when one was chosen. Otherwise nothing is written.
bool StorePasswordForFiles(TPassFile& db, TWindowId window, TInfo2Item& item, TInfo2Items*& collection);

}  // namespace nv
