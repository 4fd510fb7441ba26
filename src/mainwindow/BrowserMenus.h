// The browsers found on the computer as "Open URL with" commands for the
// selected entry, and the Add-Ons menu that opens the extensions' pages in
// the browsers' add-on stores.
#pragma once

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace nv {

class TInfo2Item;
class TMainViews;

// What the browser menus need of the window they belong to.
class IBrowserMenusHost {
public:
    virtual ~IBrowserMenusHost() = default;
    // A command of the window's action list (made, named, added to the window).
    virtual QAction* NewAction(QAction*& member, const char* name, std::function<void()> handler) = 0;
    // Records one use of the entry.
    virtual void UseItem(TInfo2Item* AItem) = 0;
};

class TBrowserMenus {
public:
    // views: the selected entry; window: the owner of the commands and the parent of their warnings.
    TBrowserMenus(IBrowserMenusHost& host, const TMainViews& views, QWidget* window);
    TBrowserMenus(const TBrowserMenus&) = delete;
    TBrowserMenus& operator=(const TBrowserMenus&) = delete;

    // The Add-Ons menu at the end of the main menu.
    void CreateAddOnsMenu(QMenuBar* MainMenu);
    void RetranslateBrowserCommands();
    // One action a line of BrowserList ("Open URL with %s"), its data the line's
    // index, with the program's icon when the line's path is a file.
    void UpdateBrowsers();
    // Opens the selected entry's address with the action's browser.
    void aclBrowsersExecute(QAction* action);
    // Opens the store page with the named browser, else with the desktop's handler.
    void OpenStorePage(QAction* item, const char* browserName, const char* keyword);
    void miFirefoxClick();
    void miChromeClick();
    void miEdgeClick();

    // The Add-Ons menu: the extensions' pages in the browsers' add-on stores.
    QMenu* AddOns1 = nullptr;
    QAction* miFirefox = nullptr;
    QAction* miChrome = nullptr;
    QAction* miEdge = nullptr;
    // The "Open URL with" commands, one a line of BrowserList().
    std::vector<QAction*> aclBrowsers;

private:
    IBrowserMenusHost& FHost;
    const TMainViews& FViews;
    QWidget* const FWindow;
};

}  // namespace nv
