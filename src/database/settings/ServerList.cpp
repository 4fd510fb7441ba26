/*
 * Describes file servers, builds their addresses and finds a server again from an address or
 * display name. ApplyScheme is the common last step of GetDisplayName and CombineURL: it tidies
 * the slashes and puts the scheme of the server type in front. The two searches in TServerItems
 * compare against just these built texts, so a change in how an address is put together also
 * changes which server is found. Passwords are held in protected form and are published that way.
 */
#include "database/settings/ServerList.h"

#include <clocale>
#include <cwctype>

#include "base/Exceptions.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/crypto/StringCrypt.h"

namespace nv {

namespace {

// Lower case by the Unicode tables of C.UTF-8 where available, else A-Z only.
std::string FoldCase(std::string_view s) {
    // Created once and kept for the life of the process. Naming the locale makes the result
    // independent of the one the program runs under.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!utf8) return LowerCase(s);
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char32_t c = NextCodePoint(s, i);
        // Folds one code point to one code point, so a letter whose lower case needs several
        // characters is not expanded. The result can differ in bytes from the input; the reserved
        // size is just a starting guess.
        AppendUtf8(out, static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), utf8)));
    }
    return out;
}

bool ContainsFolded(std::string_view text, std::string_view part) {
    return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

}  // namespace

// ---- TServerItem

TServerItem::TServerItem(TCollection* collection) : TCollectionItem(collection) {}

const TClassInfo& TServerItem::StaticClassInfo() {
    using C = TServerItem;
    // Host is read through SetHost, so a scheme in a stored document is cut off on loading just as
    // one typed by the user.
    static const TClassInfo info(
        TClassBuilder<C>("TServerItem", &TCollectionItem::StaticClassInfo())
            .Enumeration("ServerType", &C::ServerType,
                         {"stFTP", "stHTTP", "stSFTP", "stHTTPS", "stFTPS", "stFTPES", "stWebDAV", "stWebDAVs"},
                         "TServerType")
            .String("Host", &C::Host, &C::SetHost)
            .String("Port", &C::Port)
            .String("Path", &C::Path)
            .String("UserName", &C::UserName)
            .Boolean("Passive", &C::Passive)
            .Default(0)
            .String(
                "Password2", [](const C& c) { return c.FPassword2.Stored(); },
                [](C& c, const std::string& v) { c.FPassword2.SetStored(v); })
            .String("PrivateKey", &C::PrivateKey)
            .String(
                "KeyPassword", [](const C& c) { return c.FKeyPassword.Stored(); },
                [](C& c, const std::string& v) { c.FKeyPassword.SetStored(v); })
            .String("HostFingerprint", &C::HostFingerprint)
            .Integer("Authentication", &C::Authentication, "Byte")
            .Default(1)
            .String("SSLCertFile", &C::SSLCertFile)
            .String("SSLCertKey", &C::SSLCertKey)
            .Set("SSLVersions", &C::SSLVersions,
                 {"sslvSSLv2", "sslvSSLv23", "sslvSSLv3", "sslvTLSv1", "sslvTLSv1_1", "sslvTLSv1_2", "sslvTLSv1_3"},
                 "TIdSSLVersions")
            .Default(kDefaultSSLVersions)
            .Integer("ServiceID", &C::ServiceID));
    return info;
}

void TServerItem::SetHost(std::string_view host) {
    const size_t p = host.find("://");
    FHost = p == std::string_view::npos ? std::string(host) : std::string(host.substr(p + 3));
}

void TServerItem::AssignTo(TServerItem& dest) const {
    if (&dest != this) dest = *this;
}

std::string TServerItem::ApplyScheme(std::string address) const {
    // Must run before the scheme is added, or its own "//" would shrink too. Two passes bring runs
    // of up to four slashes down to one: four become two, then one. This lets callers join parts
    // with "/" freely: host "h" and path "/a/" give "h//a//", which ends as "h/a/".
    for (int pass = 0; pass < 2; ++pass) address = StringReplace(address, "//", "/");
    const char* scheme = "ftp://";
    // The three FTP variants share one scheme, so addresses do not tell them apart.
    switch (ServerType) {
        case stFTP:
        case stFTPS:
        case stFTPES:
            scheme = "ftp://";
            break;
        case stHTTP:
            scheme = "http://";
            break;
        case stSFTP:
            scheme = "sftp://";
            break;
        case stHTTPS:
            scheme = "https://";
            break;
        case stWebDAV:
            scheme = "dav://";
            break;
        case stWebDAVs:
            scheme = "davs://";
            break;
    }
    return StringReplace(scheme + address, "///", "//");
}

std::string TServerItem::GetDisplayName() const {
    return ApplyScheme(FHost + "/" + Path + "/");
}

std::string TServerItem::CombineURL(std::string_view fileName) const {
    std::string address = FHost;
    if (!Port.empty()) address += ":" + Port;
    address += "/" + Path + "/";
    address += fileName;
    return ApplyScheme(std::move(address));
}

// Reads "Password" beside the published "Password2". Both fill FPassword2, so if a document has
// both, the one read last wins.
void TServerItem::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Password",
        [this](TReader& reader) {
            std::string stored = reader.ReadString();
            std::string plain = DecryptString(stored);
            // Set takes the plain text, unlike SetStored, which takes the protected form; the
            // local copies are wiped once it has been handed over.
            FPassword2.Set(plain);
            WipeString(plain);
            WipeString(stored);
        },
        [this](TWriter& writer) { writer.WriteString(FPassword2.Stored()); }, true);
}

// ---- TServerItems

TServerItem& TServerItems::GetItems(int index) const {
    if (index < 0 || index >= Count()) throw EListError(index);
    return *Items(index);
}

void TServerItems::SetItems(int index, const TServerItem& value) {
    // Copies into the existing item, so pointers to it stay valid. A bad index throws before
    // anything is copied.
    value.AssignTo(GetItems(index));
}

TServerItem* TServerItems::FindByDisplayName(std::string_view displayName) const {
    for (int i = 0; i < Count(); ++i)
        if (ContainsFolded(displayName, Items(i)->GetDisplayName())) return Items(i);
    return nullptr;
}

TServerItem* TServerItems::FindByURL(std::string_view url) const {
    for (int i = 0; i < Count(); ++i)
        if (ContainsFolded(url, Items(i)->CombineURL(""))) return Items(i);
    return nullptr;
}

// ---- TServerContainer

const TClassInfo& TServerContainer::StaticClassInfo() {
    static const TClassInfo info(TClassBuilder<TServerContainer>("TServerContainer", &TComponent::StaticClassInfo())
                                     .Collection("Servers", &TServerContainer::Servers, "TServerItems"));
    return info;
}


}  // namespace nv
