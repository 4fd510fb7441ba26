// Opening an entry's address in a chosen browser, or running the program or
// document that the entry names.
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>

#include "app/Utilities.h"
#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/Info2Item.h"
#include "gui/InstalledBrowsers.h"
#include "gui/QtText.h"
#include "gui/ShellExecute.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "platform_desktop/ProcessLauncher.h"
#include "session/Session.h"

namespace nv {

namespace {

const TFormTexts kStorageBrowserLaunchTexts("TdmStorage",
                        {
                            {"txtAddressIsOption", "The address \"%s\" cannot be opened."},
                            {"txtNoPasswordOnCommandLine",
                             "The address or its parameters hold the password placeholder <PASS>. Passwords are not "
                             "handed to other programs on their command line, where other programs could read them."},
                        });

// The private-mode switch of a browser, found by its path; first match wins.
struct TPrivateSwitch {
    const char* PathPart;
    const char* Switch;
    bool After;
};
constexpr TPrivateSwitch kPrivateSwitches[] = {
    {"firefox", "-private-window", false},  {"chrome", "-incognito", false},      {"chromium", "-incognito", false},
    {"opera", "--private", false},          {"launcher.exe", "--private", false}, {"msedge.exe", "-inprivate", true},
    {"microsoft-edge", "-inprivate", true}, {"iexplore.exe", "-private", false},
};

// Blanks separate, double quotes group, a doubled quote inside stands for one.
QStringList Words(const std::string& params) {
    QStringList words;
    for (const std::string& w : SplitParameters(params)) words << Q(w);
    return words;
}

// A program given by path, or by a bare name found on PATH.
bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    if (!path.contains(u'/')) return !QStandardPaths::findExecutable(path).isEmpty();
    return info.isFile() && info.isExecutable();
}

}  // namespace

int64_t LaunchTickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool AddressOpensDirectly(const std::string& address) {
    const size_t sep = address.find("://");
    if (sep == std::string::npos) return address.rfind("www.", 0) == 0;
    const QString scheme = QString::fromStdString(address.substr(0, sep)).toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"ftp") return true;
    if (scheme != u"file") return false;
    // A local file opens in its program, unless it is a program itself.
    const QFileInfo file(QUrl(QString::fromStdString(address)).toLocalFile());
    return !(file.isFile() && file.isExecutable());
}

void TdmStorage::RecordLaunch(const TInfo2Item& item) {
    if (FSession) FSession->LastLaunch.Launched(item.FingerPrint(), LaunchTickCount());
}

bool TdmStorage::OpenURLInBrowser(TInfo2Item& item, const std::string& command, QString& error) {
    error.clear();
    RecordLaunch(item);
    // Other programs can read a command line: the password stays out of it.
    if (ContainsText(item.GetURL(), "<PASS>") || ContainsText(item.ParamStr(), "<PASS>")) {
        error = kStorageBrowserLaunchTexts("txtNoPasswordOnCommandLine");
        return false;
    }
    std::string address = ExpandItemURL(item);
    const std::string params = ExpandPlaceholders(item.ParamStr(), item);
    IShellExecute& shell = ShellExecute();

    if (address.find("://") == std::string::npos && address.rfind("www.", 0) != 0) {
        // The entry names a program or a document.
        address = ExpandEnvVars(address);
        CheckURLonLaunch(address);
        const QString target = Q(address);
        if (IsProgram(target)) return shell.StartProgram(target, Words(params), error);
        return shell.OpenWithDesktop(target, error);
    }

    std::string path;
    std::string parameters = params;
    if (const size_t sep = command.find(kBrowserParameterSeparator); sep != std::string::npos) {
        path = ExpandEnvVars(command.substr(0, sep));
        parameters = Trim(command.substr(sep + 1) + " " + params);
    } else {
        path = ExpandEnvVars(command);
    }
    path = Trim(path);
    const QString url = Q(address);
    const bool edge = ContainsText(path, "MicrosoftEdge.exe");
    // An address that reads as an option would change what the browser does.
    if (!path.empty() && !edge && url.startsWith(u'-')) {
        error = FormatText(kStorageBrowserLaunchTexts("txtAddressIsOption"), {url});
        return false;
    }
    // Only web and file addresses open at once; another scheme may run a program.
    if (!AddressOpensDirectly(address)) CheckURLonLaunch(address);

    if (path.empty()) return shell.OpenWithDesktop(url, error);
    if (edge) return shell.OpenWithDesktop("microsoft-edge:" + url, error);

    QStringList arguments{url};
    arguments += Words(parameters);
    if (item.SafeMode)
        for (const TPrivateSwitch& s : kPrivateSwitches)
            if (ContainsText(path, s.PathPart)) {
                if (s.After)
                    arguments.append(QLatin1String(s.Switch));
                else
                    arguments.prepend(QLatin1String(s.Switch));
                break;
            }
    if (shell.StartProgram(Q(path), arguments, error)) return true;
    // The browser does not start: the desktop's default browser instead.
    QString fallbackError;
    if (shell.OpenWithDesktop(url, fallbackError)) {
        error.clear();
        return true;
    }
    error += u'\n' + fallbackError;
    return false;
}

}  // namespace nv
