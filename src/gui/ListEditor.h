// The list editor: edits a list of text lines (the sites to ignore, the
// categories). Lines are trimmed, empty and repeated lines (letter case
// ignored) dropped and the rest sorted when the dialog opens and after a
// load from a file.
#pragma once

#include <QString>

#include <string>

#include "gui/Form.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolBar;

class QComboBox;

namespace nv {

class TStringList;

// Trimmed, without empty and repeated lines (the first stays), sorted without regard to letter case.
QStringList TidyLines(const QStringList& lines);

class TfrmIgnoreSites : public TForm {
    Q_OBJECT
public:
    explicit TfrmIgnoreSites(QWidget* parent = nullptr);

    // The caller's caption and prompt, kept over changes of language.
    void SetTexts(const QString& caption, const QString& prompt);
    void SetLines(const QStringList& lines);  // tidied
    QStringList Lines() const;
    // The selected line; empty when none is selected.
    QString SelectedLine() const;
    void UpdateActions();

protected:
    void RetranslateUi() override;

private:
    void lbListClick();
    void acAddExecute();
    void acReplaceExecute();
    void acDeleteExecute();
    void acClearExecute();
    void acLoadFromFileExecute();
    void acSaveToFileExecute();
    bool Contains(const QString& text) const;
    QString FCaption;

public:
    QLabel* Label1;
    QListWidget* lbList;
    QLineEdit* edtSite;
    QToolBar* ToolBar1;
    QAction* acAdd;
    QAction* acReplace;
    QAction* acDelete;
    QAction* acClear;
    QAction* acLoadFromFile;
    QAction* acSaveToFile;
    QPushButton* btnOk;
    QPushButton* bbnCancel;
};

// Edits list in place on OK; selected receives the line selected then (kept
// when none is). True when the user confirmed.
bool EditStringList(TStringList& list, const QString& caption, const QString& prompt, std::string& selected,
                    int helpContext);

// The list editor on a database's categories (help topic 921), starting from
// the box's text; on OK the box is filled from them again and shows the line
// chosen. True when the user confirmed.
bool EditCategories(TStringList& categories, QComboBox& box, const QString& caption, const QString& prompt);

}  // namespace nv
