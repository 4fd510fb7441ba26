// nvFileTools: encrypts, decrypts and wipes outside files.
#include <QApplication>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/InfoOptions.h"
#include "entries/PasswordToolsServices.h"
#include "entries/QualityBar.h"
#include "filetools/ExternalFiles.h"
#include "filetools/FileToolsMain.h"
#include "gui/ApplicationContext.h"
#include "gui/TaskDialog.h"
#include "platform/CoreDumps.h"

namespace {

// The list-file format described here is what the caller of this program has to write: the folder
// on the first line, then one name per line.
constexpr const char* kUsage =
    "Usage: nvFileTools -encrypt|-decrypt|-erase <list file>\n"
    "       nvFileTools <file>.pwde|<file>.pwdz\n"
    "\n"
    "Encrypts outside files into .pwde or .pwdz files or self-decrypting\n"
    "archives, decrypts them, or wipes files.\n"
    "\n"
    "  -encrypt, -decrypt, -erase  the items of the list file: its first line\n"
    "                              the folder that holds them, then one name a\n"
    "                              line; the list file is deleted afterwards\n"
    "  <file>.pwde, <file>.pwdz    decrypts that file\n"
    "  --help, --version           this text, or the version, and ends\n"
    "\n"
    "See nvFileTools(1).\n";

}  // namespace

// Sets up the storage and the GUI in a fixed order, runs FileToolsMain and returns its code; a
// standard exception becomes a message and code 1.
int main(int argc, char** argv) {
    if (const auto code = nv::AnswerInfoOption(argc, argv, "nvFileTools", kUsage)) return *code;
    // Before anything holds a secret.
    if (!nv::DisableCoreDumps()) std::fprintf(stderr, "nvFileTools: core files could not be switched off\n");
    try {
        // Copied without the program name before QApplication is created, because QApplication
        // takes the options it knows out of argc and argv.
        const std::vector<std::string> args(argv + 1, argv + argc);
        // Declared before the QApplication, so it is destroyed after it.
        nv::TApplicationContext context;
        context.Open();
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("nvFileTools"));
        nv::SetApplicationTitle(QStringLiteral("Norvane 16"));
        context.CreateStorage();
        // The strength estimate and its bar come from the entry tools.
        nv::InstallPasswordTools();
        // Connects the quality bar's painter hook to DrawQualityBar; it is set before
        // FileToolsMain so that its windows can draw the bar.
        nv::SetQualityBarPainter([](QPainter& p, const QRect& r, int score) { nv::DrawQualityBar(p, r, score); });
        const int code = nv::FileToolsMain(args);
        // Runs after the tools have finished but while the QApplication still exists; the code is
        // kept in a variable for that reason.
        context.ReleaseStorage();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvFileTools: %s\n", e.what());
        return 1;
    }
}
