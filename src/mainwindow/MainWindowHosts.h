// The window's side of its components' host interfaces: one adapter per
// component, calling the window or, where the window only passed the call on,
// the component that does the work. The window makes the adapters before its
// components (MainWindowComponents.cpp) and lets them go after them; the
// components that own their host get theirs where they are made.
#pragma once

#include <memory>

#include "mainwindow/Appearance.h"
#include "mainwindow/BrowserLink.h"
#include "mainwindow/ServerLink.h"
#include "mainwindow/BrowserMenus.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/DatabaseOpener.h"
#include "mainwindow/DatabaseSaver.h"
#include "mainwindow/DetailPane.h"
#include "mainwindow/DriveWatch.h"
#include "mainwindow/EntryListCommands.h"
#include "mainwindow/HandOverReceiver.h"
#include "mainwindow/Hotkeys.h"
#include "mainwindow/InterfaceModes.h"
#include "mainwindow/LocalBackups.h"
#include "mainwindow/LockController.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/QuickSearch.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/ServerDatabaseOpener.h"
#include "mainwindow/ServerFileList.h"
#include "mainwindow/StartPrompts.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/TopBarSwitch.h"
#include "mainwindow/TrayIcon.h"
#include "mainwindow/TypingController.h"
#include "mainwindow/WindowCaption.h"
#include "mainwindow/WindowFrame.h"

namespace nv {

class TfrmPassMain;

struct TMainWindowHosts {
    explicit TMainWindowHosts(TfrmPassMain& window);

    // The adapters, defined in MainWindowComponents.cpp.
    class TClipboardHost;
    class TTypingHost;
    class THotkeysHost;
    class TQuickSearchHost;
    class TLocalBackupsHost;
    class TServerFileListHost;
    class TMainViewsHost;
    class TTrayHost;
    class TLockHost;
    class TDriveWatchHost;
    class THandOverHost;
    class TInterfaceModesHost;
    class TWindowFrameHost;
    class TAppearanceHost;
    class TStartPromptsHost;
    class TTopBarSwitchHost;
    class TDetailPaneHost;
    class TServerDatabaseOpenerHost;
    class TServerLinkHost;
    class TBrowserLinkHost;
    class TBrowserMenusHost;
    class TToolCommandsHost;
    class TRecentFilesHost;
    class TDatabaseSaverHost;
    class TDatabaseOpenerHost;
    class TEntryListHost;
    class TWindowCaptionHost;
    // Those the components own, each beside the window's code of its topic
    // (MainWindowFolders.cpp, MainWindowEntries.cpp, MainWindowDrag.cpp).
    class TFolderCommandsHost;
    class TEntryCommandsHost;
    class TDragDropHost;

    std::unique_ptr<IClipboardHost> Clipboard;
    std::unique_ptr<ITypingHost> Typing;
    std::unique_ptr<IHotkeysHost> Hotkeys;
    std::unique_ptr<IQuickSearchHost> QuickSearch;
    std::unique_ptr<ILocalBackupsHost> LocalBackups;
    std::unique_ptr<IServerFileListHost> ServerFileList;
    std::unique_ptr<IMainViewsHost> Views;
    std::unique_ptr<ITrayHost> Tray;
    std::unique_ptr<ILockHost> Lock;
    std::unique_ptr<IDriveWatchHost> DriveWatch;
    std::unique_ptr<IHandOverHost> HandOver;
    std::unique_ptr<IInterfaceModesHost> Modes;
    std::unique_ptr<IWindowFrameHost> Frame;
    std::unique_ptr<IAppearanceHost> Appearance;
    std::unique_ptr<IStartPromptsHost> StartPrompts;
    std::unique_ptr<ITopBarSwitchHost> TopBar;
    std::unique_ptr<IDetailPaneHost> DetailPane;
    std::unique_ptr<IServerDatabaseOpenerHost> ServerOpener;
    std::unique_ptr<IServerLinkHost> ServerLink;
    std::unique_ptr<IBrowserLinkHost> BrowserLink;
    std::unique_ptr<IBrowserMenusHost> BrowserMenus;
    std::unique_ptr<IToolCommandsHost> Tools;
    std::unique_ptr<IRecentFilesHost> RecentFiles;
    std::unique_ptr<IDatabaseSaverHost> Saver;
    std::unique_ptr<IDatabaseOpenerHost> Opener;
    std::unique_ptr<IEntryListHost> EntryList;
    std::unique_ptr<IWindowCaptionHost> Caption;
};

}  // namespace nv
