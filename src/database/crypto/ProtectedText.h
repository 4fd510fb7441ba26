// A secret held only in its protected form (the EncryptString form under the
// built-in string key); the plain text exists only in the copies Get hands out.
#pragma once

#include <string>
#include <string_view>

namespace nv {

class TProtectedText {
public:
    TProtectedText() = default;
    TProtectedText(const TProtectedText&) = default;
    TProtectedText& operator=(const TProtectedText& other);
    ~TProtectedText();

    // The plain text; empty when the stored form cannot be decrypted.
    std::string Get() const;
    void Set(std::string_view plain);

    // The protected form, as files store it.
    const std::string& Stored() const { return FValue; }
    // A value read from a file: the protected form, kept as it is, or the
    // plain text older files hold, which is protected here.
    void SetStored(std::string_view stored);

    bool Empty() const { return FValue.empty(); }
    void Clear();

private:
    std::string FValue;
};

}  // namespace nv
