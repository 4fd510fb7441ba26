// The test server's databases and the traffic about them: the stored
// streams it hands out per user, the answers to every request on a
// database, the locks, documents and the pushes to the other clients that
// have the database open. Connections are served on their own threads; a
// push waits in the receiving connection's outbox until its thread sends it.
//
//   --database NAME=FILE          a database every user may open
//   --database-for USER:NAME=FILE that user's own stream of NAME
//   --readonly USER               that user's changes are refused (4)
//   --metadata JSON               data2 of the download (default {"mirror_status":1})
//   --server-data JSON            the answer to 91396 (default: built from the databases)
//   --also-user USER:PASSWORD     a second account
//   --allowed-files NAME=RIGHTS;...  the list 90114 sent after every sign-in
//
// Test-only requests: 99001 pushes its parts to every other connection
// (text: {"type":N,"result":N,"text":"..."}, data and data2 as they are).
#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/core/DataPacket.h"

namespace nvtest {

constexpr uint32_t rtTestPush = 99001;

struct TPush {
    uint32_t Type = 0, Result = 0;
    std::string Text, Data, Data2;
};

struct TTestConnection {
    int Id = 0;
    int Fd = -1;
    std::string User;
    bool SignedIn = false;  // under M
    std::set<std::string> OpenDatabases;  // lower case
    std::mutex M;
    std::deque<TPush> Outbox;
};

class TTestDatabases {
public:
    // Reads the switches above from the server's arguments.
    void Configure(const std::map<std::string, std::vector<std::string>>& args);
    void Register(const std::shared_ptr<TTestConnection>& connection);
    void Unregister(int id);
    // Closes every connection's socket (the offline switch).
    void ShutdownAll();
    bool Knows(const std::string& user, const std::string& password) const;
    // The list of the databases the user may open (90114), when configured.
    bool AllowedFilesPush(TPush& push) const;

    // The answers to a request of a signed-in connection; false for a type
    // this does not handle.
    bool Handle(TTestConnection& from, const nv::TCSDataPacket& request, std::vector<TPush>& answers);

private:
    void Broadcast(const TTestConnection& from, const std::string& database, const TPush& push, bool all);
    std::string StreamFor(const std::string& user, const std::string& name) const;
    std::string ServerData() const;

    mutable std::mutex FM;
    std::map<std::string, std::string> FFiles;  // name -> file
    std::map<std::string, std::string> FUserFiles;  // user:name -> file
    std::set<std::string> FReadOnly;
    std::map<std::string, std::string> FUsers;  // also-user -> password
    std::string FMetadata = R"({"mirror_status":1})";
    std::string FServerData;
    std::string FAllowedFiles;  // lines "name=rights", CR LF apart; empty: none sent
    std::map<std::string, int> FLocks;  // fingerprint (lower case) -> connection
    std::map<std::string, std::string> FDocuments;
    std::map<int, std::shared_ptr<TTestConnection>> FConnections;
};

}  // namespace nvtest
