// The window's caption and the state's status panel (where the database
// lives, with the server connection), and the help commands that open the
// maker's web pages.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace nv {

class TListLayout;
class TServerDatabaseOpener;
class TServerFileList;
class TSession;
struct TMainWindowControls;

// What the caption and the help commands need of the window.
class IWindowCaptionHost {
public:
    virtual ~IWindowCaptionHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
};

class TWindowCaption {
public:
    // serverFiles: the server's list, emptied once the client is signed out; serverOpener: the
    // connection's status text; layout: the status bar; window: the window the caption is of.
    TWindowCaption(IWindowCaptionHost& host, const TSession& session, TServerFileList& serverFiles,
                   const TServerDatabaseOpener& serverOpener, TListLayout& layout, TMainWindowControls& controls,
                   QWidget* window);
    TWindowCaption(const TWindowCaption&) = delete;
    TWindowCaption& operator=(const TWindowCaption&) = delete;

    // The help commands (acSupport, acNVOnline) with their pages.
    void CreateHelpCommands();
    void RetranslateHelpCommands();
    // Opens the web address the action's status tip holds (acSupport, acNVOnline).
    void acGoOnlineExecute(QAction* action);
    // The window's caption: title, location, read-only mark and mode, "* " when modified.
    QString WindowCaption() const;
    // The state message's status panel (with the server connection) and caption.
    void ShowWindowState();

private:
    IWindowCaptionHost& FHost;
    const TSession& FSession;
    TServerFileList& FServerFiles;
    const TServerDatabaseOpener& FServerOpener;
    TListLayout& FLayout;
    TMainWindowControls& C;
    QWidget* const FWindow;
};

}  // namespace nv
