// The partial password builder: the entry's password one character per
// numbered column; the ticked characters, in position order, are copied to
// the clipboard or dragged onto another window, where they are typed.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/DialogTemplate.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace nv {

class IInputService;
class IWindowService;
class TInfo2Item;
class TPasswordEditXP;

// What the builder needs of the main window; empty members do nothing.
struct TPartialPasswordHost {
    std::function<bool()> MainFormVisible;
    std::function<void(bool visible)> ShowMainForm;
    // Whether the open database shows passwords in the editor (LastShowEditPass); no database: false.
    std::function<bool(bool& showPasswords)> DatabaseShowsPasswords;
    std::function<void(TInfo2Item& item, const std::string& text)> CopyToClipboard;
    // The top-level window under the screen point; 0 when none.
    std::function<uint64_t(QPoint point)> WindowAtPoint;
    std::function<void(TInfo2Item& item, QPoint point, const std::string& text)> TypeTextAtPoint;
};
TPartialPasswordHost& PartialPasswordHost();
// A host that types through the desktop's services: the window under the
// point is brought to the front and the text typed.
void UseDesktopTyping(TPartialPasswordHost& host, IWindowService& windows, IInputService& input);

class TfrmPartialPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmPartialPassword(QWidget* parent = nullptr);
    ~TfrmPartialPassword() override;

    void BuildColumns(TInfo2Item& item);
    int ColumnCount() const { return int(FColumns.size()); }
    QCheckBox* ColumnCheck(int position) const;  // from 1
    TPasswordEditXP* ColumnField(int position) const;
    // The ticked characters in position order.
    QString PartialPassword() const;

    void chkHideClick();
    void chkTopMostClick();
    void Rebuild();
    void UpdateActions();
    // The drag of the partial password, by screen points.
    void edtPasswordMouseDown(QPoint global);
    void edtPasswordMouseMove(QPoint global);
    void edtPasswordMouseUp(QPoint global);
    void DragDetectTimerTimer();
    bool Dragging() const { return FDragging; }
    bool MainFormWasVisible() const { return FMainFormVisible; }

    QLabel* lblMainInstruction;
    QScrollArea* ScrollBox1;
    QLabel* Label4;
    QCheckBox* chkHide;
    TPasswordEditXP* edtPassword;
    QCheckBox* chkTopMost;
    QPushButton* btnOK;
    QPushButton* btnClose;
    QTimer DragDetectTimer;

protected:
    void RetranslateUi() override;
    void DoShow() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TColumn {
        QWidget* Panel;
        QCheckBox* Check;
        TPasswordEditXP* Field;
    };
    void ApplyMask(TPasswordEditXP* edit) const;

    TInfo2Item* FSelectedItem = nullptr;
    bool FMainFormVisible = false;
    bool FDragStarted = false;
    bool FDragging = false;
    qint64 FDragStartTick = 0;
    QRect FDragRect;
    QPointer<QWidget> FDragImage;
    std::vector<TColumn> FColumns;
    QWidget* FColumnBox;
    QLabel* lblPosition;
    QLabel* lblSelect;
    QLabel* lblPassword;
};

// True when the user copied the partial password (OK).
bool ShowPartialPassword(TInfo2Item& item);

}  // namespace nv
