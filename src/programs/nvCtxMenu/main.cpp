// The file-manager menus' launcher: nvCtxMenu -encrypt|-decrypt|-erase <paths>
// writes the selection's list files and starts the file tools beside it.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <string>
#include <vector>

#include "addins/FileListLauncher.h"
#include "base/FilePaths.h"
#include "platform/KnownFolders.h"

namespace {

int Warn(int argc, char** argv, const std::string& caption, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // A file manager shows no terminal: the message goes into a box where a display is.
    QApplication app(argc, argv);
    QMessageBox::warning(nullptr, QString::fromStdString(caption), QString::fromStdString(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nv;
    const std::optional<TMenuCommand> command = argc >= 2 ? MenuCommandFromSwitch(argv[1]) : std::nullopt;
    if (!command || argc < 3) {
        std::fprintf(stderr, "usage: nvCtxMenu -encrypt|-decrypt|-erase <file or folder>...\n");
        return 2;
    }
    const std::vector<std::string> paths(argv + 2, argv + argc);
    const std::string fileTools = JoinPath(GetProgramFolder(), "nvFileTools");
    const TLaunchResult result = LaunchFileTools(*command, paths, fileTools, GetUserRuntimeFolder());
    if (!result.Ok) return Warn(argc, argv, result.ProgramMissing ? fileTools : "Norvane",
                                result.Message);
    return 0;
}
