// Database file timings.
//   nv_bench_db --make N --out FILE --password PW
//       writes a database of N generated entries (folders of 50; password
//       entries with user, password, address, comment and two custom fields,
//       some cards and identities), PBKDF2 with 4096 iterations, CBC, compressed.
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
#include <string>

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

// A small deterministic generator, so that every run writes the same texts.
struct TGen {
    uint64_t State = 0x9E3779B97F4A7C15ull;
    uint32_t Next() {
        State ^= State << 13;
        State ^= State >> 7;
        State ^= State << 17;
        return static_cast<uint32_t>(State);
    }
    std::string Text(size_t n) {
        static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&#";
        std::string s(n, ' ');
        for (char& c : s) c = kChars[Next() % (sizeof kChars - 1)];
        return s;
    }
};

void FillEntry(TInfo2Item& e, int n, TGen& gen) {
    const std::string s = std::to_string(n);
    e.ID = "Entry " + s;
    e.SetCDate(45000 + n / 100.0);
    e.Created = 44000 + n / 100.0;
    e.LastAccessed = 45500 + n / 100.0;
    switch (n % 10) {
        case 3:
            e.SetInfoClass(icCreditCard);
            e.Fields[1].SetValue("Holder " + s);
            e.Fields[2].SetValue("4111 1111 1111 " + std::to_string(1000 + n % 9000));
            e.Fields[3].SetValue("12/29");
            e.Fields[4].SetValue(std::to_string(100 + n % 900));
            break;
        case 7:
            e.SetInfoClass(icIdentity);
            e.Fields[0].SetValue("id" + s);
            e.Fields[1].SetValue("person" + s + "@example.com");
            e.Fields[2].SetValue("First" + s);
            e.Fields[3].SetValue("Last" + s);
            e.Fields[7].SetValue("City " + s);
            break;
        default: {
            e.SetLogin("user" + s + "@example.com");
            e.SetPass(gen.Text(16));
            e.SetURL("https://login.site" + s + ".example.com/account");
            e.SetComment("Account " + s + " created for testing, " + gen.Text(12));
            TPswField& pin = e.Fields.Add();
            pin.name = "PIN";
            pin.SetValue(std::to_string(1000 + n % 9000));
            TPswField& question = e.Fields.Add();
            question.name = "Security question";
            question.SetValue("Answer " + gen.Text(10));
        }
    }
}

int Make(int count, const std::string& out, const std::string& password) {
    TPassFile db;
    db.Loaded();
    db.KDFType = kdfPBKDF2;
    db.KDFIterations = 4096;
    db.EncType = etAES_CBC;
    db.Compressed = true;
    TGen gen;
    TInfo2Item* folder = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 50 == 0) {
            folder = &db.Passwords.Add();
            folder->SetIsGroup(true);
            folder->ID = "Folder " + std::to_string(i / 50);
        }
        FillEntry(folder->SubItems.Add(), i, gen);
    }
    TCurFile file;
    file.KDFType = db.KDFType;
    file.KDFSalt = db.FingerPrint;
    file.KDFIterations = db.KDFIterations;
    TKey256 key = file.KeyFromPassword(password, nullptr);
    SavePassFileToFile(out, key, db);
    ClearKey(key);
    std::printf("entries=%d folders=%d file=%s\n", db.PasswordsCount(), db.Passwords.GroupsCount(), out.c_str());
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
                 "usage: nv_bench_db --make N --out FILE --password PW\n"
                 "       nv_bench_db --open FILE --password PW [--save OUT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string make, out, open, password, save;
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
        else
            return Usage();
    }
    try {
        if (!make.empty() && !out.empty()) return Make(std::atoi(make.c_str()), out, password);
        if (!open.empty()) return Open(open, password, save);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return Usage();
}
