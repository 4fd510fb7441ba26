// Captured-login matching and the update-URL prompt: a posted login is matched
// against the entries that hold its user name for its address; failing that,
// entries with the same user name and password elsewhere are offered to take
// the new address, or a new entry is made from the edited login.
#pragma once

#include <string>
#include <vector>

#include "gui/DialogTemplate.h"
#include "platform_desktop/DesktopTypes.h"

class QComboBox;
class QCommandLinkButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace nv {

class TPassFile;

class TInfo2Item;
class TInfo2Items;
class TPasswordEditXP;

class TfrmUpdateURL : public TfrmDialogTemplate {
    Q_OBJECT
public:
    // db: the database whose entries and folders are offered.
    explicit TfrmUpdateURL(TPassFile& db, QWidget* parent = nullptr);

    // The captured login and its page address fill page 2 and the mask choices.
    void SetLogin(TInfo2Item& item, const std::string& url);
    // The entries with the same user name and password.
    void SetEntries(const std::vector<TInfo2Item*>& entries);
    void SetPlace(const TScreenRect& rect) { FRect = rect; }
    TInfo2Item* SelectedEntry() const;
    // The address to attach: the ticked choice's text.
    std::string ChosenAddress() const;
    // Page 2's values written into the entry.
    void WriteInfoItem(TInfo2Item& item) const;
    TInfo2Items* SelectedCollection() const;
    int PageIndex() const;

    void UpdateActions();
    static int SortDirection();
    static void ResetSort();

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    TPassFile& FDb;
    void btnAssociateClick();
    void btnCreateClick();
    void btnBackClick();
    void btnForwardClick();
    void rbClick();
    void lvItemsColumnClick(int column);
    void SortRows();

    QStackedWidget* PageControl;
    QWidget* ts0;
    QWidget* tsUpdate;
    QWidget* tsNew;
    QLabel* lblMainInstruction;
    QCommandLinkButton* btnAssociate;
    QCommandLinkButton* btnCreate;
    QLabel* Label3;
    QTreeWidget* lvItems;
    QLabel* Label4;
    QRadioButton* rbExact;
    QRadioButton* rbMask;
    QRadioButton* rbCustomMask;
    QLineEdit* edtCustomMask;
    QLabel* lblDescription;
    QLabel* lblLogin;
    QLabel* lblPassword;
    QLabel* lblURL;
    QLabel* lblGroup;
    TPasswordEditXP* edtDescription;
    TPasswordEditXP* edtLogin;
    TPasswordEditXP* edtPassword;
    TPasswordEditXP* edtURL;
    QComboBox* cbGroup;
    QPushButton* btnBack;
    QPushButton* btnForward;
    QPushButton* bbnCancel;

    TScreenRect FRect;
    bool FPlaced = false;
    int FForwardResult = 0;
    int FSortColumn = 0;
};

// The entry that already holds the login, else, through the prompt, the entry
// that received the address (modalResult 1), or null: modalResult 6 with the
// edited login in item and its folder in collection, 2 cancelled, 0 no prompt.
TInfo2Item* AssociateURLWithEntry(TPassFile& db, TWindowId window, const std::string& url, TInfo2Item& item, int& modalResult,
                                  TInfo2Items*& collection);

}  // namespace nv
