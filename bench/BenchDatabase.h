// The benchmark's database shape: folders of 50 password entries, each with
// title, user name, password, address, two-line notes and two custom fields.
// Deterministic, so that every run and every test builds the same texts.
#pragma once

#include <cstdint>
#include <string>

#include "database/model/PassFile.h"

namespace nv::bench {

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

inline void FillBenchEntry(TInfo2Item& e, int n, TGen& gen) {
    const std::string s = std::to_string(n);
    e.ID = "Entry " + s;
    e.SetCDate(45000 + n / 100.0);
    e.Created = 44000 + n / 100.0;
    e.LastAccessed = 45500 + n / 100.0;
    e.SetLogin("user" + s + "@example.com");
    e.SetPass(gen.Text(16));
    e.SetURL("https://login.site" + s + ".example.com/account");
    e.SetComment("Account " + s + " created for testing,\nsecond line " + gen.Text(12));
    TPswField& pin = e.Fields.Add();
    pin.name = "PIN";
    pin.SetValue(std::to_string(1000 + n % 9000));
    TPswField& question = e.Fields.Add();
    question.name = "Security question";
    question.SetValue("Answer " + gen.Text(10));
}

// PBKDF2 with 4096 iterations, CBC, compressed.
inline void FillBenchDatabase(TPassFile& db, int count) {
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
        FillBenchEntry(folder->SubItems.Add(), i, gen);
    }
}

}  // namespace nv::bench
