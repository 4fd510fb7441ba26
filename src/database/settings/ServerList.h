// Internet-server profiles (FTP, SFTP, HTTP, WebDAV) and the container that
// reads the server list file of the previous program version (".srv", a
// component stream).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ComponentStream.h"
#include "base/Published.h"
#include "database/model/ComponentFile.h"
#include "database/crypto/ProtectedText.h"

namespace nv {

enum TServerType : uint8_t {
    stFTP = 0,
    stHTTP = 1,
    stSFTP = 2,
    stHTTPS = 3,
    stFTPS = 4,   // implicit TLS
    stFTPES = 5,  // explicit TLS
    stWebDAV = 6,
    stWebDAVs = 7,
};

// Members of the TLS versions set, by ordinal.
enum TSSLVersion : int {
    sslvSSLv2 = 0,
    sslvSSLv23 = 1,
    sslvSSLv3 = 2,
    sslvTLSv1 = 3,
    sslvTLSv1_1 = 4,
    sslvTLSv1_2 = 5,
    sslvTLSv1_3 = 6,
};
constexpr uint32_t SSLVersionBit(TSSLVersion v) {
    return uint32_t{1} << v;
}
inline constexpr uint32_t kDefaultSSLVersions = SSLVersionBit(sslvTLSv1_2) | SSLVersionBit(sslvTLSv1_3);

class TServerItems;

class TServerItem : public TCollectionItem {
public:
    explicit TServerItem(TCollection* collection = nullptr);
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TServerType ServerType = stFTP;
    std::string Port;  // empty: the protocol's usual port
    std::string Path = "/";
    std::string UserName;
    bool Passive = false;
    std::string PrivateKey;  // file of the SFTP private key
    std::string HostFingerprint;
    uint8_t Authentication = 1;  // SFTP: 1 password, 2 key, 0 both
    std::string SSLCertFile;
    std::string SSLCertKey;
    uint32_t SSLVersions = kDefaultSSLVersions;  // bit n = TSSLVersion n
    int32_t ServiceID = 0;

    const std::string& Host() const { return FHost; }
    // Keeps only the text after the first "://", when there is one.
    void SetHost(std::string_view host);

    // The password and the key's pass phrase stay protected in memory and in
    // the settings file; these give and take the plain texts.
    std::string Password2() const { return FPassword2.Get(); }
    void SetPassword2(std::string_view password) { FPassword2.Set(password); }
    std::string KeyPassword() const { return FKeyPassword.Get(); }
    void SetKeyPassword(std::string_view password) { FKeyPassword.Set(password); }

    // Copies all fifteen values.
    void AssignTo(TServerItem& dest) const;

    // Scheme, host and path, e.g. "ftp://host/db/"; the port is left out.
    std::string GetDisplayName() const;
    // Scheme, host, ":port" when set, path and the file name.
    std::string CombineURL(std::string_view fileName) const;

    // The component stream's own "Password": EncryptString of the password.
    void DefineProperties(TFiler& filer) override;

private:
    std::string ApplyScheme(std::string address) const;

    std::string FHost;
    TProtectedText FPassword2;
    TProtectedText FKeyPassword;
};

class TServerItems : public TCollectionOf<TServerItem> {
public:
    // Raise EListError for a bad index.
    TServerItem& GetItems(int index) const;
    void SetItems(int index, const TServerItem& value);

    // The first profile whose display name occurs in the text (Unicode case
    // ignored); nullptr when none.
    TServerItem* FindByDisplayName(std::string_view displayName) const;
    // The first profile whose address (CombineURL of no file) occurs in the
    // address, case ignored; nullptr when none.
    TServerItem* FindByURL(std::string_view url) const;
};

// Reads the server list file of the previous version.
class TServerContainer : public TComponentFile {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    TServerItems Servers;

protected:
    void ClearList() override { Servers.Clear(); }
};

}  // namespace nv
