// Database file timings.
//   nv_bench_db --make N [--out FILE --password PW] [--keepass-xml XML]
//       writes a database of N generated entries (BenchDatabase.h: folders of
//       50, each entry with user, password, address, two-line notes and two
//       custom fields), and/or the same entries as KeePass 2.x XML.
//   nv_bench_db --open FILE --password PW [--save OUT]
//       opens it and prints
//       "entries=N folders=F kdf_ms=K load_ms=L peak_rss_kb=R", where load is
//       everything after the key derivation; with --save it then writes the
//       database to OUT and prints "save_ms=S".
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "BenchDatabase.h"
#include "database/crypto/StringCrypt.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/model/PassFile.h"

using namespace nv;
using Clock = std::chrono::steady_clock;

namespace {

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// KeePass 2.x XML of the same entries, for a peer's import: a root group
// holding the folders, plain values, the password marked for protection.
void WriteKeePassXml(TPassFile& db, const std::string& out) {
    std::string x;
    x.reserve(static_cast<size_t>(db.PasswordsCount()) * 1200 + 4096);
    uint32_t uuidCounter = 0;
    auto uuid = [&]() {
        std::string raw(16, '\0');
        const uint32_t n = ++uuidCounter;
        for (int i = 0; i < 4; ++i) raw[static_cast<size_t>(12 + i)] = static_cast<char>(n >> (8 * (3 - i)));
        raw[0] = 'N';
        return "<UUID>" + Base64Encode(raw) + "</UUID>";
    };
    auto str = [&](const char* key, const std::string& value, bool protect) {
        x += "<String><Key>";
        x += key;
        x += protect ? "</Key><Value ProtectInMemory=\"True\">" : "</Key><Value>";
        x += EscapeXML(value);
        x += "</Value></String>";
    };
    x += "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<KeePassFile><Meta>"
         "<Generator>nv_bench_db</Generator><DatabaseName>bench</DatabaseName></Meta><Root><Group>";
    x += uuid();
    x += "<Name>Root</Name>";
    for (const TInfo2Item& folder : db.Passwords) {
        x += "<Group>";
        x += uuid();
        x += "<Name>" + EscapeXML(folder.ID) + "</Name>";
        for (const TInfo2Item& e : folder.SubItems) {
            x += "<Entry>";
            x += uuid();
            str("Title", e.ID, false);
            str("UserName", e.GetLogin(), false);
            str("Password", e.GetPass(), true);
            str("URL", e.GetURL(), false);
            str("Notes", e.GetComment(), false);
            for (const TPswField& f : e.Fields) str(f.name.c_str(), f.GetValue(), false);
            x += "</Entry>\n";
        }
        x += "</Group>\n";
    }
    x += "</Group></Root></KeePassFile>\n";
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f || std::fwrite(x.data(), 1, x.size(), f) != x.size() || std::fclose(f) != 0)
        throw std::runtime_error("cannot write " + out);
}

int Make(int count, const std::string& out, const std::string& password, const std::string& keepassXml) {
    TPassFile db;
    db.Loaded();
    bench::FillBenchDatabase(db, count);
    if (!out.empty()) {
        TCurFile file;
        file.KDFType = db.KDFType;
        file.KDFSalt = db.FingerPrint;
        file.KDFIterations = db.KDFIterations;
        TKey256 key = file.KeyFromPassword(password, nullptr);
        SavePassFileToFile(out, key, db);
        ClearKey(key);
    }
    if (!keepassXml.empty()) WriteKeePassXml(db, keepassXml);
    std::printf("entries=%d folders=%d\n", db.PasswordsCount(), db.Passwords.GroupsCount());
    return 0;
}

int Open(const std::string& path, const std::string& password, const std::string& saveTo) {
    TCurFile file;
    file.LocalFileName = path;
    file.FileType = DetectFileType(path);
    file.GetInfoFromFile(path);
    const auto kdfStart = Clock::now();
    file.Key = file.KeyFromPassword(password, nullptr);
    const double kdfMs = MsSince(kdfStart);

    const auto loadStart = Clock::now();
    std::unique_ptr<TPassFile> db = LoadPassFileFromFile(path, file.Key);
    const double loadMs = MsSince(loadStart);
    const int entries = db->PasswordsCount();
    std::printf("entries=%d folders=%d kdf_ms=%.1f load_ms=%.1f peak_rss_kb=%ld\n", entries,
                db->Passwords.GroupsCount(), kdfMs, loadMs, PeakRssKb());
    if (!saveTo.empty()) {
        const auto saveStart = Clock::now();
        SavePassFileToFile(saveTo, file.Key, *db);
        std::printf("save_ms=%.1f\n", MsSince(saveStart));
    }
    ClearKey(file.Key);
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: nv_bench_db --make N [--out FILE --password PW] [--keepass-xml XML]\n"
                 "       nv_bench_db --open FILE --password PW [--save OUT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string make, out, open, password, save, keepassXml;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--make")
            make = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--open")
            open = value;
        else if (arg == "--password")
            password = value;
        else if (arg == "--save")
            save = value;
        else if (arg == "--keepass-xml")
            keepassXml = value;
        else
            return Usage();
    }
    try {
        if (!make.empty() && (!out.empty() || !keepassXml.empty()))
            return Make(std::atoi(make.c_str()), out, password, keepassXml);
        if (!open.empty()) return Open(open, password, save);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return Usage();
}
