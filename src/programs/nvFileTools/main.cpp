// nvFileTools: encrypts, decrypts and wipes outside files.
#include <QApplication>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "entries/PasswordToolsServices.h"
#include "entries/QualityBar.h"
#include "filetools/ExternalFiles.h"
#include "filetools/FileToolsMain.h"
#include "gui/ApplicationContext.h"
#include "gui/TaskDialog.h"
#include "platform/CoreDumps.h"

int main(int argc, char** argv) {
    // Before anything holds a secret.
    if (!nv::DisableCoreDumps()) std::fprintf(stderr, "nvFileTools: core files could not be switched off\n");
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        nv::TApplicationContext context;
        context.Open();
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("nvFileTools"));
        nv::SetApplicationTitle(QStringLiteral("Norvane 16"));
        context.CreateStorage();
        // The strength estimate and its bar come from the entry tools.
        nv::InstallPasswordTools();
        nv::SetQualityBarPainter([](QPainter& p, const QRect& r, int score) { nv::DrawQualityBar(p, r, score); });
        const int code = nv::FileToolsMain(args);
        context.ReleaseStorage();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nvFileTools: %s\n", e.what());
        return 1;
    }
}
