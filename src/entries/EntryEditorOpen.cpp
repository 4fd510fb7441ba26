// The entry editor's life: the two opening routines, the working copy, the
// close rules in their order, history and change dates, and the
// enterprise-server requests around them.
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "database/model/EntryCompare.h"
#include "database/model/EntryTypes.h"
#include "database/model/Globals.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditor.h"
#include "entries/EntryEditorPrivate.h"
#include "entries/EntryEditorServices.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "session/ServerLocks.h"

namespace nv {

namespace {

// Expiry date that ShowNewEntryEditor puts into a new entry first. Passwords, credit cards and EC
// cards then get a date of their own; the remaining types keep this one.
constexpr double kOpenNoExpiry = 2147483647.0;

void WarnOpen(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::warning(parent, caption, text);
}

QString OpenAppTitle() {
    return ApplicationTitle();
}

// Whether another readable entry below the list has that address and user name.
bool HasSameLogin(const TInfo2Items& items, const TInfo2Item* skip, const std::string& url, const std::string& login) {
    // Depth-first walk: a group is searched inside but never compared itself, and the first match
    // ends the search.
    for (const TInfo2Item& entry : items) {
        if (entry.IsGroup()) {
            if (HasSameLogin(entry.SubItems, skip, url, login)) return true;
            continue;
        }
        // The entry to leave out is recognised by its address, not by its contents, so an
        // identical second entry still counts as a match.
        if (&entry == skip || !entry.CanRead(false)) continue;
        if (AnsiSameText(entry.GetURL(), url) && AnsiSameText(entry.GetLogin(), login)) return true;
    }
    return false;
}

// Keeps the history list as it was until the server accepted the change.
class THistoryRollback {
public:
    // The history is copied at construction, so the object has to exist before AddToHistory or
    // SetCDate touches the item. It keeps a reference and must not outlive that item.
    explicit THistoryRollback(TInfo2Item& item) : FItem(item), FCDate(item.CDate()) {
        FSaved.Assign(item.HistoryItems());
    }
    void Undo() {
        FItem.EditHistoryItems().Assign(FSaved);
        FItem.SetCDate(FCDate);
    }

private:
    TInfo2Item& FItem;
    TDateTime FCDate;
    TInfo2Items FSaved;
};

}  // namespace

// The pages work on FTempItem, a copy; the caller's item is written only after exec() has
// returned. The order matters: copy, proposed date, pages, baseline, and only then the read-only
// mode.
void TfrmNewModPasswd::LoadEntry(TInfo2Item& item, bool isNew, bool readOnly) {
    FItem = &item;
    FParentList = item.Collection();
    FIsNewEntry = isNew;
    FTempItem = std::make_unique<TInfo2Item>();
    item.AssignTo(*FTempItem);
    // A licence without a purchase date proposes today, in the copy only.
    const int purchased = FieldIndex(icLicense, "IDS_LicensePurchaseDate");
    // The date is stored as text holding a whole day number, hence the floor. As it is set before
    // the baseline is taken, the proposal alone does not count as a change.
    if (!isNew && FTempItem->InfoClass() == icLicense && Trim(FieldValue(*FTempItem, purchased)).empty())
        SetFieldValue(*FTempItem, purchased, IntToStr(static_cast<int64_t>(std::floor(Date()))));
    setProperty("HelpContext", isNew ? 15 : 16);
    BuildEditorPages(*FTempItem);
    // What the pages store before the user changes anything: the rows' own
    // forms (IBAN blanks, "Never", whole days) are no change of the user's.
    FBaseline = std::make_unique<TInfo2Item>();
    FTempItem->AssignTo(*FBaseline);
    StoreEditorToItem(*FBaseline);
    if (readOnly) SetReadOnlyMode();
    // A new entry counts as changed from the start, even when nothing is typed.
    FModified = isNew;
    RetranslateUi();
}

// Runs at opening and again after acRestoreVersionExecute, so it has to cope with pages that are
// already filled.
void TfrmNewModPasswd::BuildEditorPages(TInfo2Item& Item) {
    BuildGeneralPage(Item);
    SetupOtherPages(Item);
    // The size kept for the type, within 80 % of the screen.
    int height = 0;
    for (QWidget* row : FRows) height += row->sizeHint().height();
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!IsPageVisible(tsGeneral)) height = area.height() / 2;
    height += pnlBottom->sizeHint().height() + 120;
    int width = this->width();
    if (TNVIniFile* ini = SettingsIni()) {
        const int type = Item.InfoClass();
        // The kept height applies only when it exceeds what the rows need, while the kept width
        // replaces the current one. On a 1000-pixel area, rows needing 560 and a kept 700 give
        // 700; a kept 900 is cut to 800 by the resize below.
        height = std::max(height, ini->ReadInteger("PropsDlg", Format("h%d", type), 0));
        width = ini->ReadInteger("PropsDlg", Format("w%d", type), width);
    }
    resize(std::min(width, area.width() * 4 / 5), std::min(height, area.height() * 4 / 5));
    UpdateActions();
}

void TfrmNewModPasswd::StoreEditorToItem(TInfo2Item& Item) {
    StoreGeneralPage(Item);
    StoreOtherPages(Item);
}

bool TfrmNewModPasswd::EntryChanged() const {
    // FModified covers actions that set it directly, such as deleting versions or changing the
    // second password. The comparison sees typed input only after StoreEditorToItem has run, which
    // FormCloseQuery does first.
    return FModified || (FTempItem && FBaseline && CountEntryDifferences(*FTempItem, *FBaseline) > 0);
}

void TfrmNewModPasswd::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window
    // returns. They are skipped so that the focus does not jump.
    if (!event->spontaneous()) FormShow();
}

void TfrmNewModPasswd::FormShow() {
    if (IsPageVisible(tsGeneral) && edtPassword && imgPassword) RestartStrengthTimer();
    if (IsPageVisible(tsGeneral) && edtDescription && edtDescription->isEnabled()) {
        edtDescription->setFocus();
        edtDescription->deselect();
    }
    // Deferred until control is back in the event loop.
    QTimer::singleShot(0, this, [this] { lbGeneralResize(); });
    // A flag left set from an earlier forced close would make FormCloseQuery drop changes without
    // asking.
    SetClosingModalDialogs(false);
}

void TfrmNewModPasswd::hideEvent(QHideEvent* event) {
    // The size is kept per entry type after OK and Cancel alike; BuildEditorPages reads it back
    // under the same keys.
    if (TNVIniFile* ini = SettingsIni(); ini && FTempItem) {
        const int type = FTempItem->InfoClass();
        ini->WriteInteger("PropsDlg", Format("w%d", type), width());
        ini->WriteInteger("PropsDlg", Format("h%d", type), height());
    }
    if (auto& hide = EntryEditorDialogs().HideVirtualKeyboard) hide();
    if (dmStorage) dmStorage->HideBallon();
    TForm::hideEvent(event);
}

void TfrmNewModPasswd::done(int r) {
    FModalResult = r;
    bool canClose = false;
    try {
        // The close rules run before the base class may close the window. An EAbort keeps the
        // editor open silently, another exception is shown first, and in both cases the user's
        // input stays.
        canClose = FormCloseQuery(r);
    } catch (const EAbort&) {
        canClose = false;
    } catch (const std::exception& e) {
        WarnOpen(this, OpenAppTitle(), QString::fromStdString(e.what()));
        canClose = false;
    }
    if (!canClose) return;
    FConfirmed = r == QDialog::Accepted && !FReadOnly;
    // Reached only when the window really closes, so a refused close leaves the one-time password
    // running.
    TimerTOTP->stop();
    TForm::done(r);
}

bool TfrmNewModPasswd::CheckDuplicateLogin() {
    const std::string url = FTempItem->GetURL(), login = FTempItem->GetLogin();
    // An empty address or user name is not treated as a duplicate, otherwise entries without them
    // would all match each other.
    if (url.empty() || login.empty() || !FDb) return true;
    // FItem, the real entry, is left out of the search because the copy is not part of the
    // database list.
    if (!HasSameLogin(FDb->Passwords, FItem, url, login)) return true;
    return QMessageBox::question(this, OpenAppTitle(), EditorText("IDS_82"), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool TfrmNewModPasswd::FormCloseQuery(int modalResult) {
    if (FReadOnly) return true;
    // The checks below read the working copy, so the input goes there first. Cancel needs it as
    // well, to find out whether there is anything to lose.
    StoreEditorToItem(*FTempItem);
    IEntryEditorHost& host = EntryEditorHost();
    // Brings the page to the front before setting the focus. Without a text id there is no
    // balloon, as for a refused password. It returns false so that callers can return it directly.
    const auto refuseAt = [this](QWidget* page, QWidget* control, const char* textId) {
        PageControl->setCurrentWidget(page);
        if (control && control->isEnabled()) control->setFocus();
        if (dmStorage && textId)
            dmStorage->ShowBallon(control, EditorText("ids_Warning"), EditorText(textId) + QStringLiteral("\n\n"));
        return false;
    };
    if (modalResult != QDialog::Accepted) {
        // Cancel asks nothing for a new entry or when the copy still equals the baseline.
        if (!FDb || FIsNewEntry || CountEntryDifferences(*FTempItem, *FBaseline) == 0) return true;
        // While modal dialogs are being closed by the program, the question is left out so that it
        // cannot hold up the closing.
        if (ClosingModalDialogs()) return true;
        return QMessageBox::question(this, OpenAppTitle(), EditorText("IDS_102"), QMessageBox::Yes | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Yes;
    }

    if (Trim(FTempItem->ID).empty()) return refuseAt(tsGeneral, edtDescription, "IDS_0");

    // An entry marked as safe skips the policy check. The mark comes from the additional page or
    // from an earlier choice to ignore the policy.
    if (FTempItem->InfoClass() == icPassword && !FTempItem->MarkAsSafe && edtPassword) {
        std::string password = edtPassword->GetText().toStdString();
        std::string current = FItem->GetPass();
        // Compared with the real entry, since the copy may already hold the new input. An empty
        // box is no change, so it does not reach the policy.
        const bool changed = !password.empty() && password != current;
        bool ignore = false;
        const bool accepted = !changed || MainWindow().CheckPasswordAgainstPolicy(password, false, ignore, false);
        // Both plain-text strings are wiped before the return below, so a refusal clears them too.
        WipeString(password);
        WipeString(current);
        if (!accepted) return refuseAt(tsGeneral, edtPassword, nullptr);
        if (changed) {
            // A new password restarts the expiry period.
            if (!FIsNewEntry) FTempItem->EDate = GetDefaultExpiryDate();
            FTempItem->MarkAsSafe = ignore;
        }
    }

    // A ticked warning needs a text, and the fourth level also needs the verification text; input
    // of blanks only is refused.
    if (IsPageVisible(tsConditional) && chkShowWarning->isChecked()) {
        if (Trim(memWarningMessage->toPlainText().toStdString()).empty())
            return refuseAt(tsConditional, memWarningMessage, "IDS_111");
        if (rbWarningLevel4->isChecked() && Trim(edtWarningVerification->text().toStdString()).empty())
            return refuseAt(tsConditional, edtWarningVerification, "IDS_111");
    }

    if (FIsNewEntry) {
        if (!CheckDuplicateLogin()) {
            if (edtURL && edtURL->isEnabled()) edtURL->setFocus();
            return false;
        }
        if (host.IsServerDatabase()) {
            try {
                // The date has to be set before CreateItem is handed the entry.
                FTempItem->SetCDate(Now());
                host.EnsureConnected();
                // No owner means the top level, and the folder is then null.
                TInfo2Item* folder = FParentList ? FParentList->GetOwner() : nullptr;
                // A refusal returns false and keeps the editor open with the input, so the user
                // can correct it and press OK again.
                if (!host.CreateItem(folder, *FTempItem)) {
                    WarnOpen(this, OpenAppTitle(), host.LastServerResponse());
                    return false;
                }
            } catch (const EAbort&) {
                return false;
            } catch (const std::exception&) {
                WarnOpen(this, OpenAppTitle(), EditorText("IDS_107"));
                return false;
            }
        }
        return true;
    }

    // OK without a change adds no version and sends nothing to the server.
    if (EntryChanged()) {
        THistoryRollback rollback(*FTempItem);
        const int keep = FTempItem->KeepHistory();
        const bool databaseKeeps = FDb ? FDb->KeepHistory : true;
        // 1 means keep a version, 2 means follow the database, and another value keeps none. With
        // 2 and a database that does not keep history, nothing is added. The version is made from
        // FItem, which still holds the old values, and goes into the copy's list.
        if (keep == 1 || (keep == 2 && databaseKeeps)) FItem->AddToHistory(FTempItem->EditHistoryItems());
        FTempItem->SetCDate(Now());
        if (host.IsServerDatabase()) {
            bool updated = false;
            try {
                host.EnsureConnected();
                updated = host.UpdateItem(*FTempItem);
            } catch (...) {
                // Without the undo, a second OK after a lost connection would add the same version
                // again. The rethrown error is reported by done(), which leaves the editor open.
                rollback.Undo();
                throw;
            }
            if (!updated) {
                // Nothing of a refused change stays, the version it would have added neither.
                rollback.Undo();
                WarnOpen(this, OpenAppTitle(), host.LastServerResponse());
                return false;
            }
        }
    }
    return true;
}

bool ShowEntryEditor(TPassFile& db, TInfo2Item& Item, bool ReadOnly) {
    // The rights are checked before a lock is taken or a window is built.
    ItemPolicyCheck(&Item, arUse | arRead, 0, false);
    IEntryEditorHost& host = EntryEditorHost();
    // Viewing takes no lock.
    const bool server = host.IsServerDatabase() && !ReadOnly;
    // The lock outlives the form, also when an error ends the call.
    TServerLocks locks(server ? &host : nullptr);
    if (server) {
        host.EnsureConnected();
        if (!locks.Lock(Item)) {
            WarnOpen(QApplication::activeWindow(), EditorText("IDS_1a"), host.LastServerResponse());
            return false;
        }
    }

    TModalDialogScope modal;
    TfrmNewModPasswd frm(&db, DialogParent());
    frm.LoadEntry(Item, false, ReadOnly);
    // OK without a change leaves the entry, and so the database, as they were.
    const bool confirmed = frm.exec() == QDialog::Accepted && !ReadOnly && frm.EntryChanged();
    if (confirmed) {
        // First write to the real entry. The form is declared after the lock, so it is destroyed
        // first and this block still runs under the lock.
        frm.TempItem().AssignTo(Item);
        SetItemAuthor(&db, Item);
        Item.SetCDate(Item.CDate());  // the folders above follow a later change
    }
    return confirmed;
}

bool ShowNewEntryEditor(TPassFile& db, TInfo2Item& Item) {
    TInfo2Items* list = Item.Collection();
    // Inside a folder its own policy decides; at the top level the database's insert right does,
    // and without that right the call ends with false.
    if (list && list->GetOwner()) {
        ItemPolicyCheck(list->GetOwner(), arModify, 0, false);
    } else if (!db.CanInsert) {
        return false;
    }
    IEntryEditorHost& host = EntryEditorHost();
    if (host.IsServerDatabase()) host.EnsureConnected();

    TModalDialogScope modal;
    TfrmNewModPasswd frm(&db, DialogParent());
    // Defaults go into the item before LoadEntry copies it, so the editor shows them. A cancelled
    // editor returns false and leaves them in the item.
    Item.SetCDate(Now());
    Item.LastAccessed = Now();
    SetDefaultEntryImage(Item);
    Item.Importance = 1;
    Item.EDate = kOpenNoExpiry;
    switch (Item.InfoClass()) {
        case icPassword:
            Item.Template = DefaultSequence;
            Item.EDate = GetDefaultExpiryDate();
            break;
        case icCreditCard:
            // Dates count in days, so this is 365 days from now, with the time of day kept.
            Item.EDate = Now() + 365;
            break;
        case icLicense:
            Item.ImageIndex = 51;
            break;
        case icIdentity:
            SetFieldValue(Item, FieldIndex(icIdentity, "IDS_IdentityBirthDate"),
                          IntToStr(static_cast<int64_t>(std::floor(Date()))));
            break;
        case icInformation:
            Item.ImageIndex = 53;
            break;
        case icECCard:
            Item.Template = DefaultSequence;
            Item.EDate = Now() + 720;
            break;
        case icTeamViewer:
            SetFieldValue(Item, FieldIndex(icTeamViewer, "IDS_TeamViewerMode"), "0");
            break;
        default:
            break;
    }
    frm.LoadEntry(Item, true, false);
    if (frm.exec() != QDialog::Accepted) return false;
    frm.TempItem().AssignTo(Item);
    SetItemAuthor(&db, Item);
    Item.SetCDate(Now());
    return true;
}

}  // namespace nv
