// The window's side of the use of entries (TEntryUse): their commands and
// what they need of the window.
#include <QAction>

#include "mainwindow/EntryUse.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Connects the window's entry actions to a TEntryUse object that does the work. The adapter here
// is that object's way back: UseItem and UpdateMenuItems are forwarded to the window, which the
// adapter refers to but does not own. CreateUseCommands builds the object from the window's
// session, views, detail pane, clipboard copier and typing parts, then binds one action after
// another to its methods.
class TWindowEntryUseHost : public IEntryUseHost {
public:
    explicit TWindowEntryUseHost(TfrmPassMain& w) : W(w) {}
    void UseItem(TInfo2Item* AItem) override { W.UseItem(AItem); }
    void UpdateMenuItems() override { W.UpdateMenuItems(); }

private:
    TfrmPassMain& W;
};

}  // namespace

// FViews, FDetailPane, FClipboardCopier and FTyping are dereferenced here, so they must have been
// created before this runs.
void TfrmPassMain::CreateUseCommands() {
    FEntryUse = std::make_unique<TEntryUse>(std::make_unique<TWindowEntryUseHost>(*this), FSession,
                                            TEntryUseParts{*FViews, *FDetailPane, *FClipboardCopier, *FTyping}, this,
                                            vtEntries, &TfrmPassMain::TickNow);
    // The handlers below capture this reference, not FEntryUse itself. Replacing or resetting
    // FEntryUse while the actions can still fire would leave them calling a destroyed object.
    TEntryUse& u = *FEntryUse;
    ConnectCommand(acOpenURL, [&u] { u.acOpenURLExecute(); });
    ConnectCommand(acCopyTAN, [&u] { u.acCopyTANExecute(); });
    ConnectCommand(acEditTAN, [&u] { u.acEditTANExecute(); });
    ConnectCommand(acPartialPassword, [&u] { u.acPartialPasswordExecute(); });
    ConnectCommand(acAddToFavorites, [&u] { u.acAddToFavoritesExecute(); });
    ConnectCommand(acRemoveFromFavorites, [&u] { u.acRemoveFromFavoritesExecute(); });
    ConnectCommand(acFavoritesMoveUp, [&u] { u.acFavoritesMoveUpExecute(); });
    ConnectCommand(acFavoritesMoveDown, [&u] { u.acFavoritesMoveDownExecute(); });
    // Both sort commands share one method; true sorts ascending, false descending.
    ConnectCommand(acSortFavAscending, [&u] { u.SortFavoritesExecute(true); });
    ConnectCommand(acSortFavDescending, [&u] { u.SortFavoritesExecute(false); });
    ConnectCommand(acMarkTANasUsed, [&u] { u.acMarkTANasUsedExecute(); });
    ConnectCommand(acCreateShellLink, [&u] { u.acCreateShellLinkExecute(); });
    // The shortcuts are set on the actions themselves, so they run the same handlers as the menu
    // commands.
    acFavoritesMoveUp->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up));
    acFavoritesMoveDown->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down));
}

}  // namespace nv
