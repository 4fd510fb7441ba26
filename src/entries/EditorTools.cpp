/*
 * Opens the text of an edit with the desktop and lets the user pick a file for an edit. The open
 * path runs from the raw text through a prefix step for remote entry types, then a check for
 * programs and scripts, and ends at the desktop's handler. A program goes on only after the user
 * answers Yes, and a failure to open ends in a warning box. Nothing is kept between calls.
 */
#include "entries/EditorTools.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "database/model/EntryTypes.h"
#include "database/model/Info2Item.h"
#include "gui/Form.h"
#include "gui/MainWindowServices.h"
#include "gui/ShellExecute.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kEditorToolsTexts("TEditorTools",
                        {
                            {"txtRunProgram", "\"%s\" is a program or script. Do you really want to run it?"},
                        });

constexpr const char* kExecutableMimeTypes[] = {
    "application/x-executable",      "application/x-sharedlib",          "application/x-shellscript",
    "application/x-desktop",         "application/x-ms-dos-executable", "application/x-msdownload",
    "application/x-perl",            "application/x-python",             "text/x-python",
    "application/x-ruby",            "application/x-java-archive",       "application/x-pie-executable",
    "application/vnd.appimage",      "application/x-msi",                "application/x-bat",
};

// Run when opened, also where the desktop knows no type for them.
constexpr const char* kExecutableSuffixes[] = {"desktop", "sh",  "bash", "zsh", "csh", "py",  "pl",  "rb",
                                               "exe",     "bat", "cmd",  "com", "msi", "jar", "run", "appimage",
                                               "ps1",     "vbs", "scr",  "pif", "lnk", "command"};

// The local path a target names: a plain path, or the path of a file: address.
QString LocalPath(const QString& target) {
    const QUrl url(target);
    if (url.isLocalFile()) return url.toLocalFile();
    if (url.scheme().size() > 1) return {};  // a web or mail address (a drive letter has one letter)
    return target;
}

}  // namespace

QString EditorOpenTarget(const QString& text, int infoClass) {
    const bool remote = EntryType(infoClass).Remote;
    // The startsWith test keeps the prefix from doubling: "host" becomes "\\host", and "\\host"
    // stays as it is.
    if (remote && !text.startsWith(QStringLiteral("\\\\"))) return QStringLiteral("\\\\") + text;
    return text;
}

bool IsExecutableTarget(const QString& target) {
    const QString path = LocalPath(target.trimmed());
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    // Folders normally carry the execute permission, so they must drop out before isExecutable()
    // is asked.
    if (!info.exists() || info.isDir()) return false;
    if (info.isExecutable()) return true;
    for (const char* suffix : kExecutableSuffixes)
        if (info.suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0) return true;
    // Looks at the type last, for files with neither the permission nor a listed suffix;
    // inherits() also matches types derived from a listed one.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    for (const char* name : kExecutableMimeTypes)
        if (type.inherits(QLatin1String(name))) return true;
    return false;
}

void OpenEditorURL(const QString& text, TInfo2Item& item) {
    const QString target = EditorOpenTarget(text, item.InfoClass());
    if (target.trimmed().isEmpty()) return;
    if (IsExecutableTarget(target) &&
        MessageDlg(FormatText(kEditorToolsTexts("txtRunProgram"), {target}), QMessageBox::Warning,
                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QString error;
    if (!ShellExecute().OpenWithDesktop(target, error)) MessageDlg(error, QMessageBox::Warning);
}

bool ChooseEditorFile(QString& path) {
    TModalDialogScope modal;
    const QFileInfo current(path);
    // A path that names no existing file leaves the start empty, so the dialog opens without a
    // preset.
    const QString start = current.isFile() ? current.absoluteFilePath() : QString();
    const QString chosen = QFileDialog::getOpenFileName(DialogParent(), QString(), start);
    if (chosen.isEmpty()) return false;
    path = QFileInfo(chosen).absoluteFilePath();
    return true;
}

}  // namespace nv
