// The user's own web browsers: the list that the settings container keeps
// (CustomBrowsers), edited on a working copy and stored on OK, after which the
// program's browser list and the main window's browser commands are rebuilt.
#pragma once

#include <string>

#include "base/StringList.h"
#include "gui/Form.h"

class QAction;
class QListWidget;
class QPushButton;
class QToolBar;

namespace nv {

// A line of the list box: "name (value)", the parameters after a blank.
QString CustomBrowserLine(const std::string& name, const std::string& value);

class TfrmCustomBrowsers : public TForm {
    Q_OBJECT
public:
    explicit TfrmCustomBrowsers(QWidget* parent = nullptr);

    // Fills the list from a copy of the lines; none selected.
    void SetBrowsers(const TStringList& browsers);
    // Selects the line of that name and value; none when no line has them.
    void SelectBrowser(const std::string& name, const std::string& value);
    // The line selected; -1 when none is.
    int SelectedIndex() const;
    const TStringList& TempList() const { return FTempList; }
    void UpdateActions();

protected:
    void RetranslateUi() override;

private:
    void acAddExecute();
    void acEditExecute();
    void acDeleteExecute();
    void acClearExecute();

public:
    QToolBar* ToolBar1;
    QAction* acAdd;
    QAction* acEdit;
    QAction* acDelete;
    QAction* acClear;
    QListWidget* lbServers;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    TStringList FTempList;
};

// Edits the list. True for OK, after the list was stored: name and value then
// hold the line selected (unchanged when none is). False for Cancel, nothing stored.
bool SelectCustomBrowser(std::string& name, std::string& value);

}  // namespace nv
