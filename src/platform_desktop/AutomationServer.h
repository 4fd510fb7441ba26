// The automation object `InvApplication` that the file tools and the browser
// add-on call: the busy and modal-dialog rules, the repeat guards, the result
// codes and the protected passwords. What it needs of the open database and
// the main window comes through IAutomationHost, which the application side
// implements.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/SecureMemory.h"

namespace nv {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);

// One input of a web form as the forms description carries it.
struct TWebFormField {
    std::string Name;
    std::string Type;
    std::string Value;
};
// The inputs of one form (the children of its `fields` element).
using TWebForm = std::vector<TWebFormField>;

// The login a posted form carries, in the shape of a new entry.
struct TCapturedLogin {
    struct TField {
        std::string Name;  // also the input id
        std::string Value;
    };
    std::string UserName;
    std::string LoginId;
    std::string Password;
    std::string PassId;
    std::vector<TField> Fields;
    std::string Template;  // the auto-complete sequence
    ~TCapturedLogin();
};

// Text inputs ("text", "email", "number") and password inputs with a value:
// the first of each kind is the user name (password), the others custom
// fields; the sequence types them in order, tab between, Enter at the end.
TCapturedLogin CaptureLogin(const std::vector<TWebForm>& forms);

// A posted form to store: what BeforePostForm hands the application.
struct TPostedForm {
    uint32_t ParentWindow = 0;
    std::string URL;
    std::string Title;
    TCapturedLogin Login;
    std::string WebFormData;  // the decrypted forms description
    ~TPostedForm();
};

// The files of an encrypted-file entry to create: what StorePassword hands over.
struct TFilesPassword {
    uint32_t ParentWindow = 0;
    std::string Files;  // one full path a line
    std::string ID;     // the last file's name
    std::string Password;
    ~TFilesPassword();
};

// The program that made a call. Its program file is only named to the user:
// a library preloaded into any program, the system's own included, calls
// from inside it, so the file proves nothing. Every call over the bus that
// would hand out a secret is asked about; only the program's own calls,
// made inside it, are not.
struct TAutomationCaller {
    uint32_t Pid = 0;
    std::string Executable;  // the caller's program file; empty when unknown
    std::string Connection;  // the caller's unique bus name; empty when none
    bool InProcess = true;   // a call inside the program, not over the bus
};

struct TAddonSettings {
    bool AddonFill = true;
    bool AddonSuggest = true;
    bool AddonSelectTopbar = false;
};

// The application side. Entries are named by their fingerprints (empty = none).
// Any exception raised here ends the call with E_FAIL.
class IAutomationHost {
public:
    virtual ~IAutomationHost() = default;
    virtual int ModalDialogCount() = 0;
    virtual bool ProgramLocked() = 0;
    virtual void ShowUnlockHint() = 0;
    virtual bool DatabaseOpen() = 0;
    virtual TAddonSettings AddonSettings() = 0;
    // The silent policy check; raises (the silent abort) when refused.
    virtual void CheckPolicy(uint32_t flags) = 0;
    virtual bool IsSiteIgnored(const std::string& url) = 0;
    // One turn of the message loop, and whether the program is ending.
    virtual void ProcessMessages() = 0;
    virtual bool Terminating() = 0;

    // The forms of a description, read with the program's XML reader; raises
    // when it is not a forms document.
    virtual std::vector<TWebForm> ParseWebForms(const std::string& xml) = 0;
    // Stores or updates the login of a posted form: asks the user, checks the
    // rights, talks to the server; S_OK or S_FALSE.
    virtual HRESULT StoreCapturedLogin(const TPostedForm& form) = 0;

    // The launch context: the entry last opened from the program and its tick.
    virtual std::string LastLaunchedItem() = 0;
    virtual uint32_t LastLaunchTick() = 0;
    virtual void ClearLastLaunchedItem() = 0;
    // Last launched entry and last opened encrypted-file field.
    virtual void ClearLaunchContext() = 0;

    virtual std::string SelectEntryForURL(uint32_t parentWindow, const std::string& url) = 0;
    // In top-bar mode with the top bar shown.
    virtual bool InTopBarMode() = 0;
    virtual void LocateInfoItem(const std::string& entry) = 0;
    // The description with the entry's values filled in.
    virtual std::string CompleteWebForm(const std::string& entry, const std::string& xml) = 0;
    virtual void UseItem(const std::string& entry) = 0;

    // A readable, not hidden entry for the address (expired ones only while
    // expired entries are searched).
    virtual bool HasEntryForURL(const std::string& url) = 0;

    // The database allows modifying and inserting.
    virtual bool CanStoreNewEntry() = 0;
    // Creates the encrypted-file entry after the store dialog; S_OK also when
    // the user declined.
    virtual HRESULT StoreFilesPassword(const TFilesPassword& request) = 0;
    // The encrypted-file entry for the files (the only one, the last launched,
    // or the user's choice); empty when none.
    virtual std::string SelectEncryptedFileEntry(uint32_t parentWindow, const std::string& fileNames) = 0;
    virtual std::string EntryPassword(const std::string& entry) = 0;

    // A caller over the bus asks for the entry's password: true when the user
    // allowed it in the permission prompt, which names the program (and, with
    // an extension password set, asks for that password too).
    virtual bool AllowCaller(const TAutomationCaller& caller, const std::string& entry) = 0;
};

// Passwords and forms descriptions cross the interface as protected texts
// (EncryptString with the built-in string key).
class TnvApplication {
public:
    explicit TnvApplication(IAutomationHost& host, std::function<uint32_t()> tickCount = {});

    HRESULT BeforePostForm(uint32_t hWndParent, const std::string& URL, const std::string& Title,
                           const std::string& pWebForm);
    HRESULT AfterLoadForm(uint32_t hWndParent, const std::string& URL, std::string& pWebForm);
    HRESULT UnlockWindow(int32_t hWndParent);
    // UnlockWindow's answer when it is known now: S_FALSE while a modal dialog
    // is open or the program ends, S_OK with a database open. False while
    // the caller may still wait, at most UnlockWaitMs, for a database to open.
    bool UnlockWindowNow(HRESULT& result);
    static constexpr uint32_t UnlockWaitMs = 1000;
    HRESULT QueryURL(uint32_t hWndParent, const std::string& URL, uint32_t& nItems, std::string& sItems);
    HRESULT StorePassword(uint32_t hWndParent, const std::string& lpFiles, const std::string& lpPassword);
    HRESULT GetPassword(uint32_t hWndParent, const std::string& lpFileNames, std::string& lpPassword);
    // Does nothing; Data stays as it is.
    void CheckURL(const std::string& URL, const std::string& UserName, std::string& Data);

    bool Busy() const { return FBusy; }

    // The bus connection ended: what the user allowed it goes with it.
    void ForgetConnection(const std::string& connection);

    // The caller of the calls made while it lives (the transport sets it for each call).
    class TCallerScope {
    public:
        TCallerScope(TnvApplication& application, TAutomationCaller caller)
            : FApplication(application), FOuter(std::exchange(application.FCaller, std::move(caller))) {}
        ~TCallerScope() { FApplication.FCaller = std::move(FOuter); }
        TCallerScope(const TCallerScope&) = delete;
        TCallerScope& operator=(const TCallerScope&) = delete;

    private:
        TnvApplication& FApplication;
        TAutomationCaller FOuter;
    };

private:
    // False when the caller may not have the entry's password. An allowance
    // lasts for the caller's connection and that entry.
    bool CallerMayHave(const std::string& entry);

    uint32_t Now() const { return FTick(); }

    IAutomationHost& FHost;
    std::function<uint32_t()> FTick;
    bool FBusy = false;
    std::string FLastPostedURL;
    uint32_t FLastPostedTick = 0;
    std::string FLastFilledItem;
    std::string FLastFilledURL;
    uint32_t FLastFilledTick = 0;
    TAutomationCaller FCaller;
    std::set<std::pair<std::string, std::string>> FAllowed;  // connection, entry
};

// The transport that serves a TnvApplication to other programs.
class IAutomationServer {
public:
    virtual ~IAutomationServer() = default;
    // Starts serving; false when the service name cannot be had.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
};

// The D-Bus session service (name AutomationServiceName, object
// AutomationObjectPath, interface AutomationInterface), callers of this user
// only; each call's caller is told by the process the bus names.
constexpr const char* AutomationServiceName = "com.orlimet.Norvane16";
constexpr const char* AutomationObjectPath = "/nvApplication";
constexpr const char* AutomationInterface = "com.orlimet.Norvane16.InvApplication";
std::unique_ptr<IAutomationServer> CreateAutomationServer(TnvApplication& application);

// The program file of a running process ("" when it cannot be read); shown
// to the user, never trusted.
std::string ProcessExecutable(uint32_t pid);

// Milliseconds since an arbitrary start, in 32 bits like a tick count.
uint32_t TickCount32();

}  // namespace nv
