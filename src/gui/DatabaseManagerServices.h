// What the shared services use of the Database Manager: the state of the
// enterprise-server connection and the pictures of the WebDAV service presets.
// The Database Manager installs its implementation at start; until then the
// defaults answer (no connection).
#pragma once

#include <string>

namespace nv {

// Rows of the WebDAV service preset table.
constexpr int kWebDAVServiceCount = 9;

class IDatabaseManager {
public:
    virtual ~IDatabaseManager() = default;
    // The enterprise-server connection is up.
    virtual bool ServerConnected() const { return false; }
    // The host the connection goes to.
    virtual std::string ServerHost() const { return {}; }
    // Row row of the WebDAV service presets shows image imageIndex of the service icons.
    virtual void SetServiceImageIndex(int row, int imageIndex) { (void)row, (void)imageIndex; }
};

IDatabaseManager& DatabaseManager();
// nullptr puts the default back. The caller keeps ownership.
void SetDatabaseManager(IDatabaseManager* manager);

}  // namespace nv
