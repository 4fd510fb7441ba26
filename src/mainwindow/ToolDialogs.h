// The dialogs and programs of other parts that the main window's tool
// commands open. A command whose dialog is not installed does nothing.
#pragma once

#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace nv {

class TInfo2Item;
class TInfo2Items;
class TPassFile;
struct TCurFile;
class TSession;

struct TToolDialogs {
    // Printing: a list (folder or whole database), the favourites, given entries.
    std::function<void(TInfo2Items& list)> PrintEntries;
    std::function<void(TPassFile& db)> PrintFavorites;
    std::function<void(const std::vector<TInfo2Item*>& entries)> PrintSelected;
    // The import wizard into the target list (which it may change); true when it imported entries.
    std::function<bool(TInfo2Items*& target)> ImportWizard;
    std::function<void(TInfo2Items& list)> ExportWizard;
    // The reasons an enterprise-server database asks before printing and
    // exporting (true on Yes), and announcing the work with that reason.
    std::function<bool(const std::string& fileName, std::string& reason)> AskReasonForPrint;
    std::function<bool(const std::string& fileName, std::string& reason)> AskReasonForExport;
    std::function<bool(const std::string& reason)> StartPrinting;
    std::function<bool(const std::string& reason)> StartExport;
    // The master password typed again (mode 0 print, 1 export).
    std::function<bool(int mode)> ConfirmMasterPassword;
    // Synchronisation with a second database: the downloads of internet and
    // cloud copies (false with the reason in error) and the merge itself.
    std::function<bool(TCurFile& file, std::string& error)> DownloadInternetFile;
    std::function<bool(TCurFile& file, std::string& error)> DownloadCloudFile;
    std::function<bool(TCurFile& file)> SynchronizeDatabases;
    // Wipes and empties the Database Manager's downloaded server stream.
    std::function<void()> ReleaseServerStream;
    std::function<void()> InstallOnRemovableDrive;
    std::function<bool(TPassFile& db)> EditGlobalFields;
    // The change of authentication: true on OK, with the name of the file it wrote.
    std::function<bool(TPassFile& db, TCurFile& file, std::string& writtenFile)> ChangeAuthentication;
    // Maintenance: true when the database was changed (clean-up mode 0 old, 1 expired entries).
    std::function<bool(TSession& session, int mode)> CleanUpPasswords;
    std::function<bool(TSession& session)> DuplicateSearch;
    std::function<bool(TPassFile& db)> SearchAndReplace;
    // The auto-complete sequences of the database, edited as lines; true on OK.
    std::function<bool(std::vector<std::string>& sequences)> AutoSequences;
    std::function<void()> ManageInternetServers;
    std::function<void()> AboutBox;
    std::function<bool()> RatingPrompt;
    std::function<bool()> IntroVideo;
    // The outside files for the file tools (job 0 encrypt, 1 decrypt, 2
    // erase); the open dialog unless one is installed.
    std::function<QStringList(int job)> ChooseOutsideFiles;
};

// The list file through which outside files reach the file tools: the folder
// of the first file with a trailing "/", then the file names, every line
// ended by CR LF. Windows-1252 without a byte-order mark; where a name does
// not fit that code page, UTF-8 with a byte-order mark (nothing is lost).
std::string FileToolsListText(const std::vector<std::string>& files);
// A new empty file of mode 0600 for the list, in a folder only this user may
// reach ($XDG_RUNTIME_DIR); "" when none can be made.
std::string CreatePrivateListFile();

}  // namespace nv
