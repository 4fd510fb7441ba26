// The entry selection prompt: when a web form, or a set of encrypted outside
// files, matches several entries of the open database, the user picks one.
#pragma once

#include <QElapsedTimer>

#include <string>
#include <vector>

#include "gui/DialogTemplate.h"
#include "platform_desktop/DesktopTypes.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace nv {

class TInfo2Item;
class TPassFile;

class TfrmSelectPassword : public TfrmDialogTemplate {
    Q_OBJECT
public:
    explicit TfrmSelectPassword(QWidget* parent = nullptr);

    // One row per entry, sorted by the current sort, the first row selected.
    void SetEntries(const std::vector<TInfo2Item*>& entries);
    // The entry of the first selected row; null when none.
    TInfo2Item* SelectedEntry() const;
    // Where the prompt shows (the placement over the outside window).
    void SetPlace(const TScreenRect& rect) { FRect = rect; }
    int Counter() const { return FCounter; }

    void UpdateActions();
    // The sort of every prompt of the program's run: column and direction (+1, -1).
    static int SortColumn();
    static int SortDirection();
    static void ResetSort();

    void done(int result) override;

protected:
    void RetranslateUi() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;

private:
    void chkAutoClosePasswordSelectClick();
    void Timer1Timer();
    void lvPasswordsColumnClick(int column);
    void lvPasswordsDblClick();
    void btnOKClick();
    void SortRows();
    void ResetCounter();
    void UpdateCounterCaption();

    QLabel* lblMainInstruction;
    QTreeWidget* lvPasswords;
    QCheckBox* chkAutoClosePasswordSelect;
    QPushButton* btnNotNow;
    QPushButton* btnOK;
    QPushButton* bbnCancel;
    QTimer* Timer1;

    TInfo2Item* FSelected = nullptr;
    TScreenRect FRect;
    bool FPlaced = false;
    QElapsedTimer FShownAt;
    int FCounter = 10;
};

// The entries for a page address, in the tree's walk order: not DoNotAddon,
// matching the address, readable (seal checked), not expired while
// HideExpiredSearch is on. Empty without a database (db null).
std::vector<TInfo2Item*> FindEntriesForURL(TPassFile* db, const std::string& url);
// Encrypted-file entries that list one of the files (one full path a line).
std::vector<TInfo2Item*> FindEncryptedFileEntries(TPassFile* db, const std::string& files);

// Shows the prompt beside the foreground window with the matches (a single
// match is taken without it); null for every answer but OK. "Ignore this URL"
// puts the address on the ignore list. An https entry for a page of another
// scheme is returned only when the user confirms it, here and below.
TInfo2Item* SelectEntryForWebForm(TPassFile& db, const std::string& url, const std::vector<TInfo2Item*>& matches);
// The entry to fill for the address: the only match, the last opened one
// (lastLaunched, the launch context's fingerprint), the user's choice. Raises
// EAbort while another dialog is open and several match.
TInfo2Item* SelectEntryForURL(TPassFile* db, TWindowId window, const std::string& url,
                              const std::string& lastLaunched = {});
// The entry whose password opens the files; the same decision as above.
TInfo2Item* SelectEncryptedFileEntry(TPassFile* db, TWindowId window, const std::string& files,
                                     const std::string& lastLaunched = {});

}  // namespace nv
