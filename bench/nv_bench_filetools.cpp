// nv_bench_filetools: encrypts and decrypts many files of 1 MB as .pwde files
// and as one .pwdz, and times the same bytes through `gzip -1` and
// `openssl enc -aes-256-ecb` in the same run as the yardstick (budget 1.5).
//
//     build/bin/nv_bench_filetools [--mb 1024] [--folder /var/tmp]
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "filetools/core/Pwdz.h"

namespace {

double Since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Half text-like, half random: compressible as office documents are, more or less.
std::string MakeFile(std::mt19937& gen) {
    // The generator picks single characters from this text, not whole words; the array's closing
    // zero is left out of the pick.
    static const char kWords[] = "the quick brown fox jumps over the lazy dog 0123456789 ";
    std::string s(1 << 20, '\0');
    // Blocks of 4096 bytes take turns: i = 0 to 4095 gives block 0, drawn from the text, and i =
    // 4096 to 8191 gives block 1, raw generator bytes.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = (i / 4096) % 2 ? static_cast<char>(gen()) : kWords[gen() % (sizeof kWords - 1)];
    return s;
}

// The time covers the start of the shell as well as the command itself.
double Shell(const std::string& command) {
    const auto t = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
    return Since(t);
}

}  // namespace

int main(int argc, char** argv) {
    int mb = 1024;
    std::string base = "/var/tmp";
    // Options come in pairs, so a last option without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--mb") mb = std::atoi(argv[i + 1]);
        if (std::string(argv[i]) == "--folder") base = argv[i + 1];
    }
    // The process id in the name keeps two runs at the same time out of each other's files.
    const std::string dir = base + "/nv-bench-filetools-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir + "/files");
    // The fixed seed gives the same file contents in each run, so runs can be compared.
    std::mt19937 gen(42);
    std::vector<nv::TZipSource> files;
    // Each file is 1 MiB, so mb is the number of files as well as the total size.
    for (int i = 0; i < mb; ++i) {
        const std::string name = "files/f" + std::to_string(i) + ".bin";
        std::ofstream(dir + "/" + name, std::ios::binary) << MakeFile(gen);
        files.push_back({dir + "/" + name, name});
    }
    // Both keys are made before the first timer starts, so their derivation is not part of the
    // results.
    const nv::TKey256 key = nv::FileEncryptionKey("bench password");
    const auto keys = nv::FileDecryptionKeys("bench password");

    auto t = std::chrono::steady_clock::now();
    for (const auto& f : files) nv::EncryptPwdeFile(f.Path, f.Path + ".pwde", key);
    const double pwdeEnc = Since(t);
    t = std::chrono::steady_clock::now();
    // The output goes to .out beside the source, so the .bin files stay as they were for the
    // archive and the yardstick.
    for (const auto& f : files) nv::DecryptPwdeFile(f.Path + ".pwde", f.Path + ".out", keys);
    const double pwdeDec = Since(t);
    t = std::chrono::steady_clock::now();
    nv::EncryptPwdzFile(files, dir + "/all.pwdz", key);
    const double pwdzEnc = Since(t);
    std::filesystem::create_directories(dir + "/out");
    t = std::chrono::steady_clock::now();
    nv::TExtractEvents events;
    // Answers yes whenever the extraction asks whether it may overwrite a file.
    events.MayOverwrite = [](const std::string&) { return true; };
    nv::DecryptPwdzFile(dir + "/all.pwdz", dir + "/out/", keys, events);
    const double pwdzDec = Since(t);

    // The yardstick: the same bytes, one stream, gzip -1 then AES-256-ECB, one after the other.
    const std::string hex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    // The quotes keep a folder name with spaces as one word in the shell.
    const std::string d = "'" + dir + "'";
    // Joining is preparation, so its time is dropped. The pattern *.bin matches neither the .pwde
    // nor the .out files, so just the original bytes are joined.
    Shell("cat " + d + "/files/*.bin > " + d + "/all.bin");
    const double refEnc = Shell("gzip -1 -c " + d + "/all.bin > " + d + "/all.gz") +
                          Shell("openssl enc -aes-256-ecb -K " + hex + " -in " + d + "/all.gz -out " + d + "/all.ref");
    const double refDec = Shell("openssl enc -d -aes-256-ecb -K " + hex + " -in " + d + "/all.ref -out " + d + "/back.gz") +
                          Shell("gzip -d -c " + d + "/back.gz > " + d + "/back.bin");
    const double budget = 1.5;
    std::printf("files=%d size_mb=%d\n", mb, mb);
    std::printf("yardstick encrypt_ms=%.0f decrypt_ms=%.0f\n", refEnc, refDec);
    // Each row carries its own yardstick, so encryption is held against gzip plus openssl, and
    // decryption against the way back. With 1500 ms against 1000 ms the ratio is 1.50, which still
    // counts as within.
    const struct { const char* name; double ms, ref; } rows[] = {
        {"pwde_encrypt", pwdeEnc, refEnc}, {"pwde_decrypt", pwdeDec, refDec},
        {"pwdz_encrypt", pwdzEnc, refEnc}, {"pwdz_decrypt", pwdzDec, refDec}};
    for (const auto& r : rows)
        std::printf("%s ms=%.0f ratio=%.2f budget=%.2f %s\n", r.name, r.ms, r.ms / r.ref, budget,
                    r.ms / r.ref <= budget ? "within" : "over");
    std::filesystem::remove_all(dir);
    return 0;
}
