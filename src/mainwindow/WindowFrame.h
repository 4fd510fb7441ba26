// The main window's view options (the panels, the tool bars and their icon
// sizes), the main image lists that the folder tree and the entry list draw
// from, and the frameless window's title bar and border.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <Qt>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QIcon;
class QMainWindow;
class QMouseEvent;
class QObject;

namespace nv {

class TIconList;
class TSession;
struct TMainWindowControls;

// What the view options and the frame need of the window they belong to.
class IWindowFrameHost {
public:
    virtual ~IWindowFrameHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    // The tool bars at their sizes and captions, with the panels' check marks.
    virtual void ArrangeToolbars() = 0;
    // The panels as their commands are checked.
    virtual void ApplyPanelVisibility() = 0;
    // Follows the density of the screen the window is on (once it has a native window).
    virtual void WatchScreen() = 0;
    // Maximised and normal in turn, in a later turn of the event loop.
    virtual void PostToggleMaximized() = 0;
};

class TWindowFrame {
public:
    // window: the main window; controls: its widgets and actions.
    TWindowFrame(IWindowFrameHost& host, const TSession& session, QMainWindow* window, TMainWindowControls& controls);
    TWindowFrame(const TWindowFrame&) = delete;
    TWindowFrame& operator=(const TWindowFrame&) = delete;

    // The view commands, their menus, the image lists and the frame's input.
    void CreateViewCommands();
    void RetranslateViewCommands();
    // The frame's input stops: the window's bases still send events while they take the window apart.
    void StopFrameEvents();
    // Rebuilds the main image lists for ScreenScale() and the open database's
    // custom icons; the folder tree and the entry list draw from them.
    void LoadImageLists();
    // Qt keeps every list at the screen's depth: nothing to set.
    void SetImageListColorDepth() {}
    // One blank before and after the trimmed caption of every menu-bar button.
    void PadMenuButtonCaptions();
    // Without the system frame, pnlMenu moves the window and the form's
    // Padding (kFramePadding) resizes it; with it (the default) both leave it to the frame.
    void SetFrameless(bool frameless);
    bool Frameless() const;
    // The window buttons of the frameless window in the menu panel: maximised
    // and normal in turn, and closing (as the title bar's close does).
    void CreateFrameButtons();
    void btnMaximizeClick();
    void btnCloseClick();
    void pnlMenuMouseDown(QMouseEvent* event);
    void pnlMenuMouseMove(QMouseEvent* event);
    void pnlMenuDblClick();
    // Mouse input on the window's own border: the resize cursor and the system resize.
    void FrameMouseEvent(QMouseEvent* event);
    void acShowGroupsExecute();
    void acShowDetailsExecute();
    void acShowServerFilesExecute();
    void acShowStatusbarExecute();
    void acShowToolbarExecute();
    void acShowMainToolbarExecute();
    void acShowCaptionsExecute();
    void acSmallIconsExecute() { SetToolbarIconSize(0); }
    void acMediumIconsExecute() { SetToolbarIconSize(1); }
    void acLargeIconsExecute() { SetToolbarIconSize(2); }
    void acSmallMinibarIconsExecute() { SetMinibarIconSize(0); }
    void acMediumMinibarIconsExecute() { SetMinibarIconSize(1); }
    void acLargeMinibarIconsExecute() { SetMinibarIconSize(2); }
    // Index layout: 0-2 the state images, 3-122 the built-in icons 1-120, then
    // the database's custom icons, then the program icon (ProgramIconImage()).
    const TIconList& MainImagesSmall() const { return *imlMainSmall; }
    const TIconList& MainImagesLarge() const { return *imlMainLarge; }
    int ProgramIconImage() const { return FProgramIconImage; }

private:
    void SetToolbarIconSize(int size);
    void SetMinibarIconSize(int size);

    IWindowFrameHost& FHost;
    const TSession& FSession;
    QMainWindow* const FWindow;
    TMainWindowControls& FControls;
    // Shared with the image source of the views, which must not outlive them.
    std::shared_ptr<TIconList> imlMainSmall;
    std::shared_ptr<TIconList> imlMainLarge;
    std::shared_ptr<std::vector<QIcon>> FMainIcons;  // both sizes in one icon
    int FProgramIconImage = -1;
    QPoint FMenuPressPos;
    bool FMenuPressed = false;
    QObject* FFrameEvents = nullptr;  // the title bar's and border's input, while the window lives
};

// The form's Padding without the system frame: the resizing border.
inline constexpr int kFramePadding = 2;
// The hit-test answers of the frameless window's border.
enum THitTest : int {
    HTCLIENT = 1,
    HTLEFT = 10,
    HTRIGHT = 11,
    HTTOP = 12,
    HTTOPLEFT = 13,
    HTTOPRIGHT = 14,
    HTBOTTOM = 15,
    HTBOTTOMLEFT = 16,
    HTBOTTOMRIGHT = 17,
};
// The border part at the client point of a window of that size with that
// padding; HTCLIENT elsewhere. The left and top edges are one padding wide,
// the right and bottom edges and the corners two.
int FrameHitTest(QPoint point, QSize size, QMargins padding);
// The window edges that a hit-test answer resizes; none for HTCLIENT.
Qt::Edges HitTestEdges(int hitTest);

}  // namespace nv
