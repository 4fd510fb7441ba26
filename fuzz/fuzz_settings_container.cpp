// Loads arbitrary bytes as a settings container. The first byte chooses the
// container (bit 1: policy, else program settings) and the form (bit 0: the
// bytes are the file; else they are the document, encrypted here without a
// header). Any input either loads or raises one of the system's exceptions;
// a container that loads writes a document that, once rewritten, reads back
// to the same document. A file's header may ask for PBKDF2 rounds: the target
// holds them at one, so that every input costs about the same (the seed file
// was written with one round).
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Stream.h"
#include "database/crypto/BuiltinKeys.h"
#include "database/crypto/Cipher.h"
#include "database/settings/PolicyContainer.h"
#include "database/settings/SettingsContainer.h"
#include "database/settings/ProgramSettings.h"

namespace {

std::unique_ptr<nv::TCustomSettingsContainer> NewContainer(bool policy) {
    if (policy) return std::make_unique<nv::TPolicyContainer>();
    return std::make_unique<nv::TSettingsContainer>();
}

// The document encrypted as a file without header (no key derivation, so
// the fuzzer stays fast).
void EncryptDocument(const std::string& doc, nv::TStream& file) {
    nv::TMemoryStream plain(doc);
    nv::TKey256 key = nv::BuiltinSettingsKey();
    nv::AESCryptStreamECB(plain, file, key.data(), key.size(), true);
    nv::ClearKey(key);
    file.SetPosition(0);
}

// One PBKDF2 round for a header that asks for the derivation; the header's
// other fields stay as the fuzzer made them.
void HoldIterations(std::string& file) {
    if (file.size() < nv::kEncryptHeaderSize) return;
    const auto* p = reinterpret_cast<const uint8_t*>(file.data());
    const uint32_t signature = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    if (signature != nv::kEncryptHeaderSignature) return;
    file.replace(44, 4, std::string("\x01\0\0\0", 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool policy = (data[0] & 2) != 0;
    const bool raw = (data[0] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    nv::TMemoryStream file;
    if (raw) {
        std::string held = bytes;
        HoldIterations(held);
        file.WriteBytes(held);
        file.SetPosition(0);
    } else {
        EncryptDocument(bytes, file);
    }
    auto first = NewContainer(policy);
    try {
        first->LoadFromStream(file);
    } catch (const nv::Exception&) {
        return 0;
    }
    // The first rewrite may normalise (an empty Path reads back as "/");
    // from then on the document must stay the same.
    std::string doc = first->DocumentText();
    for (int round = 0; round < 2; ++round) {
        nv::TMemoryStream again;
        EncryptDocument(doc, again);
        auto next = NewContainer(policy);
        next->LoadFromStream(again);
        const std::string text = next->DocumentText();
        if (round == 1 && text != doc) std::abort();
        doc = text;
    }
    return 0;
}
