// The enterprise server's requests on entries, as the session makes them.
#pragma once

#include <string>
#include <vector>

namespace nv {

class TInfo2Item;
class TInfo2Items;

// Installed by the server client while a server database is open. Each
// request answers false when the server refused; the reason is the client's
// to tell. A lost connection the user did not restore raises EAbort.
class IEntryServer {
public:
    virtual ~IEntryServer() = default;
    // folder: the folder that holds the new entry, nullptr at the top level.
    virtual bool CreateItem(TInfo2Item* folder, TInfo2Item& item) = 0;
    virtual bool UpdateItem(TInfo2Item& item) = 0;
    virtual bool LockItem(TInfo2Item& item) = 0;
    virtual bool UnlockItem(TInfo2Item& item) = 0;
    // The entry goes into the list (a folder's or the top level).
    virtual bool MoveItem(TInfo2Item& item, TInfo2Items& target) = 0;
    virtual bool DeleteItems(const std::vector<std::string>& fingerPrints, const std::string& reason) = 0;
    // Imported folders and entries, all in one request, into folder (nullptr:
    // the top level); they reach the local tree later from the server. A
    // client without the request refuses.
    virtual bool ImportItems(const TInfo2Items& items, TInfo2Item* folder) {
        (void)items, (void)folder;
        return false;
    }
};

}  // namespace nv
