// The auto-complete sequence editor (one sequence as a list of tokens) and
// the database's list of sequences.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "gui/Form.h"

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace nv {

class TfrmCreateTemplate : public TForm {
    Q_OBJECT
public:
    explicit TfrmCreateTemplate(QWidget* parent);

    void BuildCustomFieldMenu(const QStringList& names);
    void LoadSequence(const QString& sequence);
    QString ComposeSequence() const;
    // Puts the token after the selected row (or at the end) and selects it.
    void InsertToken(const QString& token);
    void UpdateActions();

    QTreeWidget* lvTemplate;
    QToolButton* bbnUser;
    QToolButton* bbnTab;
    QToolButton* bbnPass;
    QToolButton* bbnEnter;
    QToolButton* btnSpace;
    QToolButton* btnClear;
    QToolButton* btAdditional;
    QToolButton* btCustomField;
    QMenu* pmAdditional;
    QMenu* pmDelay;
    QMenu* pmCustomFields;
    QPushButton* btnMoveUp;
    QPushButton* btnMoveDown;
    QPushButton* btnDelete;
    QPushButton* btnClearAll;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QString DescribeToken(const QString& token) const;
    void Renumber();
    void MoveRow(int delta);
    void btAdditionalClick();
    void btCustomFieldClick();
    QString FAdditional;
    QString FCustomField;
    std::vector<QAction*> FKeyItems;
    std::vector<std::pair<int, QAction*>> FDelayItems;
};

// Edits the sequence; true on OK with the composed text.
bool ShowSequenceEditor(QString& sequence, const QStringList& customFieldNames);

class TfrmAddTemplate : public TForm {
    Q_OBJECT
public:
    explicit TfrmAddTemplate(QWidget* parent);

    void acAddExecute();
    void acEditExecute();
    void acDeleteExecute();
    void acClearExecute();
    void UpdateActions();

    QListWidget* ListBoxTemplates;
    QStringList CustomFields;
    QAction* acAdd;
    QAction* acEdit;
    QAction* acDelete;
    QAction* acClear;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;
};

// The database's sequences; true on OK with the list replaced.
bool EditAutoSequences(std::vector<std::string>& sequences);

}  // namespace nv
