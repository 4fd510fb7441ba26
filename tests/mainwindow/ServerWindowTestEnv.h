// The window against the enterprise test server: a test CA for the suite,
// the server's database folder with databases under the key of alice's
// password, the server started with its switches, the program's session
// signing in to it, and everything put back afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../server/ServerPeer.h"
#include "MainWindowTestEnv.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "database/format/DatabaseFile.h"
#include "database/format/FileType.h"
#include "server/ServerSession.h"

class ServerWindowTest : public MainWindowTest {
protected:
    static void SetUpTestSuite() {
        Pki = new nvtest::TestPki;
        setenv("SSL_CERT_FILE", Pki->CaFile.c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete Pki;
        Pki = nullptr;
    }
    static inline nvtest::TestPki* Pki = nullptr;

    void SetUp() override {
        MainWindowTest::SetUp();
        Passwords = Dir / "databases";
        ForceDirectories(Passwords);
        Store = Dir / "server";
        ForceDirectories(Store);
    }
    void TearDown() override {
        CloseWindow();
        TServerSession& s = ProgramServerSession();
        s.Requests().ClearDatabase();
        s.Client().DisconnectFromServer();
        Server.reset();
        MainWindowTest::TearDown();
    }
    // The open database is given up as the program does on closing (its
    // offline journal with it) before the window goes.
    void CloseWindow() {
        if (Window) Window->Opener().ClosePasswordFile();
        Window.reset();
    }
    // A database of the server with entries and folders of these names, under the key of alice's password.
    void WriteServerDatabase(const std::string& name, const std::vector<std::string>& entries,
                             const std::vector<std::string>& folders = {}) {
        TPassFile db;
        for (const std::string& e : entries) {
            TInfo2Item& item = db.Passwords.Add();
            item.ID = e;
            item.SetCDate(Now() - 1);
        }
        for (const std::string& f : folders) {
            TInfo2Item& folder = db.Passwords.Add();
            folder.ID = f;
            folder.SetIsGroup(true);
            folder.SetCDate(Now() - 1);
        }
        const std::string file = JoinPath(Store, name);
        SavePassFileToFile(file, TKey256{}, db);
        TCurFile info;
        info.FileType = ftPSWD;
        info.GetInfoFromFile(file);
        SavePassFileToFile(file, info.KeyFromPassword("secret", nullptr), db);
    }
    // The server on the database folder with further switches; the session signs in to it as alice.
    void StartServer(std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--databases", Store});
        StartServerWith(std::move(more));
    }
    // The server with these switches besides its certificate.
    void StartServerWith(std::vector<std::string> switches) {
        std::vector<std::string> args{"--cert", Pki->Good, "--key", Pki->Key};
        args.insert(args.end(), switches.begin(), switches.end());
        Server = std::make_unique<nvtest::TestServer>(args);
        TServerSession& session = ProgramServerSession();
        session.Client().Settings().DiscoveryTimeoutMs = 200;
        session.Client().Settings().ResponseTimeoutMs = 5000;
        const int port = Server->Port;
        session.ShowLoginDialog = [port](TServerClient& c) {
            return c.ConnectToServer("localhost", static_cast<uint16_t>(port), "alice", "secret");
        };
    }

    std::string Store;
    std::unique_ptr<nvtest::TestServer> Server;
};
