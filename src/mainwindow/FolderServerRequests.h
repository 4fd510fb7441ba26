// The server client's requests for a database on the enterprise server, as
// the main window calls them; without a client every request counts as refused.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace nv {

class TIconItem;
class TInfo2Item;
class TInfo2Items;
class TPWDAccessRights;
class TStream;

struct TFolderServerRequests {
    std::function<bool()> EnsureConnected;
    std::function<bool(TInfo2Item& folder, const std::string& newName)> RenameFolder;
    std::function<bool(const std::string& category)> AddCategory;
    std::function<bool(const std::string& category)> DeleteCategory;
    // Entries (folder: the folder that holds the entry, nullptr at the top level).
    std::function<bool(TInfo2Item* folder, TInfo2Item& item)> CreateItem;
    // A new folder (parent: the folder that holds it, nullptr at the top level).
    std::function<bool(TInfo2Item* parent, TInfo2Item& folder)> CreateFolder;
    std::function<bool(TInfo2Item& item)> UpdateItem;
    std::function<bool(TInfo2Item& item)> LockItem;
    std::function<bool(TInfo2Item& item)> UnlockItem;
    std::function<bool(const std::vector<std::string>& fingerPrints, const std::string& reason)> DeleteItems;
    std::function<bool(TInfo2Item& item, TInfo2Items& target)> MoveItem;
    // Imported folders and entries in one request (folder: nullptr at the top level).
    std::function<bool(const TInfo2Items& items, TInfo2Item* folder)> ImportItems;
    // An export starts, for the reason the user gave.
    std::function<bool(const std::string& reason)> StartExport;
    // A use of the entry on a database that logs every access.
    std::function<bool(TInfo2Item& item)> AccessItem;
    std::function<bool(TInfo2Item& item, const TPWDAccessRights& rights)> AddPermission;
    std::function<bool(const std::vector<TInfo2Item*>& items)> RevokePermission;
    std::function<bool(TInfo2Item& item, const std::string& reason)> RequestApproval;
    std::function<bool(TInfo2Item& item)> BreakSeal;
    // A document entry's content: sent from the stream's start, or loaded into it.
    std::function<bool(const TInfo2Item& item, TStream& data)> CreateDocument;
    std::function<bool(const TInfo2Item& item, TStream& data)> LoadDocument;
    // Custom icons of the database.
    std::function<bool(const TIconItem& icon)> AddImage;
    std::function<bool(int index)> DeleteImage;
    // The text of the server's last answer.
    std::function<QString()> LastServerResponse;
};

}  // namespace nv
