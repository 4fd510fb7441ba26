// The main window's detail pane: the selected entry's or folder's header, its
// rows with their copy and reveal buttons, the TOTP code, the comment and the
// small tool bar below them.
#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <utility>

class QAction;
class QIcon;
class QLabel;
class QMenu;
class QScrollArea;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeView;
class QWheelEvent;
class QWidget;

namespace nv {

class TSession;
class TClipboardCopier;
struct TCurFile;
class TInfo2Item;
class TMainViews;
class TPassFile;

// What the pane needs of the window it sits in.
class IDetailPaneHost {
public:
    virtual ~IDetailPaneHost() = default;
    // Records one use of the entry; EAbort when the use is refused.
    virtual void UseItem(TInfo2Item* AItem) = 0;
    // The header's star: tag 0 adds the entry to the favourites, 1 removes it.
    virtual void btnFavoriteClick(TInfo2Item* AItem, int tag) = 0;
    // Connects a command's handler; from then on its state follows its rule.
    virtual void ConnectCommand(QAction* action, std::function<void()> handler) = 0;
};

// The window's controls and commands the pane is built from.
struct TDetailPaneControls {
    QWidget* Window = nullptr;      // the comment menu's parent; its font and texts
    QWidget* pnlDetails = nullptr;  // the pane is built into it
    QTreeView* vtEntries = nullptr;
    QAction* acCopy = nullptr;
    QAction* acSelectAll = nullptr;
    QAction* acWordwrapComments = nullptr;
    QAction* acAutoCompletion = nullptr;
    QAction* acCopyUserToClip = nullptr;
    QAction* acCopyPassToClip = nullptr;
    QAction* acCopyURLToClip = nullptr;
    QAction* acOpenURL = nullptr;
    QAction* acAddToFavorites = nullptr;
    QAction* acRemoveFromFavorites = nullptr;
    // "Custom fields" and "Active TAN" of the main menu, and the open-URL button's menu.
    QMenu* miCustomFields = nullptr;
    QMenu* miActiveTAN = nullptr;
    QMenu* pmOpenURL = nullptr;
};

class TDetailPane : public QObject {
public:
    // views: the selection, the views' models and the kind of view; clipboard: the copies of the rows' values.
    TDetailPane(IDetailPaneHost& host, TSession& session, const TMainViews& views, TClipboardCopier& clipboard,
                const TDetailPaneControls& controls);
    ~TDetailPane() override;
    TDetailPane(const TDetailPane&) = delete;
    TDetailPane& operator=(const TDetailPane&) = delete;

    // Builds the header, the rows' scroll box, the comment and the small tool bar into pnlDetails.
    void CreateDetailPane();
    void RetranslateDetailPane();
    // Rebuilds the pane for the entry list's selection.
    void ShowItemDetails();
    void ClearDetails();
    // Appends a row of the kind (0 information, 1 and 4 text, 2 secret, 3 link,
    // 7 comment, 16 card number, 17 IBAN, 18 TOTP) to ScrollBox1; the row's
    // panel, or nullptr (no row) for an empty value. A secret's value is its
    // stored encrypted text.
    QWidget* AddDetailRow(const QString& caption, const QString& value, int kind);
    void acWordwrapCommentsExecute();
    // The images of the small tool bar and the rows' buttons from the shared lists.
    void UpdateDetailImages();
    // The TOTP rows show the current code: the row of the sending timer, or all of them.
    void TimerTOTPTimer();

    // Row kinds of AddDetailRow.
    static constexpr int dkInfo = 0, dkText = 1, dkSecret = 2, dkLink = 3, dkLogin = 4, dkComment = 7,
                         dkCardNumber = 16, dkIBAN = 17, dkTOTP = 18;

    QWidget* pnlHeader = nullptr;
    QLabel* imgEntryIcon = nullptr;
    QToolButton* btnFavorite = nullptr;
    QLabel* lblDetailHeader = nullptr;
    QLabel* lblType = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    // The whole pane's comment, for the types whose only row is their note.
    QTextEdit* memComments = nullptr;
    // The small tool bar below the rows.
    QToolBar* tbSmall = nullptr;
    QToolButton* tbCustomfields = nullptr;
    QToolButton* tbSmall7 = nullptr;
    QMenu* pmComments = nullptr;

private:
    void ShowEntryRows(TInfo2Item& item);
    void ShowFolderRows(TInfo2Item& item);
    void SetDetailIcon(const QIcon& icon);
    // The clear value of a secret row while revealed or copied; wiped by the caller.
    std::string DecryptDetailValue(const QLabel* value) const;
    void btnCopyClick(QLabel* value);
    void btnRevealPress(QLabel* value);
    void btnRevealRelease(QLabel* value);
    void RefreshTOTPLabel(QLabel* value);
    void ApplyCommentWordWrap(QTextEdit* editor);
    bool ScrollBox1MouseWheel(QWheelEvent* event);
    bool memCommentsMouseWheel(QTextEdit* editor, QWheelEvent* event);
    void ClearDetailRows();

    // The open database and where it lives, from the session.
    TPassFile* WorkingFile() const;
    const TCurFile& CurrentFile() const;
    TSession& DatabaseSession() { return FSession; }
    TInfo2Item* GetSelectedItem() const;
    int SelectedEntryCount() const;
    QModelIndex SelectedFolderNode() const;
    void UseItem(TInfo2Item* AItem) { FHost.UseItem(AItem); }
    void ConnectCommand(QAction* action, std::function<void()> handler) {
        FHost.ConnectCommand(action, std::move(handler));
    }
    void CopyItemFieldToClipboard(TInfo2Item* AItem, int AKind, std::string& AText);

    IDetailPaneHost& FHost;
    TSession& FSession;
    const TMainViews& FViews;
    TClipboardCopier& FClipboard;
    QWidget* const FWindow;
    QWidget* const pnlDetails;
    QTreeView* const vtEntries;
    QAction* const acCopy;
    QAction* const acSelectAll;
    QAction* const acWordwrapComments;
    QAction* const acAutoCompletion;
    QAction* const acCopyUserToClip;
    QAction* const acCopyPassToClip;
    QAction* const acCopyURLToClip;
    QAction* const acOpenURL;
    QAction* const acAddToFavorites;
    QAction* const acRemoveFromFavorites;
    QMenu* const miCustomFields;
    QMenu* const miActiveTAN;
    QMenu* const pmOpenURL;
    QWidget* FRowsHost = nullptr;
    QPointer<QTextEdit> FCommentsTarget;  // pmComments' Tag
};

}  // namespace nv
