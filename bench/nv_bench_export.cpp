// Times exporting the benchmark's entries to each export format (the text
// made and the 0600 file written, as the export wizard does) against the
// database's own save of the same entries to a file in the same folder.
// Prints one line per format with the ratio to the save.
//
//   nv_bench_export [--entries N] [--runs R] [--dir FOLDER]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "BenchDatabase.h"
#include "base/DateTime.h"
#include "base/FilePaths.h"
#include "database/crypto/Cipher.h"
#include "database/format/DatabaseFile.h"
#include "database/format/XMLExport.h"
#include "exchange/core/Export.h"

using namespace nv;

namespace {

// The fastest of the runs, in milliseconds.
double Fastest(int runs, const std::function<void()>& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

long long FileSize(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    const long long size = std::ftell(f);
    std::fclose(f);
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 50000;
    int runs = 5;
    std::string dir = "/tmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--entries")) count = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs")) runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--dir")) dir = argv[i + 1];
    }
    SetNowOverride(1700000000000);
    TPassFile db;
    bench::FillBenchDatabase(db, count);
    TKey256 key{};
    key.fill(7);
    const std::string base = IncludeTrailingPathDelimiter(dir) + "nv_bench_export." + std::to_string(::getpid());

    // The yardstick: the database's own save (the key derived outside the timing).
    const std::string saved = base + ".pswd";
    const double save = Fastest(runs, [&] { SavePassFileToFile(saved, key, db); });
    std::printf("entries=%d database_save_ms=%.1f file_bytes=%lld\n", count, save, FileSize(saved));
    ::unlink(saved.c_str());

    TExportSelection selection;
    selection.Items = &db.Passwords;
    const TExportTexts texts;
    const TExportDatabase database{"bench.pswd", "/tmp/bench.pswd", "The benchmark's database"};
    const struct {
        const char* name;
        std::function<std::string()> text;
    } formats[] = {
        {"xml", [&] { return ExportPassFileToXMLText(db, db.Passwords, base + ".xml", ZeroKey(), true); }},
        {"csv", [&] { return ExportCsvText(selection, TCsvExportOptions{}, texts); }},
        {"text", [&] { return ExportPlainText(selection, TTextExportFields{}, database, texts); }},
        {"html", [&] { return ExportHtmlText(selection, database, texts); }},
    };
    bool within = true;
    for (const auto& f : formats) {
        const std::string path = base + "." + f.name;
        size_t bytes = 0;
        const double ms = Fastest(runs, [&] {
            std::string text = f.text();
            bytes = text.size();
            WriteExportFile(path, text);
        });
        ::unlink(path.c_str());
        const bool ok = ms <= 2 * save;
        within &= ok;
        std::printf("format=%s bytes=%zu export_ms=%.1f ratio=%.2f budget=2.00 %s\n", f.name, bytes, ms, ms / save,
                    ok ? "within" : "OVER");
    }
    return within ? 0 : 1;
}
