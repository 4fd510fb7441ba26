// A process that holds a database as the main window does and saves one
// change with the Save command, so that a test can end it in the middle of
// the save. Usage: nv_save_probe <database file>; the database is read with
// the tests' key, gets the entry "Added" and is saved; prints "saved" or "failed".
#include <QApplication>

#include <cstdio>
#include <memory>

#include "database/format/DatabaseFile.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/model/Picture.h"
#include "gui/IconBitmaps.h"
#include "gui/Storage.h"
#include "mainwindow/MainWindow.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    nv::TKey256 key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 7 + 1);
    nv::TQtPictureDecoder decoder;
    nv::SetPictureDecoder(&decoder);
    nv::InitializeMainWindowUnit();
    int code = 1;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("Norvane 16"));
        auto storage = std::make_unique<nv::TdmStorage>();
        auto window = std::make_unique<nv::TfrmPassMain>();
        std::unique_ptr<nv::TPassFile> database = nv::LoadPassFileFromFile(argv[1], key);
        nv::WorkingFile = database.get();
        nv::CurrentFile.DisplayFileName = nv::CurrentFile.LocalFileName = argv[1];
        nv::CurrentFile.Key = key;
        database->Passwords.Add().ID = "Added";
        window->SetModified(true);
        window->acSaveListExecute();
        std::puts(window->Modified() ? "failed" : "saved");
        code = window->Modified() ? 1 : 0;
        nv::WorkingFile = nullptr;
        window.reset();
        storage.reset();
    }
    nv::FinalizeMainWindowUnit();
    nv::SetPictureDecoder(nullptr);
    return code;
}
