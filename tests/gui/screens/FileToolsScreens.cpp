// Screens of the file tools: the dialog's six cards and the reduced generator.
#include <QLabel>
#include <QStackedWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Screens.h"
#include "filetools/ExternalFiles.h"
#include "filetools/RandomPass.h"

namespace nv::screens {

namespace {

// A folder with two documents and a sub-folder, made once per run and removed at its end.
struct TFileToolsSample {
    // Stays empty if the folder could not be made; the constructor then writes no files and the
    // destructor removes nothing.
    std::string Folder;
    TFileToolsSample() {
        // A writable array, because mkdtemp replaces the six X characters in place; on success the
        // array itself holds the path of the new folder.
        char name[] = "/tmp/nv-screens-files-XXXXXX";
        Folder = ::mkdtemp(name) ? name : "";
        if (Folder.empty()) return;
        // The sub-folder must exist before the loop, since std::ofstream creates files but not
        // missing directories.
        std::filesystem::create_directories(Folder + "/Reports");
        for (const char* n : {"Reports/2026 budget.xlsx", "Reports/notes.txt", "contract.pdf"})
            std::ofstream(Folder + "/" + n) << "sample";
    }
    ~TFileToolsSample() {
        // With an error code, remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        if (!Folder.empty()) std::filesystem::remove_all(Folder, ec);
    }
};

// The first call creates the folder, and the static's destructor removes it at normal program
// exit, so the returned path is usable by every card until then.
const std::string& FileToolsSampleFolder() {
    static const TFileToolsSample sample;
    return sample.Folder;
}

// Finds the card by its object name, not by index. If no child has that name, the dialog is still
// shown, on its initial card and without the sample texts.
QWidget* OpenFileToolsCard(TProcessMode mode, const char* card) {
    auto* w = new TfrmExternalFiles(mode, {FileToolsSampleFolder(), "Reports", "contract.pdf"});
    if (QWidget* page = w->PageControl->findChild<QWidget*>(QLatin1String(card))) {
        w->PageControl->setCurrentWidget(page);
        // All three labels are set whichever card is shown, so one function serves every card.
        w->lblFileName->setText(QString::fromStdString(FileToolsSampleFolder() + "/Reports/2026 budget.xlsx"));
        w->lblError->setText(QStringLiteral("File \"contract.pdf.pwde\" is either corrupted or encrypted with "
                                            "different password. To try a different password, change it and click Retry."));
        w->lblComplete->setText(QStringLiteral("3 file(s) have been succesfully encrypted."));
        // Called by hand once the card and its labels are in place, so it runs against the final
        // state.
        w->PageControlChange();
    }
    w->show();
    return w;
}

const TScreenRegistration kFileToolsEncrypt({"TfrmExternalFiles-encrypt", [] { return OpenFileToolsCard(pmEncrypt, "tsEncrypt"); }, {}});
const TScreenRegistration kFileToolsDecrypt({"TfrmExternalFiles-decrypt", [] { return OpenFileToolsCard(pmDecrypt, "tsDecrypt"); }, {}});
const TScreenRegistration kFileToolsErase({"TfrmExternalFiles-erase", [] { return OpenFileToolsCard(pmErase, "tsErase"); }, {}});
const TScreenRegistration kFileToolsProgress({"TfrmExternalFiles-progress", [] { return OpenFileToolsCard(pmEncrypt, "tsProgress"); }, {}});
// Opened in decrypt mode to agree with the sample message, which speaks of a different password.
const TScreenRegistration kFileToolsError({"TfrmExternalFiles-error", [] { return OpenFileToolsCard(pmDecrypt, "tsError"); }, {}});
const TScreenRegistration kFileToolsComplete({"TfrmExternalFiles-complete", [] { return OpenFileToolsCard(pmEncrypt, "tsComplete"); }, {}});
const TScreenRegistration kFileToolsGenerator({"TfrmFileToolsRandPass", [] {
                                          auto* w = new filetools::TfrmRandPass;
                                          w->Prepare(QString());
                                          w->show();
                                          return w;
                                      }, {}});

}  // namespace

}  // namespace nv::screens
