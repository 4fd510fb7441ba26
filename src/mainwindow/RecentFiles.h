// The recent-files list of the File menu and of the Open button's menu: the
// settings' RecentFiles, newest first, local paths relative to the program
// folder; a local database also goes to the desktop's recent documents.
#pragma once

#include <string>

class QMenu;
class QObject;

namespace nv {

class TSession;
class TSettingsWriter;

// What the list needs of the window it works for.
class IRecentFilesHost {
public:
    virtual ~IRecentFilesHost() = default;
    // A recent file was chosen from a menu.
    virtual void MRUOpenFile(const std::string& fileName) = 0;
};

class TRecentFiles {
public:
    // miReopen and popMRU: the menus that show the list; context: the window
    // their items belong to.
    TRecentFiles(IRecentFilesHost& host, const TSession& session, TSettingsWriter& settings, QMenu* reopenMenu,
                 QMenu* recentMenu, QObject* context);
    TRecentFiles(const TRecentFiles&) = delete;
    TRecentFiles& operator=(const TRecentFiles&) = delete;

    // To the top of the list (once, at most 20 kept); the settings are written soon.
    void AddToMRUList(const std::string& path);
    void DeleteFromMRUList(const std::string& path);
    // The menus from the list, without its empty lines.
    void BuildMRUList();

private:
    IRecentFilesHost& FHost;
    const TSession& FSession;
    TSettingsWriter& FSettings;
    QMenu* const miReopen;
    QMenu* const popMRU;
    QObject* const FContext;
};

}  // namespace nv
