// The cloud drives against mock servers of each provider's REST API, written
// from the providers' public documentation and started on 127.0.0.1: the
// product folder, listing, upload, download and delete, expired tokens and
// their refresh, the code exchange, error answers and slow transfers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "LocalServers.h"
#include "MockCloudProvider.h"
#include "locations/core/CloudDrives.h"
#include "locations/core/LoopbackRedirect.h"

using namespace nv;
using nlohmann::json;
using nvtest::TDriveState;
using nvtest::TMockProvider;

namespace {

// Token store held in memory, so a test can read what a drive has stored. Load goes through
// operator[], which means an unknown section gives empty tokens and also leaves an empty entry
// behind.
struct TMemoryStore : ICloudTokenStore {
    std::map<std::string, TCloudTokens> Saved;
    TCloudTokens Load(const std::string& section) override { return Saved[section]; }
    void Save(const std::string& section, const TCloudTokens& tokens) override { Saved[section] = tokens; }
    void Erase(const std::string& section) override { Saved.erase(section); }
};

struct TProviderCase {
    const char* Name;
    TCloudProvider Provider;
};
// GoogleTest finds this by argument lookup and prints the provider's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TProviderCase& c, std::ostream* os) { *os << c.Name; }

class CloudDrive : public ::testing::TestWithParam<TProviderCase> {
protected:
    // The mock has to exist first, because the drive is built from its endpoints. The drive starts
    // with an access and a refresh token already set, so the tests can list at once without a
    // sign-in.
    void SetUp() override {
        Mock = std::make_unique<TMockProvider>(GetParam().Provider, State);
        Drive = MakeCloudDrive(GetParam().Provider, Mock->Endpoints(), {"client", "secret"}, &Store);
        Drive->Tokens = {"tok1", "ref1"};
        Local = Dir / "team.pswe";
    }
    void Write(const std::string& path, const std::string& content) { nvtest::WriteFile(path, content, 0600); }
    // Tells which outcome an expired token has: Dropbox is the one provider here whose drive makes
    // no refresh request and reports 401.
    bool Refreshes() const { return GetParam().Provider != cpDropbox; }

    // Declared before Mock, and Store before Drive, so that on destruction the drive goes first,
    // then the store and the mock, and the state last.
    TDriveState State;
    std::unique_ptr<TMockProvider> Mock;
    TMemoryStore Store;
    std::unique_ptr<TCloudDrive> Drive;
    nvtest::TTempFolder Dir;
    std::string Local;
};

TEST_P(CloudDrive, TheFirstListingMakesTheFolderAndFilesMakeTheRoundTrip) {
    ASSERT_TRUE(Drive->GetDriveInfo()) << Drive->LastError();
    EXPECT_TRUE(Drive->HasRoot());
    EXPECT_TRUE(Drive->Items().empty());
    if (GetParam().Provider != cpDropbox) {
        EXPECT_TRUE(State.HasFolder) << "the product folder is created";
    }

    Write(Local, "first version");
    // Three uploads under two names: the third one repeats team.pswe, so it must overwrite the
    // content of the first instead of adding a file.
    ASSERT_TRUE(Drive->Upload(Local)) << Drive->LastError();
    Write(Dir / "other.pswe", "another database");
    ASSERT_TRUE(Drive->Upload(Dir / "other.pswe")) << Drive->LastError();
    Write(Local, "second version");
    ASSERT_TRUE(Drive->Upload(Local)) << Drive->LastError();
    EXPECT_EQ(State.Files.size(), 2u) << "the same name replaces, never a second file";
    EXPECT_EQ(State.Files["team.pswe"], "second version");

    // A fresh drive object finds both through the (paged) listing.
    auto again = MakeCloudDrive(GetParam().Provider, Mock->Endpoints(), {"client", "secret"}, &Store);
    // The fresh object starts without tokens, so it takes those of the first drive, which may have
    // changed since SetUp.
    again->Tokens = Drive->Tokens;
    ASSERT_TRUE(again->GetDriveInfo()) << again->LastError();
    ASSERT_EQ(again->Items().size(), 2u);
    // The lookup ignores case: the file was uploaded as team.pswe.
    const TCloudItem* team = again->FindFile("TEAM.pswe");
    ASSERT_TRUE(team);
    // "second version" has 14 bytes and "first version" 13, so the size also shows that the
    // listing describes the replaced content.
    EXPECT_EQ(team->Size, 14);
    EXPECT_GT(team->Modified, 0);
    const std::string copy = Dir / "copy.pswe";
    ASSERT_TRUE(again->Download("team.pswe", copy)) << again->LastError();
    EXPECT_EQ(nvtest::ReadFile(copy), "second version");

    // The deletion has to show on both sides: the file is gone from the server, and the drive's
    // own list drops it without another listing.
    ASSERT_TRUE(again->Delete("other.pswe")) << again->LastError();
    EXPECT_EQ(State.Files.count("other.pswe"), 0u);
    EXPECT_FALSE(again->FindFile("other.pswe"));
}

TEST_P(CloudDrive, AnExpiredTokenIsRefreshedOnceWhereTheProviderAllowsIt) {
    State.Token = "tok0";  // tok1 has expired; the refresh hands out tok2
    State.NextToken = "tok2";
    const bool ok = Drive->GetDriveInfo();
    // One expectation covers both kinds of provider: the listing succeeds exactly where a refresh
    // is possible, since the request is then repeated with the new token.
    EXPECT_EQ(ok, Refreshes()) << Drive->LastError();
    if (Refreshes()) {
        EXPECT_EQ(Drive->Tokens.Access, "tok2");
        EXPECT_EQ(Store.Saved[Drive->Section()].Access, "tok2") << "the new token is kept";
        // Exactly one token request: the listing takes several calls at some providers, and those
        // after the refresh must already use tok2.
        EXPECT_EQ(State.TokenRequests, 1);
    } else {
        EXPECT_EQ(State.TokenRequests, 0) << "signs in again instead";
        EXPECT_EQ(Drive->LastStatus(), 401);
    }
    // A refresh token the provider no longer knows fails as expired.
    State.Token = "tok9";
    // Now neither token of the stale drive is good: the server expects tok9 where it sends tok2,
    // and the refresh token ref1 no longer matches. Listing and token test must both give up
    // instead of trying again and again.
    State.Refresh = "other";
    auto stale = MakeCloudDrive(GetParam().Provider, Mock->Endpoints(), {"client", "secret"}, &Store);
    stale->Tokens = {"tok2", "ref1"};
    EXPECT_FALSE(stale->GetDriveInfo());
    EXPECT_FALSE(stale->TestTokens());
}

TEST_P(CloudDrive, ErrorAnswersFailTheListingWithTheirReasonAndNothingPartial) {
    State.HasFolder = true;
    State.Files = {{"a.pswe", "1"}, {"b.pswe", "2"}};
    // One refusal and one server fault. For both, the drive must keep the HTTP status, give a text
    // for the user and show no items.
    for (int status : {403, 500}) {
        SCOPED_TRACE(status);
        State.FailStatus = status;
        EXPECT_FALSE(Drive->GetDriveInfo());
        EXPECT_EQ(Drive->LastStatus(), status);
        EXPECT_FALSE(Drive->LastError().empty());
        EXPECT_TRUE(Drive->Items().empty());
    }
    if (GetParam().Provider == cpDropbox || GetParam().Provider == cpOneDrive || GetParam().Provider == cpBox) {
        State.FailSecondPage = true;
        EXPECT_FALSE(Drive->GetDriveInfo()) << "the first page alone is no listing";
        EXPECT_TRUE(Drive->Items().empty());
    }
}

TEST_P(CloudDrive, AFailedOrCancelledDownloadLeavesTheLocalCopy) {
    State.HasFolder = true;
    // 256 KiB is 64 times the chunk size of 4096 set further down, large enough for a transfer to
    // be interrupted in the middle.
    State.Files = {{"team.pswe", std::string(256 * 1024, 'n')}};
    ASSERT_TRUE(Drive->GetDriveInfo()) << Drive->LastError();
    Write(Local, "local copy");
    // This name is not in the listing, unlike the next case, where the listing still has the file
    // but the server does not.
    EXPECT_FALSE(Drive->Download("missing.pswe", Local));
    State.Files.erase("team.pswe");  // listed, but gone on the server: an error answer
    EXPECT_FALSE(Drive->Download("team.pswe", Local));
    EXPECT_EQ(nvtest::ReadFile(Local), "local copy");

    State.Files = {{"team.pswe", std::string(256 * 1024, 'n')}};
    State.SlowChunk = 4096;
    // Waiting for done > 0 makes sure that some content has arrived before the cancel. The
    // callback itself returns true, so the download is stopped by Cancel and not by the callback's
    // answer.
    Drive->SetProgress([&](int64_t done, int64_t) {
        if (done > 0) Drive->Cancel();
        return true;
    });
    EXPECT_FALSE(Drive->Download("team.pswe", Local));
    EXPECT_EQ(nvtest::ReadFile(Local), "local copy");
    // The dot at the end of the searched text matters: the local copy team.pswe does not match,
    // but a name with something added, such as team.pswe.tmp, would.
    for (const auto& e : std::filesystem::directory_iterator(Dir.Path()))
        EXPECT_EQ(e.path().filename().string().find("team.pswe."), std::string::npos) << "no temporary file left";
}

TEST_P(CloudDrive, TheSignInAsksWithStateAndChallengeAndExchangesWithTheVerifier) {
    const TPkcePair pkce = MakePkcePair();
    const std::string url = Drive->AuthorizationURL("http://127.0.0.1:4711/", "st4te", pkce.Challenge, 2);
    // rfind with position 0 only matches at the start, so this checks that the address begins with
    // the provider's sign-in page.
    EXPECT_EQ(url.rfind(Mock->Endpoints().Auth + "?", 0), 0u);
    // The redirect address is compared in its encoded form, as its colon and slashes may not stand
    // bare in a form value.
    for (const std::string& part : {std::string("client_id=client"), std::string("response_type=code"),
                                    "redirect_uri=" + FormEncode("http://127.0.0.1:4711/"), std::string("state=st4te"),
                                    "code_challenge=" + pkce.Challenge, std::string("code_challenge_method=S256")})
        EXPECT_NE(url.find(part), std::string::npos) << part;
    // The mock hands out the same tok1 and ref1 that SetUp has put in. Without emptying them
    // first, the checks below could not tell a working exchange from leftovers.
    Drive->Tokens = {};
    EXPECT_FALSE(Drive->ExchangeCode("wrong", "http://127.0.0.1:4711/", pkce.Verifier));
    EXPECT_TRUE(Drive->Tokens.Access.empty());
    ASSERT_TRUE(Drive->ExchangeCode("c0de", "http://127.0.0.1:4711/", pkce.Verifier)) << Drive->LastError();
    // The verifier sent with the code must be the one whose challenge stood in the address,
    // because the provider compares the two.
    EXPECT_EQ(State.LastVerifier, pkce.Verifier);
    // ExchangeCode saves the tokens itself; the test makes no call to store them.
    EXPECT_EQ(Store.Saved[Drive->Section()].Access, "tok1");
    EXPECT_EQ(Store.Saved[Drive->Section()].Refresh, "ref1");
    Drive->ClearTokens();
    EXPECT_TRUE(Drive->Tokens.Access.empty());
    EXPECT_EQ(Drive->Tokens.Refresh, "ref1") << "kept in memory";
    // Uses count because operator[] would create the missing entry it is looking for.
    EXPECT_EQ(Store.Saved.count(Drive->Section()), 0u);
}

// Runs each CloudDrive test once per provider. The last argument makes the name the suffix of the
// test, and GoogleTest accepts only letters, digits and underscores there, hence "GoogleDrive"
// without a blank.
INSTANTIATE_TEST_SUITE_P(Providers, CloudDrive,
                         ::testing::Values(TProviderCase{"Dropbox", cpDropbox}, TProviderCase{"GoogleDrive", cpGoogleDrive},
                                           TProviderCase{"OneDrive", cpOneDrive}, TProviderCase{"Box", cpBox},
                                           TProviderCase{"HiDrive", cpHiDrive}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CloudDates, IsoTextsReadWithTheirOffset) {
    const TDateTime utc = ParseIsoDateTime("2026-12-01T09:30:00Z");
    EXPECT_GT(utc, 0);
    // 10:30 at one hour ahead of UTC is 09:30 UTC. The next line shows that fractions of a second
    // are dropped: the 0.123 s would be far outside the tolerance of the comparison.
    EXPECT_DOUBLE_EQ(ParseIsoDateTime("2026-12-01T10:30:00+01:00"), utc);
    EXPECT_DOUBLE_EQ(ParseIsoDateTime("2026-12-01T09:30:00.123Z"), utc);
    // Zero stands for a text that is no date; there is no exception.
    EXPECT_EQ(ParseIsoDateTime("yesterday"), 0);
}

}  // namespace
