// Commands that use an entry without changing its values: opening its
// address or remote connection, the TANs, the partial password, the
// Favorites list and desktop links that open an entry.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QTreeView;
class QWidget;

namespace nv {

class IProcessLauncher;
class TClipboardCopier;
class TDetailPane;
class TInfo2Item;
class TMainViews;
class TPassFile;
class TSession;
class TTypingController;
struct TCurFile;

// What the use of entries needs of the window.
class IEntryUseHost {
public:
    virtual ~IEntryUseHost() = default;
    // Records one use of the entry; EAbort when the use is refused.
    virtual void UseItem(TInfo2Item* AItem) = 0;
    // The TAN submenus and the TAN commands' captions and states.
    virtual void UpdateMenuItems() = 0;
};

// The window's components the commands work with.
struct TEntryUseParts {
    TMainViews& Views;
    TDetailPane& Details;
    TClipboardCopier& Clipboard;
    TTypingController& Typing;  // a PuTTY session types its password
};

class TEntryUse {
public:
    // window: the dialogs' parent; clock: the monotonic clock in milliseconds.
    TEntryUse(std::unique_ptr<IEntryUseHost> host, TSession& session, const TEntryUseParts& parts, QWidget* window,
              QTreeView* vtEntries, std::function<qint64()> clock);
    ~TEntryUse();
    TEntryUse(const TEntryUse&) = delete;
    TEntryUse& operator=(const TEntryUse&) = delete;

    // Opens the entry's target: its address in a browser or its remote
    // connection; waitMs keeps events running after a browser start. True
    // when a browser target was opened.
    bool OpenItemURL(TInfo2Item* AItem, int waitMs);
    void acOpenURLExecute();
    void acCopyTANExecute();
    void acEditTANExecute();
    // The TAN editor on the active TAN (used: its used date starts at now).
    void EditActiveTAN(TInfo2Item* AItem, bool AUsed);
    void acMarkTANasUsedExecute();
    void acPartialPasswordExecute();

    void acAddToFavoritesExecute();
    void acRemoveFromFavoritesExecute();
    void acFavoritesMoveUpExecute();
    void acFavoritesMoveDownExecute();
    // The stored order of the favourites sorted by their entries' names.
    void SortFavoritesExecute(bool ascending);
    // The first selected favourite changes places with its neighbour in the list (step -1 or 1).
    void MoveFavorite(int step);
    // The favourites of a server database written to the ".fav" file beside its local copy.
    void SaveServerFavorites();
    // The detail pane's star: tag 0 adds the entry to the favourites, 1 removes it.
    void btnFavoriteClick(TInfo2Item* AItem, int tag);

    // A desktop entry that starts the program on the open database and the entry.
    void acCreateShellLinkExecute();

    // The program starter of remote connections (the desktop's unless a test puts another in).
    IProcessLauncher& ProcessLauncher();
    void SetProcessLauncher(std::unique_ptr<IProcessLauncher> launcher);
    // The partial-password window; unset: nothing opens.
    std::function<void(TInfo2Item& item)> ShowPartialPassword;

private:
    // The window's and its components' parts under the names the commands use.
    TPassFile* WorkingFile() const;
    const TCurFile& CurrentFile() const;
    void SetModified(bool value);
    TMainViews& Views() { return FViews; }
    TDetailPane& Details() { return FDetails; }
    void UseItem(TInfo2Item* AItem) { FHost->UseItem(AItem); }
    void UpdateMenuItems() { FHost->UpdateMenuItems(); }
    qint64 TickNow() const { return FClock(); }

    std::unique_ptr<IEntryUseHost> FHost;
    TSession& FSession;
    TMainViews& FViews;
    TDetailPane& FDetails;
    TClipboardCopier& FClipboard;
    TTypingController& FTyping;
    QWidget* const FWindow;
    QTreeView* const vtEntries;
    std::function<qint64()> FClock;
    std::unique_ptr<IProcessLauncher> FLauncher;
};

}  // namespace nv
