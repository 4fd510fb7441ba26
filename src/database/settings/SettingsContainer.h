// Settings containers: an object's published properties as a small XML
// document, encrypted with AES-256 behind an optional 48-byte header. The
// property names, types and defaults of a descendant are the keys of its file.
#pragma once

#include <cstdint>
#include <string>

#include "base/Published.h"
#include "base/Stream.h"
#include "database/crypto/Cipher.h"

namespace nv {

inline constexpr uint32_t kEncryptHeaderSignature = 0xB3F62019;
inline constexpr size_t kEncryptHeaderSize = 48;
// Iteration counts beyond this are refused when reading: no writer uses
// them, and a hostile header must not stall the program.
inline constexpr uint32_t kMaxContainerIterations = 1000000;

struct TEncryptHeader {
    uint32_t Signature = 0;
    uint16_t EncType = 0;  // 0 ECB, 1 CBC framing
    uint16_t KDFType = 0;  // 0 the built-in key, 1 PBKDF2 of the built-in key
    TKey256 KDFSalt{};
    uint16_t Compression = 0;
    uint16_t ReservedWord = 0;
    uint32_t Iterations = 0;  // 0 means 4096

    // The 48 little-endian bytes.
    void Encode(uint8_t out[kEncryptHeaderSize]) const;
    static TEncryptHeader Decode(const uint8_t in[kEncryptHeaderSize]);
    void Clear();
};

class TCustomSettingsContainer : public TComponent {
public:
    TCustomSettingsContainer();
    ~TCustomSettingsContainer() override;
    TCustomSettingsContainer(const TCustomSettingsContainer&) = delete;
    TCustomSettingsContainer& operator=(const TCustomSettingsContainer&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // Decrypts from the position to the end and applies the document.
    // Raises ECipherException or EInvalidFileFormat ("Invalid file format."),
    // EConvertError for a value its kind cannot convert. Properties applied
    // before a failure keep their new values.
    virtual void LoadFromStream(TStream& stream);
    // Header and ciphertext at the position.
    virtual void SaveToStream(TStream& stream);
    // False for a missing file and for one that cannot be read. An existing
    // file that cannot be read is first copied aside (DamagedCopy), so that
    // the next save does not lose it; LoadError says why it failed.
    [[nodiscard]] virtual bool LoadFromFile(const std::string& fileName);
    // Through a temporary file beside the target, flushed and renamed.
    // Errors raise; the remembered file name is kept.
    virtual void SaveToFile(const std::string& fileName);

    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    const std::string& FileName() const { return FFileName; }
    const TEncryptHeader& Header() const { return FHeader; }
    // The last LoadFromFile's failure: its message, and the copy of the
    // unreadable file (empty when none could be made).
    const std::string& LoadError() const { return FLoadError; }
    const std::string& DamagedCopy() const { return FDamagedCopy; }

    // The plaintext document of the current values.
    std::string DocumentText() const;

protected:
    std::string FFileName;
    TKey256 FKey{};
    TEncryptHeader FHeader;
    bool FModified = false;

private:
    void Decrypt(TStream& input, TStream& plain);
    void WriteDocument(TStream& out) const;
    void KeepDamagedCopy(const std::string& fileName);

    std::string FLoadError;
    std::string FDamagedCopy;
};

}  // namespace nv
