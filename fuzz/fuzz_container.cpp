// Reads arbitrary bytes as a zip container: every entry within its bounds,
// the database entry as a database, and the container on disk cleared of
// the documents that no entry of that database uses. Nothing may unpack
// without bound or take time beyond its size.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/format/ZipContainer.h"
#include "database/model/PassFile.h"

namespace {

const nv::TKey256 kKey = {1, 2, 3};

std::string g_Path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/nv-fuzz-container-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    g_Path = std::string(name) + ".pswe";
    ::unlink(name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::unique_ptr<nv::TZipReader> zip = nv::TZipReader::FromMemory(bytes);
        for (int64_t i = 0; i < zip->Count(); ++i) {
            try {
                const std::string entry = zip->Read(i);
                (void)entry;
            } catch (const nv::EInvalidFileFormat&) {
            }
        }
    } catch (const nv::Exception&) {
    }

    std::unique_ptr<nv::TPassFile> db;
    try {
        nv::TMemoryStream stream(bytes);
        db = nv::LoadPassFileFromZipStream(stream, kKey);
    } catch (const nv::Exception&) {
    }
    if (!db) db = std::make_unique<nv::TPassFile>();
    try {
        nv::TFileStream file(g_Path, nv::fmCreate);
        file.WriteBytes(bytes);
    } catch (const nv::Exception&) {
        return 0;
    }
    // Never raises; removes what no entry uses.
    db->ValidateDatabase(g_Path);
    ::unlink(g_Path.c_str());
    return 0;
}
