/*
 * Connects the password tools of the dialogs to the dictionary and strength code, which work on
 * UTF-16 while the callers pass UTF-8. The password goes through a UTF-16 copy that is wiped on
 * return. InstallPasswordTools makes the tools reachable by handing them to SetEntryTools, and a
 * replaceable host pointer serves the actions that belong to the main window.
 */
#include "entries/PasswordToolsServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "base/SecureMemory.h"
#include "base/Utf8.h"
#include "entries/core/PasswordDictionary.h"
#include "entries/SecondPassword.h"
#include "entries/core/PasswordStrength.h"

namespace nv {

namespace {

// A UTF-16 copy of a secret, wiped when it goes.
struct TWipedU16 {
    std::u16string Text;
    explicit TWipedU16(std::string_view utf8) : Text(Utf8ToUtf16(utf8)) {}
    ~TWipedU16() { SecureZero(Text.data(), Text.size() * sizeof(char16_t)); }
};

IPasswordToolsHost g_DefaultToolsHost;
IPasswordToolsHost* g_ToolsHost = &g_DefaultToolsHost;

}  // namespace

void IPasswordToolsHost::CopyPassword(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    // KDE's clipboard manager reads this hint and keeps the password out of its history.
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
}

IPasswordToolsHost& PasswordToolsHost() { return *g_ToolsHost; }
void SetPasswordToolsHost(IPasswordToolsHost* host) { g_ToolsHost = host ? host : &g_DefaultToolsHost; }

bool TPasswordTools::PromptSecondPassword(TInfo2Item& item) {
    return ::nv::PromptSecondPassword(item);
}

bool TPasswordTools::FindDictionaryWord(std::string_view password, std::string& word) {
    TWipedU16 p(password);
    std::u16string found;
    const bool hit = nv::FindDictionaryWord(p.Text, found);
    // Written only on a hit, so a miss leaves the caller's string as it was.
    if (hit) word = Utf16ToUtf8(found);
    SecureZero(found.data(), found.size() * sizeof(char16_t));
    return hit;
}

TPasswordQuality TPasswordTools::EstimatePasswordQuality(std::string_view password) {
    TWipedU16 p(password);
    TPasswordQuality q;
    q.Score = nv::EstimatePasswordQuality(p.Text, q.CrackTime, q.Entropy, q.DictionarySimilarity);
    return q;
}

void InstallPasswordTools() {
    // Static, because SetEntryTools gets a bare pointer that must outlive this call.
    static TPasswordTools tools;
    OpenPasswordDictionaryOnFirstUse();
    SetEntryTools(&tools);
}

}  // namespace nv
