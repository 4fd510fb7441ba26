// The main window's part of the folder tree: renaming folders in place and
// the category list, which the server of a server database must accept.
#include <QInputDialog>
#include <QMessageBox>

#include <functional>

#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/PassFile.h"
#include "gui/Form.h"
#include "gui/Storage.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/FolderTreeModel.h"
#include "mainwindow/MainViews.h"
#include "mainwindow/MainWindow.h"

namespace nv {

namespace {

// Renames folders in place, adds single categories and edits the whole category list. For a server
// database a change is first put to ServerRequests and the local file takes it over once accepted;
// a request hook that is not installed counts as a refusal. CreateViews must run before
// acEditCategoriesExecute, because it sets the EditStringList hook which that command calls
// without testing it.
const TFormTexts kViewTexts("TfrmPassMain", {
    {"IDS_886", "Edit Categories"},
    {"txtCategoriesRefused", "The server refused these category changes:"},
});

// The category editor: one category a line.
bool DefaultEditStringList(TStringList& lines, const QString& caption, const QString& prompt) {
    TModalDialogScope modal;
    QString text;
    for (int i = 0; i < lines.Count(); ++i) text += QString::fromStdString(lines[i]) + QLatin1Char('\n');
    bool ok = false;
    const QString result = QInputDialog::getMultiLineText(DialogParent(), caption, prompt, text, &ok);
    // Cancelling returns before the list is cleared, so the caller's lines stay as they were.
    if (!ok) return false;
    lines.Clear();
    for (const QString& line : result.split(QLatin1Char('\n'))) {
        // Outer blanks and empty lines are dropped: " Web ", "" and "Mail" come back as the two
        // lines "Web" and "Mail".
        const std::string s = Trim(line.toStdString());
        if (!s.empty()) lines.Add(s);
    }
    return true;
}

}  // namespace

void TfrmPassMain::CreateViews() {
    FViews->CreateViews();
    EditStringList = DefaultEditStringList;
}

// Returns true once the folder carries the new name. With no open file, no folder behind the node,
// a blank name, or a refusal by policy or server it returns false and the old name stays.
bool TfrmPassMain::vtFoldersNewText(const QModelIndex& node, const QString& NewText) {
    // Cleared ahead of the checks, so that the early returns also leave the edit state.
    Views().GroupIsEdited = false;
    if (!WorkingFile()) return false;
    const TFolderNodeData* d = Views().FolderModel()->NodeData(node);
    TInfo2Item* folder = d ? d->Owner() : nullptr;
    const std::string text = NewText.toStdString();
    if (!folder || Trim(text).empty()) return false;
    try {
        // The policy check refuses by throwing EAbort, which becomes a plain false here; other
        // exceptions pass on to the caller.
        ItemPolicyCheck(folder, arModify);
    } catch (const EAbort&) {
        return false;
    }
    // Before the server's answer, which names the folder already.
    const bool changed = folder->ID != text;
    if (CurrentFile().Location == flPWDServer) {
        // The connection is made sure of before the rename is sent, and the local name is written
        // only after both succeeded.
        if (!ServerRequests.EnsureConnected || !ServerRequests.EnsureConnected()) return false;
        if (!ServerRequests.RenameFolder || !ServerRequests.RenameFolder(*folder, text)) return false;
    }
    folder->ID = text;
    // Offline, the post-back tells a change by its time.
    if (changed && CurrentFile().Location == flPWDServer && CurrentFile().Offline) folder->SetCDate(Now());
    // The server's answer may have rebuilt the tree: the node is looked up again.
    const QModelIndex renamed = CurrentFile().Location == flPWDServer ? Views().FindFolderNode(&folder->SubItems) : node;
    // A folder that is not found in the rebuilt tree just gets no caption update; the rename
    // itself stands.
    if (renamed.isValid()) Views().SetViewCaption(renamed);
    // Confirming the old name unchanged does not mark the database as modified.
    if (changed) FSession.SetModified(true);
    return true;
}

// Makes sure that a category is in the file's list. An empty name, no open file or a category
// already listed changes nothing, and the caller is not told of a server refusal.
void TfrmPassMain::CheckCategory(const std::string& ACategory) {
    if (ACategory.empty() || !WorkingFile() || WorkingFile()->Categories.IndexOf(ACategory) >= 0) return;
    if (CurrentFile().Location == flPWDServer) {
        // The list follows the server: a category it did not take stays out.
        if (!ServerRequests.AddCategory || !ServerRequests.AddCategory(ACategory)) return;
    }
    WorkingFile()->Categories.Add(ACategory);
}

void TfrmPassMain::acEditCategoriesExecute() {
    if (!WorkingFile()) return;
    // The editor works on a copy, so cancelling leaves the file's list alone and the old list is
    // still there to compare with.
    TStringList lines(false, false);
    for (int i = 0; i < WorkingFile()->Categories.Count(); ++i) lines.Add(WorkingFile()->Categories[i]);
    if (!EditStringList(lines, kViewTexts("IDS_886"), Tr("TfrmPassMain", "IDS_887"))) return;
    TStringList& categories = WorkingFile()->Categories;
    if (CurrentFile().Location == flPWDServer && WorkingFile()->CanModify) {
        // Only what the server accepted changes the local list; refusals are listed.
        QStringList refused;
        // Both differences are taken before the first request, since the loops below alter the
        // list. A, B, C edited to B, D gives D as added and A, C as removed; a renamed category is
        // thus an addition and a removal. Merely reordering the lines gives no difference and
        // sends nothing.
        TStringList added(false, false), removed(false, false);
        for (int i = 0; i < lines.Count(); ++i)
            if (categories.IndexOf(lines[i]) < 0) added.Add(lines[i]);
        for (int i = 0; i < categories.Count(); ++i)
            if (lines.IndexOf(categories[i]) < 0) removed.Add(categories[i]);
        // The window takes no input while the requests run. The guard's destructor enables it
        // again however the block is left, by an exception too.
        setEnabled(false);
        struct TEnableAtEnd {
            QWidget* W;
            ~TEnableAtEnd() { W->setEnabled(true); }
        } enable{this};
        // A missing hook or a failed request counts as a refusal of that one category, so that the
        // remaining ones are still asked.
        auto ask = [](const std::function<bool(const std::string&)>& request, const std::string& name) {
            try {
                return request && request(name);
            } catch (const std::exception&) {
                LogCurrentException(lcGui, "category request failed");
                return false;
            }
        };
        for (int i = 0; i < added.Count(); ++i) {
            if (ask(ServerRequests.AddCategory, added[i]))
                categories.Add(added[i]);
            else
                refused << QStringLiteral("+ ") + QString::fromStdString(added[i]);
        }
        for (int i = 0; i < removed.Count(); ++i) {
            // Looked up by name each time because deletions shift the positions: with A, B, C,
            // once A is gone, C is at 1 instead of 2.
            const int at = categories.IndexOf(removed[i]);
            if (ask(ServerRequests.DeleteCategory, removed[i]))
                categories.Delete(at);
            else
                refused << QStringLiteral("- ") + QString::fromStdString(removed[i]);
        }
        // True when at least one request was accepted: with two added, one removed and two
        // refused, 3 > 2 marks the database; with all three refused it stays unmarked.
        if (added.Count() + removed.Count() > refused.size()) FSession.SetModified(true);
        if (!refused.isEmpty())
            MessageDlg(kViewTexts("txtCategoriesRefused") + QLatin1Char('\n') + refused.join(QLatin1Char('\n')),
                       QMessageBox::Warning);
        return;
    }
    // Without server requests the edited lines replace the list as a whole, their order included.
    categories.Clear();
    for (int i = 0; i < lines.Count(); ++i) categories.Add(lines[i]);
    FSession.SetModified(true);
}

}  // namespace nv
