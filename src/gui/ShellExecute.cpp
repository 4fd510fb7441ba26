/*
 * Routes program starts and document opening through one replaceable object. Callers use
 * ShellExecute(), which returns the installed object or a default built on first use. Both
 * operations report failure by returning false with a readable error, and leave error alone on
 * success.
 */
#include "gui/ShellExecute.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "gui/Texts.h"

namespace nv {

namespace {

// Not owned: whoever installs an object must reset this before destroying it.
IShellExecute* g_Shell = nullptr;

const TFormTexts kShellExecuteTexts("TdmStorage", {
                                          {"txtCannotStart", "Cannot start \"%s\"."},
                                          {"txtCannotOpen", "No program is set up to open \"%s\"."},
                                      });

}  // namespace

bool IShellExecute::StartProgram(const QString& program, const QStringList& arguments, QString& error) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The started program outlives this call, so it is cut off from the caller's input and output
    // streams.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
    error = process.errorString();
    // The translated sentence comes first, followed by Qt's own reason if there is one.
    const QString reason = FormatText(kShellExecuteTexts("txtCannotStart"), {program});
    error = error.isEmpty() ? reason : reason + u' ' + error;
    return false;
}

bool IShellExecute::OpenWithDesktop(const QString& target, QString& error) {
    const QFileInfo file(target);
    // Only an absolute path is taken as a file as it stands. Anything else is interpreted by Qt,
    // which for instance adds a scheme to a bare host name.
    const QUrl url = file.isAbsolute() ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
    if (url.isValid() && QDesktopServices::openUrl(url)) return true;
    error = FormatText(kShellExecuteTexts("txtCannotOpen"), {target});
    return false;
}

IShellExecute& ShellExecute() {
    if (g_Shell) return *g_Shell;
    static IShellExecute defaults;
    return defaults;
}

void SetShellExecute(IShellExecute* shell) {
    g_Shell = shell;
}

}  // namespace nv
