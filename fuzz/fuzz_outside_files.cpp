// Reads arbitrary bytes as the outside-file formats. The first byte picks the
// reader: a .pwde file as stored, a .pwde whose zlib stream is the rest (so
// inflating is reached), or a .pwdz whose zip archive is the rest, extracted
// into a scratch folder. Nothing may be written outside that folder, and
// nothing may unpack beyond its size or take time beyond it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Exceptions.h"
#include "filetools/core/BlockStream.h"
#include "filetools/core/FileKeys.h"
#include "filetools/core/Pwde.h"
#include "filetools/core/Pwdz.h"

namespace {

nv::TKey256 g_Key;
std::string g_Folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_Key = nv::FileEncryptionKey("fuzz");
    // In memory where there is a tmpfs: every archive run writes, wipes and syncs files.
    const bool shm = ::access("/dev/shm", W_OK) == 0;
    if (shm) ::setenv("TMPDIR", "/dev/shm", 1);
    char name[] = "/tmp/nv-fuzz-outside-XXXXXX";
    char shmName[] = "/dev/shm/nv-fuzz-outside-XXXXXX";
    if (const char* made = ::mkdtemp(shm ? shmName : name)) g_Folder = made;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || g_Folder.empty()) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0: (void)nv::DecryptPwdeBytes(rest, g_Key); break;
            case 1: {
                std::string framed = nv::BlockStreamEncrypt(rest, g_Key.data(), g_Key.size());
                (void)nv::DecryptPwdeBytes(framed, g_Key);
                break;
            }
            default: {
                const std::string root = g_Folder + "/root/";
                std::filesystem::create_directories(root);
                const std::string file = g_Folder + "/in.pwdz";
                std::ofstream(file, std::ios::binary | std::ios::trunc)
                    << nv::BlockStreamEncrypt(rest, g_Key.data(), g_Key.size());
                nv::TExtractEvents events;
                events.MayOverwrite = [](const std::string&) { return true; };
                (void)nv::DecryptPwdzFile(file, root, {g_Key}, events);
                break;
            }
        }
    } catch (const std::exception&) {
    }
    std::error_code ec;
    std::filesystem::remove_all(g_Folder + "/root", ec);
    return 0;
}
