// The suggestion list of the desktop top bar: the readable entries of the open
// database whose addresses match a page's address; the user picks one.
#pragma once

#include <QString>

#include <vector>

#include "gui/Form.h"

class QPushButton;
class QTreeWidget;

namespace nv {

class TInfo2Item;
class TPassFile;

// The readable entries whose addresses match, depth-first in list order;
// expired ones left out while hideExpired.
std::vector<TInfo2Item*> FindSuggestedEntries(TPassFile& db, const std::string& url, bool hideExpired);

class TfrmSuggestPasswords : public TForm {
    Q_OBJECT
public:
    // db: the database whose entries are offered.
    TfrmSuggestPasswords(QWidget* parent, TPassFile& db, const QString& url);
    void FillList();
    TInfo2Item* Selected() const;

    TPassFile& FDb;
    QString FURL;
    QTreeWidget* lvPasswords;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void UpdateButtons();
    std::vector<TInfo2Item*> FEntries;
};

// The chosen entry, or none; without a match no window is shown.
TInfo2Item* ShowSuggestPasswords(TPassFile& db, const QString& url);

}  // namespace nv
