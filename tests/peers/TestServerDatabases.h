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
//   --db-password P               the databases' password (default "secret"), for the
//                                 rights of a grant and the entries of a revocation
//   --refuse-update FINGERPRINT   updates and moves of that entry are refused (9), its lock is not
//   --allowed-files NAME=RIGHTS;...  the list 90114 sent after every sign-in
//
// Grants (90166) give only rights the granting user holds on the entry in
// their stream of the database (4 otherwise); a revocation (90169) names
// entries of the database and a deletion (90168) a grant the database or
// this run knows (2 otherwise). A seal is broken (90882) only after its
// approval was requested (90881) and given (99002); 4 otherwise.
//
// Test-only requests: 99001 pushes its parts to every other connection
// (text: {"type":N,"result":N,"text":"..."}, data and data2 as they are);
// 99002 approves the seal whose id is its text, as its approver would.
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

namespace nv {
class TPassFile;
}

namespace nvtest {

constexpr uint32_t rtTestPush = 99001;
constexpr uint32_t rtTestApproveSeal = 99002;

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
    std::deque<std::string> Script;  // items of --script sent after the answer (JSON)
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
    // Grants, revocations and seals.
    bool HandleSharing(TTestConnection& from, uint32_t type, const nv::TCSDataPacket& request, TPush& answer,
                       std::vector<TPush>& answers);
    // The result for a grant, a revocation or a deletion of a grant: 0 when the server takes it.
    uint32_t CheckSharing(TTestConnection& from, uint32_t type, const nv::TCSDataPacket& request);
    // The user's stream of the open database with that fingerprint (the only
    // open one when none has it), read with the databases' password.
    std::unique_ptr<nv::TPassFile> OpenDatabaseOf(TTestConnection& from, const std::string& fingerPrint) const;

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
    std::string FDbPassword = "secret";
    std::set<std::string> FRefuseUpdates;  // fingerprints, lower case
    std::set<std::string> FGrants;  // ids of the grants added in this run, lower case
    std::map<std::string, uint32_t> FSeals;  // seal id (lower case) -> state: 2 waiting, 3 approved, 4 broken
    std::map<int, std::shared_ptr<TTestConnection>> FConnections;
};

}  // namespace nvtest
