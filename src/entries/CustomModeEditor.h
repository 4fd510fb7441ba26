// The custom mode editor: which optional commands of the main window the
// custom mode shows, kept in "mode.cfg" in the configuration folder.
#pragma once

#include <QString>

#include <map>
#include <vector>

#include "gui/Form.h"

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class TfrmCustomMode : public TForm {
    Q_OBJECT
public:
    // actions: the main window's action list; each carries its tag in the property "Tag".
    TfrmCustomMode(QWidget* parent, const std::vector<QAction*>& actions);

    void lbCategoriesClick();
    // Writes every stored action's mark into the file; errors are ignored.
    void StoreMarks(const std::string& fileName) const;
    bool Mark(const QAction* action) const;
    void CheckAll(int how);  // 1 tick, 0 clear, -1 invert

    QTabWidget* PageControl;
    QListWidget* lbCategories;
    QTreeWidget* lvActions;
    QMenu* pmActions;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void RetranslateUi() override;

private:
    void lvActionsChange(QTreeWidgetItem* row, int column);
    void FillCategories();
    std::vector<QAction*> FActions;
    std::map<const QAction*, bool> FMarks;
    bool FFilling = false;
};

// True on OK; the choice is then stored in "mode.cfg".
bool ShowCustomModeEditor(const std::vector<QAction*>& actions);

}  // namespace nv
