/*
 * Turns the program's arguments into one dialog run and an exit code. The first argument fixes the
 * mode, and the folder and names come either from a list file or from a single path split in two.
 * Failures below the argument check end as exceptions caught in one place, so the list cleanup
 * after the handlers still runs. The exit code is 0 after a normal end or an EAbort, 1 after a
 * reported error and 2 when no mode was found.
 */
#include "filetools/FileToolsMain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QMessageBox>

#include "base/Log.h"
#include "filetools/ExternalFiles.h"
#include "gui/QtText.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"

namespace nv {

namespace {

QString FileToolsText(const char* id) {
    return Tr("TfrmExternalFiles", id);
}

// Only the part after the last dot counts, in any case: "a.tar.PWDE" gives "pwde" and matches.
bool HasEncryptedExt(const std::string& arg) {
    const QString suffix = QFileInfo(Q(arg)).suffix().toLower();
    return suffix == QLatin1String("pwde") || suffix == QLatin1String("pwdz");
}

void Warning(const QString& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

TProcessMode FileToolsMode(const std::vector<std::string>& args) {
    if (args.empty()) return pmNone;
    const std::string& a = args[0];
    if (a == "-encrypt") return pmEncrypt;
    if (a == "-decrypt" || HasEncryptedExt(a)) return pmDecrypt;
    if (a == "-erase") return pmErase;
    return pmNone;
}

int FileToolsMain(const std::vector<std::string>& args) {
    const TProcessMode mode = FileToolsMode(args);
    if (mode == pmNone) {
        QMessageBox box(QMessageBox::Information, ApplicationTitle(), FileToolsText("ID_USAGE"), QMessageBox::Ok);
        box.exec();
        return 2;
    }
    // Decrypt mode is reached by switch or by bare path, so the mode alone cannot tell whether
    // args[1] names a list.
    const bool switched = args[0] == "-encrypt" || args[0] == "-decrypt" || args[0] == "-erase";
    std::string listFile;
    bool listRead = false;
    int code = 0;
    try {
        std::vector<std::string> lines;
        if (!switched) {
            const QFileInfo file(Q(args[0]));
            if (!file.isFile()) throw Exception(FormatText(FileToolsText("ID_FileNotFound"), {Q(args[0])}).toStdString());
            // Same layout as a list file: "/home/u/a.pwde" becomes "/home/u/" and "a.pwde".
            lines = {file.absolutePath().toStdString() + "/", file.fileName().toStdString()};
        } else {
            listFile = args.size() > 1 ? args[1] : std::string();
            struct stat st {};
            if (listFile.empty() || ::lstat(listFile.c_str(), &st) != 0)
                throw Exception(FormatText(FileToolsText("ID_FileNotFound"), {Q(listFile)}).toStdString());
            try {
                lines = ReadListFile(listFile);
            } catch (const EListFileRefused& e) {
                nvWarning(lcGui) << "list file refused: " << e.Message();
                throw Exception(FormatText(FileToolsText("txtListRefused"), {Q(e.Message())}).toStdString());
            }
            // Set only after a successful read, so a missing or refused list file is never
            // deleted.
            listRead = true;
        }
        try {
            switch (mode) {
                case pmEncrypt: EncryptExternalFiles(lines); break;
                case pmDecrypt: DecryptExternalFiles(lines); break;
                default: EraseExternalFiles(lines); break;
            }
        } catch (const EWrongDir&) {
            // Thrown from inside a handler, this reaches the outer catch, which shows the
            // translated text.
            throw Exception(FileToolsText("ID_WrongDir").toStdString());
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        Warning(Q(e.what()));
        code = 1;
    }
    // The caller wrote the list for this start only.
    if (listRead) ::unlink(listFile.c_str());
    return code;
}

}  // namespace nv
