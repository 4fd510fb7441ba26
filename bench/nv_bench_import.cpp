// Times importing the benchmark's entries from a CSV file (through the
// column mapping) and from a KeePass XML export, each read from memory by its
// import function, against the database's own load of the same entries in
// the same run. Prints one line per source with the ratio to the load.
//
//   nv_bench_import [--entries N] [--runs R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "base/DateTime.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "database/model/Info2Item.h"
#include "exchange/core/Import.h"

using namespace nv;

namespace {

std::string Xml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Csv(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string IsoUtc(TDateTime value) {
    return FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss\"Z\"", value);
}

void KeePassString(std::string& out, const char* key, std::string_view value) {
    out += "<String><Key>";
    out += key;
    out += "</Key><Value>";
    out += Xml(value);
    out += "</Value></String>";
}

// The database's tree as the KeePass XML export writes it.
std::string KeePassExport(const TPassFile& db) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<KeePassFile><Meta>"
                      "<Generator>KeePassXC</Generator></Meta><Root><Group><Name>Passwords</Name>";
    for (const TInfo2Item& folder : db.Passwords) {
        out += "<Group><Name>" + Xml(folder.ID) + "</Name><Notes/>";
        for (const TInfo2Item& e : folder.SubItems) {
            out += "<Entry><Times><LastModificationTime>" + IsoUtc(e.CDate()) + "</LastModificationTime><CreationTime>" +
                   IsoUtc(e.Created) + "</CreationTime><LastAccessTime>" + IsoUtc(e.LastAccessed) +
                   "</LastAccessTime><ExpiryTime>" + IsoUtc(e.CDate()) +
                   "</ExpiryTime><Expires>False</Expires><UsageCount>0</UsageCount></Times>";
            for (const TPswField& f : e.Fields) KeePassString(out, f.name.c_str(), f.GetValue());
            KeePassString(out, "Notes", e.GetComment());
            KeePassString(out, "Password", e.GetPass());
            KeePassString(out, "Title", e.ID);
            KeePassString(out, "URL", e.GetURL());
            KeePassString(out, "UserName", e.GetLogin());
            out += "<AutoType><Enabled>True</Enabled><DefaultSequence/></AutoType><History/></Entry>";
        }
        out += "</Group>";
    }
    return out + "</Group><DeletedObjects/></Root></KeePassFile>\n";
}

// Title, user name, password, address, notes and folder, with a header line.
std::string CsvExport(const TPassFile& db) {
    std::string out = "\"Title\",\"Username\",\"Password\",\"URL\",\"Notes\",\"Group\"\r\n";
    for (const TInfo2Item& folder : db.Passwords)
        for (const TInfo2Item& e : folder.SubItems)
            out += Csv(e.ID) + "," + Csv(e.GetLogin()) + "," + Csv(e.GetPass()) + "," + Csv(e.GetURL()) + "," +
                   Csv(e.GetComment()) + "," + Csv(folder.ID) + "\r\n";
    return out;
}

// The fastest of the runs, in milliseconds; check sees each result.
double Fastest(int runs, const std::function<int()>& run, int expected, const char* what) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int entries = run();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (entries != expected) {
            std::fprintf(stderr, "%s: %d entries instead of %d\n", what, entries, expected);
            std::exit(1);
        }
        best = std::min(best, ms);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 50000;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--entries")) count = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[i + 1]);
    }
    SetNowOverride(1700000000000);
    TPassFile db;
    bench::FillBenchDatabase(db, count);
    // The database file holds the same entries; its load is the yardstick
    // (the key is derived once, outside the timing).
    TKey256 key{};
    key.fill(7);
    TMemoryStream file;
    SavePassFileToStream(file, db, key);
    const std::string keepass = KeePassExport(db);
    const std::string csv = CsvExport(db);

    const double load = Fastest(runs, [&] {
        file.SetPosition(0);
        return LoadPassFileFromStream(file, key)->PasswordsCount();
    }, count, "database load");

    TImportOptions keepassOptions;
    const double keepassMs = Fastest(runs, [&] {
        TImportResult result = ImportFrom(TImportSource::KeePassXml, keepass, keepassOptions);
        return result.Ok ? result.EntryCount() : -1;
    }, count, "KeePass XML");

    TImportOptions csvOptions;
    csvOptions.Csv.Delimiter = ',';
    csvOptions.Csv.FirstLineHasNames = true;
    // Description, password, user name, address, comments, category.
    csvOptions.Csv.Columns = {0, -1, 2, -1, -1, 1, 3, 4, 5, -1, -1};
    const double csvMs = Fastest(runs, [&] {
        TImportResult result = ImportFrom(TImportSource::Csv, csv, csvOptions);
        return result.Ok ? result.EntryCount() : -1;
    }, count, "CSV");

    std::printf("entries=%d database_load_ms=%.1f file_bytes=%lld\n", count, load, static_cast<long long>(file.Size()));
    std::printf("source=keepass_xml bytes=%zu import_ms=%.1f ratio=%.2f budget=2.00 %s\n", keepass.size(), keepassMs,
                keepassMs / load, keepassMs <= 2 * load ? "within" : "OVER");
    std::printf("source=csv bytes=%zu import_ms=%.1f ratio=%.2f budget=2.00 %s\n", csv.size(), csvMs, csvMs / load,
                csvMs <= 2 * load ? "within" : "OVER");
    return 0;
}
