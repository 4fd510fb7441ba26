// What every program of this system makes before its first window and frees
// after its last one, in one place: the log, the locations (configuration and
// database folders, portable mode), the settings and policy containers (the
// settings with the program's browser list), the picture decoder and, once the application
// object exists, the storage module with its texts and images. The key store
// and the desktop services are the installed ones.
//
// The main program makes one; so will the file tools, the updater and the
// stand-alone keyboard, none of which links the main window. The process-wide
// names (SettingsContainer, PolicyContainer, dmStorage, ConfigFolder, ...) stay
// as the context's accessors: they point at what it holds while it is open.
#pragma once

#include <memory>

namespace nv {

class IDesktopShell;
class IKeyStore;
class TPolicyContainer;
class TProgramLog;
class TQtPictureDecoder;
class TSettingsContainer;
class TdmStorage;

class TApplicationContext {
public:
    enum class TLog { Program, None };
    // The program's log (stderr and the journal) for the context's lifetime;
    // TLog::None leaves the log as it is (tests).
    explicit TApplicationContext(TLog log = TLog::Program);
    ~TApplicationContext();
    TApplicationContext(const TApplicationContext&) = delete;
    TApplicationContext& operator=(const TApplicationContext&) = delete;

    // The configuration folder, the containers (the policy inactive until a
    // server pushes one) and the picture decoder.
    // Before the application object; once.
    void Open();
    // The storage module, which reads the configuration and the language.
    // Needs the application object; after Open.
    TdmStorage& CreateStorage();
    // The storage module goes before the application object does. Closing
    // puts the locations back to a fresh start's.
    void ReleaseStorage();

    bool IsOpen() const { return FOpen; }
    TSettingsContainer& Settings() const;
    TPolicyContainer& Policy() const;
    // Throws while there is none.
    TdmStorage& Storage() const;
    IKeyStore& Keys() const;
    IDesktopShell& Desktop() const;

    // The process's context while one exists; else null.
    static TApplicationContext* Current();

private:
    void Close();

    std::unique_ptr<TProgramLog> FLog;
    std::unique_ptr<TQtPictureDecoder> FDecoder;
    std::unique_ptr<TSettingsContainer> FSettings;
    std::unique_ptr<TPolicyContainer> FPolicy;
    std::unique_ptr<TdmStorage> FStorage;
    bool FOpen = false;
};

}  // namespace nv
