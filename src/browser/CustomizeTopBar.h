// The customisation of the top bar's tool bar: which buttons it shows, in
// which order, and whether user name and password show as text. Each step
// acts on the edited tool bar at once.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

#include "app/SettingsKeys.h"
#include "gui/Form.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nv {

// The tool bar the dialog edits: its order (hidden buttons included) and how
// the bar follows.
struct TTopBarToolbarEdit {
    std::vector<TTopBarSlot> Order;
    // After every change of the order or of the text-button settings: the bar lays itself out again.
    std::function<void()> Changed;
    // Reset: the bar's default table (the built-in table when empty).
    std::function<void()> Reset;
};

// The captions and images of the bar's buttons, by button id.
QString TopBarButtonCaption(int id);
int TopBarButtonImage(int id);

class TfrmCustomizeTopBar : public TForm {
    Q_OBJECT
public:
    explicit TfrmCustomizeTopBar(QWidget* parent = nullptr);
    void LoadButtons(TTopBarToolbarEdit& toolbar);

    void btnAddClick();
    void btnRemoveClick();
    void btnMoveUpClick();
    void btnMoveDownClick();
    void btnResetClick();
    void UpdateActions();

    QListWidget* lbAvailable;
    QListWidget* lbCurrent;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnClose;
    QPushButton* btnReset;
    QPushButton* btnMoveUp;
    QPushButton* btnMoveDown;
    QCheckBox* chkTopBarUserTextButton;
    QCheckBox* chkTopBarPasswordTextButton;
    QSpinBox* seTopBarLengthTextButton;

protected:
    void RetranslateUi() override;

private:
    void FillLists();
    void TextButtonsChanged();
    int RowButton(QListWidget* list, int row) const;
    void AddRow(QListWidget* list, int row, int id);

    TTopBarToolbarEdit* FToolbar = nullptr;
    bool FLoading = false;
    QLabel* lblAvailable;
    QLabel* lblCurrent;
    QLabel* lblMaxTextLength;
};

// Shows the dialog on the tool bar; true when it was closed with Close.
bool ShowTopBarCustomizer(TTopBarToolbarEdit& toolbar);

}  // namespace nv
