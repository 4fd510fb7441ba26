/*
 * Sets up the process around one updater window and runs the event loop until that window reports
 * Finished; the settings are loaded before the form, whose search reads UpdateMode and saves all
 * three values.
 */
#include "updater/UpdaterProgram.h"

#include <QApplication>

#include <string_view>

#include "gui/ApplicationContext.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "platform/KeyStore.h"
#include "updater/UpdateSettings.h"
#include "updater/Updater.h"

namespace nv {

int RunUpdater(int argc, char** argv) {
    // Read before QApplication, which removes the arguments it knows from argv; only the first
    // argument counts.
    const bool background = argc > 1 && std::string_view(argv[1]) == "/bg";
    TApplicationContext context;
    context.Open();
    int code = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("nvUpdater"));
        SetApplicationTitle(QStringLiteral("Norvane"));
        // The window or the notice decides when the run ends.
        QApplication::setQuitOnLastWindowClosed(false);
        context.CreateStorage();
        LoadUpdaterSettings();
        const int language = KeyStore().ReadInteger("", "ActiveLanguage", 0);
        if (language != 0 && !TLanguageDispatcher::Instance().SetActiveLanguage(language))
            TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
        {
            TfrmUpdater frm(DefaultUpdaterSetup(background));
            // A background search can finish inside Start, before exec; queued, the quit waits for
            // the event loop instead of being lost.
            QObject::connect(&frm, &TfrmUpdater::Finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
            frm.Start();
            code = app.exec();
        }
        context.ReleaseStorage();
    }
    return code;
}

}  // namespace nv
