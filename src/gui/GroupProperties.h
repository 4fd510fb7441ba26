// The folder properties dialog: name, comment, category and icon of one
// folder of the open database, and what it holds. A folder the user may not
// modify is shown read-only and OK changes nothing; a change the enterprise
// server refuses is taken back.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <string>

#include "gui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace nv {

class TInfo2Item;
class TPassFile;

// What the dialog needs of the windows above it; the main window installs these.
struct TGroupPropertiesHooks {
    // The open database lies on the enterprise server.
    std::function<bool()> IsServerDatabase;
    // Server requests; without them every request counts as refused.
    std::function<bool(TInfo2Item& folder)> UpdateFolder;
    std::function<bool(const std::string& category)> AddCategory;
    std::function<QString()> LastServerResponse;
    // The icon selector; true when the user chose an icon.
    std::function<bool(int& imageIndex, bool& custom, bool& listsChanged)> SelectIcon;
    // The database's icons changed: reload the image lists, mark the database modified.
    std::function<void()> IconsChanged;
    // The picture at an index of the main window's large image list.
    std::function<QIcon(int listIndex)> LargeImage;
};
TGroupPropertiesHooks& GroupPropertiesHooks();

class TfrmGroupProps : public TForm {
    Q_OBJECT
public:
    TfrmGroupProps(TInfo2Item& folder, TPassFile* database, QWidget* parent = nullptr);

    // Disables every change (the folder may not be modified).
    void SetReadOnly();
    bool ReadOnly() const { return FReadOnly; }
    // Writes the dialog into the folder; the category it added to the
    // database's list, else empty.
    std::string Save();
    bool MustApplyCategory() const { return FMustApplyCategory; }

protected:
    void RetranslateUi() override;
    void done(int result) override;

private:
    void Load();
    void ShowIcon();
    void btnChangeIconClick();
    void btnDefIconClick();
    void btnSelCatClick();
    // FormCloseQuery: false keeps the dialog open.
    bool FormCloseQuery();

    TInfo2Item& FGroup;
    TPassFile* FDatabase;
    int FImageIndex = -1;
    bool FImageCustom = false;
    bool FMustApplyCategory = false;
    bool FReadOnly = false;

public:
    QLineEdit* PassIDEdit;
    QLabel* lblLocation;
    QLabel* lblContains;
    QLabel* imgIcon;
    QPushButton* btnChangeIcon;
    QPushButton* btnDefIcon;
    QComboBox* cbCategory;
    QPushButton* btnSelCat;
    QPlainTextEdit* memComments;
    QPushButton* bbnOk;
    QPushButton* bbnCancel;
};

// True when the user confirmed with the right to modify the folder and, for
// a database on the enterprise server, the server took the change. A
// refusal is shown and the folder is left as it was.
bool EditGroupProperties(TPassFile& db, TInfo2Item& item);

}  // namespace nv
