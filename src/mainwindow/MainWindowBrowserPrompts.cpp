// The browser prompts in the main window's hooks, and what the prompts need
// of the main window: its window service, selection, modified flag, top-bar
// mode, location and entry editor.
#include "base/Log.h"
#include "browser/AddPassword.h"
#include "browser/BrowserPrompts.h"
#include "browser/ExternalPassword.h"
#include "browser/SelectPassword.h"
#include "browser/StorePassword.h"
#include "browser/UpdatePassword.h"
#include "browser/UpdateURL.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "entries/EntryEditorServices.h"
#include "entries/ImagesEditor.h"
#include "mainwindow/MainWindow.h"

namespace nv {

// Connects the browser prompts to this window in two passes. The service table is filled without
// condition, so a second call replaces its entries, while a hook such as SelectEntryForWebForm is
// set only if still empty, so one installed earlier stays. At run time a hook reads WorkingFile()
// anew, hands the database to the free function of the same name and reports no result when no
// file is open. Most lambdas hold the window's pointer, so they must not be called after it is
// gone.
void TfrmPassMain::InstallBrowserPrompts() {
    TBrowserPromptServices& s = BrowserPromptServices();
    s.Windows = [this] { return Windows(); };
    s.SelectedCollection = [this] { return Views().GetSelectedCollection(); };
    s.SetModified = [this] { SetModified(true); };
    s.InTopBarMode = [] { return InTopBarMode; };
    s.ServerDatabase = [this] { return CurrentFile().Location == flPWDServer; };
    s.EditInfoItem = [this](TInfo2Item& item) {
        // The editor treats the new entry as one of a local database.
        struct TRestore {
            TCurFile& File;
            // Takes its value from File, which works because File is declared above it and so is
            // initialised first; the old location is saved before the assignment below.
            TFileLocation Location = File.Location;
            ~TRestore() { File.Location = Location; }
        } restore{CurrentFile()};
        // The destructor of restore puts the old location back on return and also when the editor
        // throws, so a server database does not stay marked as local.
        CurrentFile().Location = flLocal;
        return EditInfoItem(&item);
    };
    s.ShowVirtualKeyboard = [](QWidget* form, QWidget* edit) {
        if (EntryEditorDialogs().ShowVirtualKeyboard) EntryEditorDialogs().ShowVirtualKeyboard(form, edit);
    };
    s.HideVirtualKeyboard = [] {
        if (EntryEditorDialogs().HideVirtualKeyboard) EntryEditorDialogs().HideVirtualKeyboard();
    };

    if (!SelectEntryForWebForm)
        SelectEntryForWebForm = [this](const std::string& url, const std::vector<TBrowserEntry>& matches) {
            std::vector<TInfo2Item*> entries;
            // Matches whose fingerprint is no longer found are dropped: of three matches with one
            // deleted, two are offered. Without a working file the list stays empty, which also
            // keeps the call below from dereferencing a null file.
            for (const TBrowserEntry& match : matches)
                if (TInfo2Item* item = WorkingFile() ? WorkingFile()->Passwords.FindByFinger(match.FingerPrint, true) : nullptr)
                    entries.push_back(item);
            TInfo2Item* chosen = entries.empty() ? nullptr : ::nv::SelectEntryForWebForm(*WorkingFile(), url, entries);
            return chosen ? chosen->FingerPrint() : std::string();
        };
    if (!AssociateURLWithEntry)
        AssociateURLWithEntry = [this](const std::string& url, TInfo2Item& item, int& code, TInfo2Items*& folder) {
            // Set before the file is tested, so the caller reads a defined code even when null is
            // returned.
            code = 0;
            return WorkingFile() ? ::nv::AssociateURLWithEntry(*WorkingFile(), 0, url, item, code, folder) : nullptr;
        };
    if (!ConfirmAddPassword)
        ConfirmAddPassword = [this](TInfo2Item& item, TInfo2Items*& folder) {
            return WorkingFile() && ::nv::ConfirmAddPassword(*WorkingFile(), 0, item, folder);
        };
    if (!ConfirmUpdatePassword)
        ConfirmUpdatePassword = [](TInfo2Item& item) { return ::nv::ConfirmUpdatePassword(0, item); };
    if (!StorePasswordForFiles)
        StorePasswordForFiles = [this](TWindowId window, TInfo2Item& item, TInfo2Items*& folder) {
            return WorkingFile() && ::nv::StorePasswordForFiles(*WorkingFile(), window, item, folder);
        };
    if (!SetAddOnPassword) SetAddOnPassword = [](const QString& warning) { return ::nv::SetAddOnPassword(warning); };
    if (!LoadNewEntryFavicon)
        LoadNewEntryFavicon = [](TInfo2Item& item) {
            // A failed icon download is logged and ends here, so it cannot break off the adding of
            // the entry.
            try {
                LoadEntryFavicon(item, false);
            } catch (const std::exception&) {
                LogCurrentException(lcBrowser, "site icon of a new entry");
            }
        };
}

}  // namespace nv
