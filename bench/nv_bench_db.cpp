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
//   nv_bench_db --validate N [--orphans K] [--skip 1]
//       makes a database of N document entries and its container (in a
//       temporary folder) holding their N documents and K unused ones
//       (default N / 8), then removes the unused ones as every opening does
//       (TPassFile::ValidateDatabase) and prints
//       "documents=N orphans=K make_ms=M validate_ms=V left=L peak_rss_kb=R";
//       exits 1 unless exactly the N documents and the database are left.
//       --skip 1 makes the same files without the check: the yardstick that
//       farm-bench --vs sets beside it.
#include <sys/resource.h>

#include <zip.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "database/crypto/StringCrypt.h"
#include "database/format/CurFile.h"
#include "database/format/DatabaseFile.h"
#include "database/model/Info2Item.h"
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

// A container with the database and one small stored entry per name.
void WriteContainer(const std::string& path, const std::vector<std::string>& names) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw std::runtime_error("cannot create " + path);
    const auto add = [z](const std::string& name) {
        zip_source_t* source = zip_source_buffer(z, "x", 1, 0);
        const zip_int64_t index = source ? zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error(std::string("cannot add ") + name + ": " + zip_strerror(z));
        }
        // Stored, as the program stores documents.
        zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    };
    add("_database.pswd");
    for (const std::string& name : names) add(name);
    if (zip_close(z) != 0) {
        const std::string reason = zip_strerror(z);
        zip_discard(z);
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}

int64_t ContainerCount(const std::string& path) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) return -1;
    const int64_t n = zip_get_num_entries(z, 0);
    zip_discard(z);
    return n;
}

int Validate(int documents, int orphans, bool skip) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("nv_bench_validate_" + std::to_string(getpid()));
    fs::create_directories(folder);
    struct TRemove {
        fs::path Folder;
        ~TRemove() {
            std::error_code ec;
            fs::remove_all(Folder, ec);
        }
    } remove{folder};
    const std::string path = (folder / "bench.pswe").string();

    const auto makeStart = Clock::now();
    TPassFile db;
    db.Loaded();
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(documents + orphans));
    for (int i = 0; i < documents; ++i) {
        // Folders of 50, as in the other databases of the benchmarks.
        if (i % 50 == 0) {
            TInfo2Item& folderItem = db.Passwords.Add();
            folderItem.ID = "Folder " + std::to_string(i / 50 + 1);
            folderItem.SetIsGroup(true);
        }
        TInfo2Item& doc = db.Passwords[db.Passwords.Count() - 1].SubItems.Add();
        doc.ID = "Document " + std::to_string(i);
        doc.SetInfoClass(icDocument);
        char fp[40];
        std::snprintf(fp, sizeof fp, "%08X-AAAA-BBBB-CCCC-DDDDEEEEFFFF", i);
        doc.SetFingerPrint(fp);
        names.push_back(doc.GetDocumentNameInDB());
    }
    for (int i = 0; i < orphans; ++i) {
        char fp[40];
        std::snprintf(fp, sizeof fp, "%08X-0000-1111-2222-333344445555", i);
        names.push_back(std::string(fp) + ".doc");
    }
    WriteContainer(path, names);
    const double makeMs = MsSince(makeStart);

    const auto validateStart = Clock::now();
    if (!skip) db.ValidateDatabase(path);
    const double validateMs = MsSince(validateStart);
    const int64_t left = ContainerCount(path);
    const int64_t expected = 1 + documents + (skip ? orphans : 0);
    std::printf("documents=%d orphans=%d make_ms=%.1f validate_ms=%.1f left=%lld peak_rss_kb=%ld\n", documents, orphans,
                makeMs, validateMs, static_cast<long long>(left), PeakRssKb());
    if (left != expected) {
        std::fprintf(stderr, "error: %lld entries left, %lld expected\n", static_cast<long long>(left),
                     static_cast<long long>(expected));
        return 1;
    }
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: nv_bench_db --make N [--out FILE --password PW] [--keepass-xml XML]\n"
                 "       nv_bench_db --open FILE --password PW [--save OUT]\n"
                 "       nv_bench_db --validate N [--orphans K] [--skip 1]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string make, out, open, password, save, keepassXml, validate, orphans, skip;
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
        else if (arg == "--validate")
            validate = value;
        else if (arg == "--orphans")
            orphans = value;
        else if (arg == "--skip")
            skip = value;
        else
            return Usage();
    }
    try {
        if (!make.empty() && (!out.empty() || !keepassXml.empty()))
            return Make(std::atoi(make.c_str()), out, password, keepassXml);
        if (!open.empty()) return Open(open, password, save);
        if (!validate.empty()) {
            const int documents = std::atoi(validate.c_str());
            if (documents < 1) return Usage();
            return Validate(documents, orphans.empty() ? documents / 8 : std::atoi(orphans.c_str()), skip == "1");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return Usage();
}
