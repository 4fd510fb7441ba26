// The update information, the version rule, the signatures and the three
// requests against a local HTTPS server.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "HttpsTestServer.h"
#include "TestSigner.h"
#include "TempFolder.h"
#include "updater/core/DownloadFolder.h"
#include "updater/core/UpdateCheck.h"
#include "updater/core/UpdateInfo.h"
#include "updater/core/UpdateSignature.h"
#include "updater/core/UpdateUrl.h"
#include "updater/core/UpdateVersion.h"

using namespace nv;
using nvtest::THttpsAnswer;
using nvtest::THttpsTestServer;
using nvtest::TTestSigner;

namespace {

// Reads in binary so that the content compares byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// An offer needs the same first part and a higher second or third one. Both versions need at least
// three parts: "16.1" is no offer, and an installed "16.0" gets none. A fourth part is ignored,
// and parts compare as numbers, so 16.0.10 is newer than 16.0.5.
TEST(UpdateVersion, SameMajorNewerMinorOrRelease) {
    const struct {
        const char *current, *offer;
        bool newer;
    } cases[] = {
        {"16.0.5", "16.0.6", true},    {"16.0.5", "16.1.0", true},  {"16.0.5", "17.0.0", false},
        {"16.0.5", "16.0.5", false},   {"16.0.5", "15.9.9", false}, {"16.0.5", "16.0.4", false},
        {"16.0.5", "16.1", false},     {"16.0.5", "16", false},     {"16.0", "16.0.6", false},
        {"16.0.5", "16.0.6.9", true},  {"16.0.5", "16.x.9", true}, {"16.0.5", "16.0.x", false},
        {"16.0.5", "16.0.10", true},   {"16.2.0", "16.1.9", false}, {"", "16.0.1", false},
    };
    // A part that is no number counts 0: "16.x.9" is 16.0.9.
    for (const auto& c : cases) EXPECT_EQ(IsNewerVersion(c.current, c.offer), c.newer) << c.current << " " << c.offer;
}

// The element names a to d differ on purpose, since each child element counts whatever it is
// called. The input also has blanks around number and name, a comment between elements and a name
// in CDATA.
TEST(UpdateInfo, ReadsEveryChildOfTheRootInOrder) {
    const auto offers = ReadUpdateInfo(
        "<?xml version=\"1.0\"?><updates>"
        "<a edition=\"STANDARD\" number=\" 16.0.6 \" importance=\"3\" setupfile=\"v16/a.deb\" date=\"2026-12-01\">"
        "  Norvane 16 </a><!-- a comment -->"
        "<b edition=\"PRO\" number=\"16.0.7\" importance=\"x\"/>"
        "<c number=\"16.0.8\" importance=\"7\">Third</c>"
        "<d number=\"16.0.9\" importance=\"0\"><![CDATA[Fourth]]></d></updates>");
    // The comment between the elements is no offer, and incomplete elements are kept: choosing
    // among them is left to SelectNewerOffers.
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[0].Edition, "STANDARD");
    EXPECT_EQ(offers[0].Number, "16.0.6");
    EXPECT_EQ(offers[0].Importance, 3);
    EXPECT_EQ(offers[0].SetupFile, "v16/a.deb");
    EXPECT_EQ(offers[0].Date, "2026-12-01");
    EXPECT_EQ(offers[0].Name, "Norvane 16");
    EXPECT_EQ(offers[1].Importance, 1);  // not a number
    EXPECT_EQ(offers[1].SetupFile, "");
    EXPECT_EQ(offers[2].Importance, 1);  // out of range
    EXPECT_EQ(offers[2].Edition, "");
    // Zero is a valid importance and stays 0, unlike the values that fall back to 1.
    EXPECT_EQ(offers[3].Importance, 0);
    EXPECT_EQ(offers[3].Name, "Fourth");
}

TEST(UpdateInfo, RefusesWhatIsNoSafeDocument) {
    // Empty text, text that is no XML, an element left open, an internal and an external entity,
    // and a document over the size limit. The last one is well formed: the blanks alone fill the
    // limit and the tags exceed it.
    const std::string cases[] = {
        "",
        "not xml",
        "<updates><a number=\"16.0.1\"></updates>",
        "<!DOCTYPE u [<!ENTITY e \"x\">]><updates><a>&e;</a></updates>",
        "<!DOCTYPE u [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><updates><a>&e;</a></updates>",
        "<updates>" + std::string(kMaxUpdateInfoSize, ' ') + "</updates>",
    };
    // The text is cut for the failure message, as the last case is as long as the size limit.
    for (const std::string& c : cases) EXPECT_THROW(ReadUpdateInfo(c), EUpdateInfoError) << c.substr(0, 60);
}

TEST(UpdateInfo, EachListedOfferIsNewerThanEveryEarlierOne) {
    // Joins the listed numbers in order, each followed by a blank. The edition is asked for in
    // small letters while the documents write it otherwise, so each listed number also shows that
    // case is ignored.
    const auto numbers = [](const std::string& xml, const char* installed = "16.0.5") {
        std::string listed;
        for (const auto& o : SelectNewerOffers(ReadUpdateInfo(xml), installed, "standard")) listed += o.Number + " ";
        return listed;
    };
    // Once 16.0.7 is listed, the bar is no longer the installed 16.0.5, so the later 16.0.6 is
    // dropped. In ascending order, as in the next check, both are listed.
    EXPECT_EQ(numbers("<u><a edition='STANDARD' number='16.0.7'/><a edition='STANDARD' number='16.0.6'/></u>"),
              "16.0.7 ");
    EXPECT_EQ(numbers("<u><a edition='STANDARD' number='16.0.6'/><a edition='STANDARD' number='16.0.7'/></u>"),
              "16.0.6 16.0.7 ");
    // Another edition, another major version and a number with one point are never listed.
    EXPECT_EQ(numbers("<u><a edition='PRO' number='16.0.9'/><a edition='Standard' number='17.0.0'/>"
                      "<a edition='Standard' number='16.1'/><a edition='Standard' number='16.0.6'/></u>"),
              "16.0.6 ");
}

TEST(UpdateUrl, RelativeSetupAddressesResolveAgainstTheInformationFile) {
    // Relative addresses replace the last part of this path, "norvane16.info"; ".." goes up from
    // /download/ and a leading slash starts at the root of the host.
    const std::string info = "https://updates.example.org/download/norvane16.info";
    const struct {
        const char *relative, *combined;
    } cases[] = {
        {"norvane16.deb", "https://updates.example.org/download/norvane16.deb"},
        {"v16/setup.deb", "https://updates.example.org/download/v16/setup.deb"},
        {"../other/setup.deb", "https://updates.example.org/other/setup.deb"},
        {"/root.deb", "https://updates.example.org/root.deb"},
        {"https://mirror.example.net/x.deb", "https://mirror.example.net/x.deb"},
        {"http://plain.example.net/x.deb", "http://plain.example.net/x.deb"},
    };
    for (const auto& c : cases) EXPECT_EQ(CombineUpdateURL(info, c.relative), c.combined) << c.relative;
    // When the base is no address, the second argument comes back unchanged.
    EXPECT_EQ(CombineUpdateURL("not a url", "x.deb"), "x.deb");
    // An empty server gives an empty address. A bare host name, as in the next check, gets https
    // in front, and its closing slash is not doubled.
    EXPECT_EQ(UpdateInfoURL(""), "");
    EXPECT_EQ(UpdateInfoURL("updates.example.org/"), info);
    EXPECT_EQ(DefaultSetupURL("https://updates.example.org"), "https://updates.example.org/download/v16/norvane16.deb");
    EXPECT_TRUE(IsHttpsURL(info));
    EXPECT_FALSE(IsHttpsURL("http://updates.example.org/x"));
    // Host names compare without regard to case, and a port of 443 equals no port. Any other port
    // counts as another host, as the next check shows.
    EXPECT_TRUE(SameHost("https://A.example.org/x", "https://a.example.org:443/y"));
    EXPECT_FALSE(SameHost("https://a.example.org/x", "https://a.example.org:8443/x"));
}

TEST(UpdateSignature, OnlyTheKeysSignatureOfTheSameBytesPasses) {
    // Two signers have two keys, so the signature of the second over the same data must fail
    // against the first one's public key.
    TTestSigner signer, other;
    const std::string data = "<updates/>";
    const std::string sig = signer.Sign(data);
    EXPECT_TRUE(VerifyUpdateSignature(data, sig, signer.Public()));
    // One more byte in the data is enough to fail. The checks below do the same with another key,
    // a signature one byte short and a single flipped bit.
    EXPECT_FALSE(VerifyUpdateSignature(data + " ", sig, signer.Public()));
    EXPECT_FALSE(VerifyUpdateSignature(data, other.Sign(data), signer.Public()));
    EXPECT_FALSE(VerifyUpdateSignature(data, sig.substr(0, 63), signer.Public()));
    std::string flipped = sig;
    flipped[10] ^= 1;
    EXPECT_FALSE(VerifyUpdateSignature(data, flipped, signer.Public()));
    TempFolder dir;
    const std::string file = dir.Put("setup.deb", data);
    EXPECT_TRUE(VerifyUpdateFileSignature(file, sig, signer.Public()));
    // A file that cannot be read gives false rather than an exception.
    EXPECT_FALSE(VerifyUpdateFileSignature(dir / "missing", sig, signer.Public()));
}

TEST(DownloadFolder, PrivateFolderWithFixedNamesRemovedWithItsObject) {
    TempFolder dir;
    // Declared outside the block so that the path can still be checked after the folder object has
    // gone.
    std::string path;
    {
        TDownloadFolder folder;
        folder.Create(dir.Path());
        path = folder.Path();
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask leaves the permission bits: the owner has all rights, group and others have
        // none.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // The name is built from the number and the ending, so the encoded "../" and the query in
        // the address have no way into the path.
        EXPECT_EQ(folder.FileFor(1, "https://h/download/..%2F..%2Fevil.deb?x=1"), path + "/norvane-update-1.deb");
        // An ending other than .deb becomes .bin.
        EXPECT_EQ(folder.FileFor(2, "https://h/download/setup.exe"), path + "/norvane-update-2.bin");
        // Leaves a file behind, so the destructor has to remove a folder that is not empty.
        std::ofstream(folder.FileFor(1, "https://h/a.deb")) << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The update server on 127.0.0.1: information, signatures and setups.
class UpdateServerTest : public ::testing::Test {
protected:
    // Must stay declared before Transfer, whose initialiser below asks the server for its
    // certificate file; members are built in the order of declaration.
    THttpsTestServer Server;
    TTestSigner Signer;
    TempFolder Dir;

    TUpdateTransfer Transfer{TUpdateTransferOptions{Server.CAFile(), 5, 5, 5}};

    // The extra headers go with the body alone. The signature is served as a plain answer beside
    // it.
    void PutSigned(const std::string& path, const std::string& body, std::vector<std::string> headers = {}) {
        Server.Set(path, THttpsAnswer{200, "OK", body, std::move(headers), -1, false});
        Server.Set(path + ".sig", THttpsAnswer{200, "OK", Signer.Sign(body), {}, -1, false});
    }
    void PutInfo(const std::string& offers) { PutSigned("/download/norvane16.info", "<updates>" + offers + "</updates>"); }
    TUpdateCheck Check(const std::string& installed = "16.0.5") {
        return TUpdateCheck({Server.Root(), installed, "STANDARD", Signer.Public()}, Transfer);
    }
    // Collects the offers that were left out as "number: error" when a list is given, and ignores
    // them otherwise.
    std::vector<TUpdateRow> Search(TUpdateCheck& check, std::vector<std::string>* left = nullptr) {
        return check.Search({}, [left](const TUpdateRow& row, const std::string& error) {
            if (left) left->push_back(row.Offer.Number + ": " + error);
        });
    }
    // One element of the information file. The values are inserted as they are, so they must not
    // contain a quote or other markup.
    static std::string Offer(const std::string& number, const std::string& setup) {
        return "<s edition='STANDARD' number='" + number + "' setupfile='" + setup + "'>Norvane 16</s>";
    }
};

TEST_F(UpdateServerTest, ListsTheNewerOffersOfTheSameMajorVersionWithTheirProbe) {
    // The offer of the other major version stands first, so it cannot have been dropped for being
    // older than an earlier one.
    PutInfo(Offer("17.0.0", "v17/norvane.deb") + Offer("16.0.6", "v16/norvane.deb") +
            Offer("16.0.7", "/elsewhere/norvane.deb"));
    PutSigned("/download/v16/norvane.deb", "0123456789", {"Last-Modified: Tue, 01 Dec 2026 10:00:00 GMT"});
    PutSigned("/elsewhere/norvane.deb", "abc");
    TUpdateCheck check = Check();
    int read = 0;
    const auto rows = check.Search([&] { ++read; }, {});
    // The first callback runs once per search, not once per offer.
    EXPECT_EQ(read, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Offer.Number, "16.0.6");
    EXPECT_EQ(rows[0].SetupURL, Server.Root() + "/download/v16/norvane.deb");
    // The size comes from the probe's Content-Length: the setup has ten bytes.
    EXPECT_EQ(rows[0].Size, 10);
    // 10:00 on 1 December 2026 in seconds since 1970: 20788 days of 86400 seconds plus 36000.
    EXPECT_EQ(rows[0].ProbeDate, 1796119200);
    EXPECT_EQ(rows[1].SetupURL, Server.Root() + "/elsewhere/norvane.deb");
    EXPECT_GT(rows[1].ProbeDate, 0);  // no Last-Modified: the time of the probe
    // A newer build of the installed version is offered; the installed one is not.
    TUpdateCheck sameVersion = Check("16.0.6"), newest = Check("16.0.7");
    EXPECT_EQ(Search(sameVersion).size(), 1u);
    EXPECT_EQ(Search(newest).size(), 0u);
    // An offer that is not listed is not probed either, so its path never reaches the server.
    for (const std::string& r : Server.Requests()) EXPECT_EQ(r.find("v17"), std::string::npos) << r;
}

TEST_F(UpdateServerTest, RefusesInformationThatIsNotSignedByTheKey) {
    PutInfo(Offer("16.0.6", "a.deb"));
    TTestSigner other;
    // The information carries the signature of Signer but is checked against the key of another
    // signer.
    TUpdateCheck foreign({Server.Root(), "16.0.5", "STANDARD", other.Public()}, Transfer);
    try {
        Search(foreign);
        // Reached only when no exception was thrown, which would mean that the information was
        // taken.
        FAIL() << "accepted";
    } catch (const EUpdateCheckError& e) {
        EXPECT_EQ(e.Failure(), TUpdateFailure::Signature);
    }
    Server.Set("/download/norvane16.info.sig", THttpsAnswer{404, "Not Found", "", {}, -1, false});
    TUpdateCheck check = Check();
    try {
        Search(check);
        FAIL() << "accepted";
    } catch (const EUpdateCheckError& e) {
        // A signature that cannot be fetched is a transfer failure with the server's status, not a
        // signature failure.
        EXPECT_EQ(e.Failure(), TUpdateFailure::Transfer);
        EXPECT_EQ(e.Message(), "404 Not Found");
    }
}

TEST_F(UpdateServerTest, LeavesOutPlainHttpAndForeignHostSetups) {
    const std::string other = Server.OtherHostRoot();
    // The four numbers ascend, so all of them pass the version rule, and what happens to each
    // offer depends on its address alone. Nothing is served for gone.deb.
    PutInfo(Offer("16.0.6", "http://127.0.0.1:" + std::to_string(Server.Port()) + "/plain.deb") +
            Offer("16.0.7", "moved.deb") + Offer("16.0.8", "here.deb") + Offer("16.0.9", "gone.deb"));
    Server.Set("/download/moved.deb", THttpsAnswer{302, "Found", "", {"Location: " + other + "/download/x.deb"}, -1, false});
    // A redirect within the same host is followed, also when its Location is relative.
    Server.Set("/download/here.deb", THttpsAnswer{301, "Moved", "", {"Location: /real/here.deb"}, -1, false});
    PutSigned("/real/here.deb", "bytes");
    TUpdateCheck check = Check();
    std::vector<std::string> left;
    const auto rows = Search(check, &left);
    // A probe answered with 404 still lists the offer; the download fails later.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Offer.Number, "16.0.8");
    // The length of "bytes", so the probe measured the target of the redirect and not the redirect
    // itself.
    EXPECT_EQ(rows[0].Size, 5);
    EXPECT_EQ(rows[1].Offer.Number, "16.0.9");
    EXPECT_EQ(rows[1].Size, 0);  // the error page's length is not the setup's
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NE(left[0].find("16.0.6: Only HTTPS addresses are allowed"), std::string::npos) << left[0];
    // The error names the host that was refused, and the offer is reported instead of ending the
    // search.
    EXPECT_EQ(left[1], "16.0.7: The server redirected to another host: localhost");
    // The host comes from the request's Host header, so a redirect followed to localhost would
    // show up in this list.
    for (const std::string& r : Server.Requests()) {
        EXPECT_EQ(r.find("localhost"), std::string::npos) << r;
        EXPECT_EQ(r.find("plain"), std::string::npos) << r;
    }
}

TEST_F(UpdateServerTest, InformationFileErrors) {
    const struct {
        const char* name;
        THttpsAnswer answer;
        const char* text;
    } cases[] = {
        {"not found", {404, "Not Found", "", {}, -1, false}, "404 Not Found"},
        {"other host", {302, "Found", "", {"Location: " + Server.OtherHostRoot() + "/x"}, -1, false},
         "The server redirected to another host: localhost"},
        {"to http", {302, "Found", "", {"Location: http://127.0.0.1/x"}, -1, false},
         "Only HTTPS addresses are allowed: http://127.0.0.1/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No signature is served in these cases. The request for the information file fails first,
        // so its error is the one reported.
        Server.Set("/download/norvane16.info", c.answer);
        TUpdateCheck check = Check();
        try {
            Search(check);
            FAIL() << "accepted";
        } catch (const EUpdateCheckError& e) {
            EXPECT_EQ(e.Failure(), TUpdateFailure::Transfer);
            EXPECT_EQ(e.Message(), c.text);
        }
    }
    TUpdateCheck none({"", "16.0.5", "STANDARD", Signer.Public()}, Transfer);
    try {
        Search(none);
        FAIL() << "searched without a server";
    } catch (const EUpdateCheckError& e) {
        // An empty server has a failure kind of its own, so a caller can tell a missing setting
        // from a failed connection.
        EXPECT_EQ(e.Failure(), TUpdateFailure::NoServer);
    }
    // A certificate nobody trusts.
    TUpdateTransfer untrusted;
    // Valid, signed information without offers, so nothing but the certificate can make this
    // search fail.
    PutInfo("");
    TUpdateCheck strict({Server.Root(), "16.0.5", "STANDARD", Signer.Public()}, untrusted);
    try {
        Search(strict);
        FAIL() << "an untrusted certificate was accepted";
    } catch (const EUpdateCheckError& e) {
        EXPECT_EQ(e.Failure(), TUpdateFailure::Transfer);
        EXPECT_NE(e.Message().find("(Code 60)"), std::string::npos) << e.Message();
    }
}

TEST_F(UpdateServerTest, DownloadKeepsOnlyACompleteVerifiedSetup) {
    const std::string setup(100000, 'd');
    PutSigned("/download/v16/norvane16.deb", setup);
    TDownloadFolder folder;
    folder.Create(Dir.Path());
    TUpdateCheck check = Check();
    // The row is filled by hand with the two fields the download relies on, so no search is needed
    // first.
    TUpdateRow row;
    row.SetupURL = Server.Root() + "/download/v16/norvane16.deb";
    row.Size = static_cast<int64_t>(setup.size());
    int64_t last = 0;
    // The callback gets the bytes done and the announced total, and goes on as long as it returns
    // true. After the last call the two must be equal.
    check.Download(row, folder, 1, [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, row.Size);
        last = done;
        return true;
    });
    EXPECT_EQ(last, row.Size);
    EXPECT_EQ(row.LocalFile, folder.Path() + "/norvane-update-1.deb");
    EXPECT_EQ(ReadAll(row.LocalFile), setup);
    // Verified reads the file again. The byte appended further down therefore turns the result to
    // false, although the download itself had passed.
    EXPECT_TRUE(check.Verified(row));
    // A second download into the same name replaces the file.
    check.Download(row, folder, 1, {});
    EXPECT_EQ(ReadAll(row.LocalFile), setup);
    std::ofstream(row.LocalFile, std::ios::app) << "x";
    EXPECT_FALSE(check.Verified(row));
}

TEST_F(UpdateServerTest, FailedDownloadsLeaveNothingBehind) {
    const std::string setup(5000, 's');
    // The field announced becomes the row's size, which is the limit for the download whatever the
    // server's own Content-Length says.
    struct TCase {
        const char* name;
        THttpsAnswer answer;
        int64_t announced;
        std::string sig;
        TTransferFailure failure;
        const char* text;
    };
    // The setup has 5000 bytes. "truncated" sends 1000 of them under a length of 5000, the next
    // case lacks 1000 of an announced 6000, and the two larger ones exceed an announced 4000.
    // Where a signature is given it fits the whole setup, so these cases fail on size alone.
    const TCase cases[] = {
        {"not found", {404, "Not Found", "", {}, -1, false}, 0, "", TTransferFailure::Status, "404 Not Found"},
        {"truncated", {200, "OK", setup.substr(0, 1000), {}, 5000, false}, 5000, Signer.Sign(setup),
         TTransferFailure::Truncated, "The file arrived incomplete."},
        {"shorter than announced", {200, "OK", setup, {}, -1, true}, 6000, Signer.Sign(setup),
         TTransferFailure::Truncated, "The file arrived incomplete."},
        {"larger than announced", {200, "OK", setup, {}, -1, false}, 4000, Signer.Sign(setup),
         TTransferFailure::TooLarge, "The file is larger than announced."},
        {"larger, no length", {200, "OK", setup, {}, -1, true}, 4000, Signer.Sign(setup), TTransferFailure::TooLarge,
         "The file is larger than announced."},
        {"other host", {302, "Found", "", {"Location: " + Server.OtherHostRoot() + "/s.deb"}, -1, false}, 0, "",
         TTransferFailure::Redirect, "The server redirected to another host: localhost"},
    };
    // All cases share this folder, so a file left over from one of them would also fail the next.
    TDownloadFolder folder;
    folder.Create(Dir.Path());
    TUpdateCheck check = Check();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Server.Set("/s.deb", c.answer);
        Server.Set("/s.deb.sig", THttpsAnswer{200, "OK", c.sig, {}, -1, false});
        TUpdateRow row;
        row.SetupURL = Server.Root() + "/s.deb";
        row.Size = c.announced;
        try {
            check.Download(row, folder, 1, {});
            FAIL() << "kept";
        } catch (const EUpdateTransferError& e) {
            EXPECT_EQ(e.Failure(), c.failure);
            EXPECT_EQ(e.Message(), c.text);
        }
        // The row gets its file name only after success, so a caller can tell from this field
        // whether there is a file to install.
        EXPECT_TRUE(row.LocalFile.empty());
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    }
    // A complete file whose signature does not match, and a cancelled one.
    Server.Set("/s.deb", THttpsAnswer{200, "OK", setup, {}, -1, false});
    // The size is right and the signature is a real one, but over one byte more. The failure is
    // therefore an EUpdateCheckError and not a transfer error, and the complete file must still be
    // removed.
    Server.Set("/s.deb.sig", THttpsAnswer{200, "OK", Signer.Sign(setup + "!"), {}, -1, false});
    TUpdateRow row;
    row.SetupURL = Server.Root() + "/s.deb";
    row.Size = static_cast<int64_t>(setup.size());
    EXPECT_THROW(check.Download(row, folder, 1, {}), EUpdateCheckError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    try {
        // Returning false stops the transfer. The signature on the server still does not match,
        // but the cancellation is reported because it comes before that check.
        check.Download(row, folder, 1, [](int64_t, int64_t) { return false; });
        FAIL() << "not cancelled";
    } catch (const EUpdateTransferError& e) {
        EXPECT_EQ(e.Failure(), TTransferFailure::Cancelled);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}
