// Documents that try to expand entities or reach files and the network are
// refused by every foreign-XML reader before anything is read.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "TempFolder.h"
#include "XmlReaderTestTools.h"

namespace nv {
namespace hostile_test {

// A listening socket on 127.0.0.1; Contacted tells whether anyone connected.
class LoopbackListener {
public:
    // Port 0 in the zeroed address lets the kernel pick a free port, so parallel runs do not
    // collide. If any step fails, FPort stays 0 and the tests stop on it.
    LoopbackListener() {
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The order matters: getsockname can report the chosen port only after bind, and
        // connections queue only after listen. The && and || chain stops at the first failure.
        if (FSocket < 0 || bind(FSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(FSocket, 4) != 0 || getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        FPort = ntohs(address.sin_port);
    }
    // Also closes a socket that was created but could not be bound.
    ~LoopbackListener() {
        if (FSocket >= 0) close(FSocket);
    }
    int Port() const { return FPort; }
    // A connection attempt completes in the kernel at once, so a pending one shows without waiting.
    bool Contacted() const {
        // A listening socket turns readable when a connection waits in its queue. Nothing here
        // accepts it, so one reader's contact can still show in the checks of later readers.
        pollfd p{FSocket, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }

private:
    int FSocket = -1;
    int FPort = 0;
};

// Each level refers ten times to the one below: lol1 is 10 times "lol", lol2 is 100 times, and
// lol9 is 10^9 times, some 3 GB of text from a document of less than a kilobyte.
std::string BillionLaughs(const std::string& root) {
    std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        doc += "<!ENTITY lol" + std::to_string(i) + " \"";
        // Level 1 refers to the base entity, which has no number; level 2 refers to lol1, and so
        // on.
        for (int k = 0; k < 10; ++k) doc += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
        doc += "\">\n";
    }
    return doc + "]>\n<" + root + ">&lol9;</" + root + ">\n";
}

TEST(XMLReaderHostileInput, EntityDeclarationsAreRefused) {
    TempFolder folder;
    const std::string secretFile = folder.Path() + "/secret.txt";
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // a reader runs.
    std::ofstream(secretFile) << "MARKER-FROM-A-LOCAL-FILE";
    LoopbackListener listener;
    // Without a listening port Contacted could not become true, and the network checks would pass
    // without proving anything.
    ASSERT_GT(listener.Port(), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/x";

    for (const xmltest::TReaderCase& reader : xmltest::Readers()) {
        const std::string root = reader.root;
        // Each document uses the root its reader takes, so a refusal cannot be blamed on the root
        // element. The parameter entity is referenced inside the subset itself, so skipping
        // references in the body alone would not stop it.
        const struct {
            const char* name;
            std::string doc;
        } documents[] = {
            {"billion laughs", BillionLaughs(root)},
            {"external file entity", "<?xml version=\"1.0\"?><!DOCTYPE " + root + " [<!ENTITY e SYSTEM \"file://" +
                                         secretFile + "\">]><" + root + ">&e;</" + root + ">"},
            {"external network entity", "<!DOCTYPE " + root + " [<!ENTITY e SYSTEM \"" + url + "\">]><" + root +
                                            ">&e;</" + root + ">"},
            {"parameter entity", "<!DOCTYPE " + root + " [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]><" + root +
                                     "/>"},
        };
        for (const auto& d : documents) {
            // A new reader for each document keeps a refusal from leaving state behind for the
            // next one.
            const std::unique_ptr<IXMLReader> r = reader.make();
            const TImportResult result = ImportWithXMLReader(*r, d.doc, TImportOptions());
            EXPECT_FALSE(result.Ok) << reader.name << ", " << d.name;
            EXPECT_EQ(result.EntryCount(), 0) << reader.name << ", " << d.name;
            EXPECT_FALSE(listener.Contacted()) << reader.name << ", " << d.name;
        }
    }
}

TEST(XMLReaderHostileInput, ExternalSubsetsAreNotFetched) {
    // A DOCTYPE that only names an outside DTD declares nothing itself: the
    // document may load, but neither the DTD nor the file is read.
    TempFolder folder;
    const std::string dtdFile = folder.Path() + "/evil.dtd";
    std::ofstream(dtdFile) << "<!ENTITY title \"MARKER-FROM-A-LOCAL-FILE\">";
    LoopbackListener listener;
    ASSERT_GT(listener.Port(), 0);
    for (const xmltest::TReaderCase& reader : xmltest::Readers()) {
        const std::string root = reader.root;
        for (const std::string& system :
             {"file://" + dtdFile, "http://127.0.0.1:" + std::to_string(listener.Port()) + "/evil.dtd"}) {
            // The title entity is defined only in the outside DTD, so the marker can reach an
            // entry only if that DTD was read.
            const std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE " + root + " SYSTEM \"" + system + "\"><" +
                                    root + "><item><title>&title;</title></item></" + root + ">";
            const std::unique_ptr<IXMLReader> r = reader.make();
            const TImportResult result = ImportWithXMLReader(*r, doc, TImportOptions());
            // Dump gives an empty text when there are no entries, so a refused document passes
            // here as well.
            EXPECT_EQ(xmltest::Dump(result).find("MARKER"), std::string::npos) << reader.name << ", " << system;
            EXPECT_FALSE(listener.Contacted()) << reader.name << ", " << system;
        }
    }
}

}  // namespace hostile_test
}  // namespace nv
