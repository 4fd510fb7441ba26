/*
 * Answers the form, unlock and file-password calls by running a ladder of early checks against the
 * host and turning each outcome into an HRESULT. The form and file calls share FBusy, so one that
 * arrives while another runs gets S_FALSE at once. Protected texts are decrypted only after those
 * checks have passed. A password or filled form goes out only past CallerMayHave, which reads
 * FCaller, so the caller must be set before the call starts. The last URL, entry and tick carry
 * over between calls to drop quick repeats.
 */
#include "platform_desktop/AutomationServer.h"

#include <chrono>
#include <thread>

#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/StringCrypt.h"
#include "database/model/PassFile.h"

namespace nv {

namespace {

// Compared with unsigned differences of 32-bit ticks, which stay right when the count wraps: from
// 0xFFFFFF00 to 0x00000100 is 0x200, or 512 ms, still inside the interval.
constexpr uint32_t RepeatIntervalMs = 1000;
constexpr uint32_t LaunchFillIntervalMs = 20000;
constexpr uint32_t PolicyFillForms = 0x40;

// Sets the busy flag for its lifetime and runs the finishing steps on every way out.
class TBusyScope {
public:
    // Sets the flag without testing it, so a caller must return on a set flag first; a nested
    // scope would clear the flag while the outer call still runs. The flag is held by reference
    // and must outlive the scope.
    TBusyScope(bool& busy, std::function<void()> atEnd = {}) : FBusy(busy), FAtEnd(std::move(atEnd)) { FBusy = true; }
    ~TBusyScope() {
        // Runs while the flag is still set, so a call arriving from these steps is turned away. An
        // exception leaving a destructor ends the program, hence steps that may raise catch their
        // own.
        if (FAtEnd) FAtEnd();
        FBusy = false;
    }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    bool& FBusy;
    std::function<void()> FAtEnd;
};

bool IsTextType(const std::string& type) {
    return SameText(type, "text") || SameText(type, "email") || SameText(type, "number");
}

// The name of the last file: the last non-empty line, after its last separator.
std::string LastFileName(const std::string& files) {
    std::string last;
    for (const std::string& line : SplitString(files, '\n'))
        if (!Trim(line).empty()) last = line;
    // Without a slash the whole line is the name. "/home/u/a.zip\n/home/u/b.zip\n" gives "b.zip";
    // the empty piece after the last line break was skipped above.
    size_t slash = last.find_last_of('/');
    return Trim(slash == std::string::npos ? last : last.substr(slash + 1));
}

}  // namespace

// The declared destructor suppresses the implicit move operations, so assigning a returned login
// copies it, and the temporary wipes its own strings here. Names, ids and the template hold no
// input values and are left alone.
TCapturedLogin::~TCapturedLogin() {
    SecureZero(UserName);
    SecureZero(Password);
    for (TField& f : Fields) SecureZero(f.Value);
}

TPostedForm::~TPostedForm() {
    SecureZero(WebFormData);
}

TFilesPassword::~TFilesPassword() {
    SecureZero(Password);
}

uint32_t TickCount32() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits, which wrap after about 49.7 days. The steady clock is not
    // moved by changes of the system time.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Merges the inputs of all forms into one login. Inputs with an empty value or another type leave
// no trace. An email, a password and a text input named "code", all with values, give
// "<USER><TAB><PASS><TAB><code><ENTER>".
TCapturedLogin CaptureLogin(const std::vector<TWebForm>& forms) {
    TCapturedLogin login;
    std::string& seq = login.Template;
    for (const TWebForm& form : forms) {
        for (const TWebFormField& f : form) {
            if (f.Value.empty()) continue;
            bool text = IsTextType(f.Type);
            if (!text && !SameText(f.Type, "password")) continue;
            const char* token = text ? "<USER>" : "<PASS>";
            // The template doubles as the record of what was seen: a token not yet in it marks the
            // first input of its kind, across all forms.
            if (seq.find(token) == std::string::npos) {
                if (text) {
                    login.UserName = f.Value;
                    login.LoginId = f.Name;
                } else {
                    login.Password = f.Value;
                    login.PassId = f.Name;
                }
                seq += token;
            } else {
                login.Fields.push_back({f.Name, f.Value});
                seq += "<" + f.Name + ">";
            }
            seq += "<TAB>";
        }
    }
    // Each recorded input ended with the five characters of "<TAB>", so this takes off just the
    // last one. With nothing recorded the template becomes "<ENTER>" alone.
    if (seq.size() >= 5) seq.erase(seq.size() - 5);
    seq += "<ENTER>";
    return login;
}

// The host is kept by reference and must outlive this object. An empty tickCount falls back to
// TickCount32.
TnvApplication::TnvApplication(IAutomationHost& host, std::function<uint32_t()> tickCount)
    : FHost(host), FTick(tickCount ? std::move(tickCount) : std::function<uint32_t()>(TickCount32)) {}

HRESULT TnvApplication::BeforePostForm(uint32_t hWndParent, const std::string& URL, const std::string& Title,
                                       const std::string& pWebForm) {
    if (FBusy) return S_FALSE;
    const std::string lastURL = FLastPostedURL;
    const uint32_t lastTick = FLastPostedTick;
    // Every way out from here on records the URL and tick, a refused or dropped call included.
    // Posts of one URL at 0, 800 and 1600 ms therefore lose both the second and the third, as each
    // is measured from the one before. The tick is taken at the end, so time spent in the store
    // dialog does not use up the interval.
    TBusyScope busy(FBusy, [&] {
        FLastPostedURL = URL;
        FLastPostedTick = Now();
    });
    if (FHost.ModalDialogCount() > 0) return S_FALSE;
    if (!FHost.AddonSettings().AddonSuggest) return E_NOTIMPL;
    try {
        // A refusal arrives as an exception and so ends in the catch below as E_FAIL, not S_FALSE.
        FHost.CheckPolicy(drSaveForms);
        if (FHost.ProgramLocked()) {
            FHost.ShowUnlockHint();
            return S_FALSE;
        }
        if (!FHost.DatabaseOpen() || Trim(URL).empty() || FHost.IsSiteIgnored(URL)) return S_FALSE;
        if (URL == lastURL && Now() - lastTick < RepeatIntervalMs) return S_FALSE;

        TPostedForm posted;
        posted.ParentWindow = hWndParent;
        posted.URL = URL;
        posted.Title = Title;
        // Decrypted straight into the posted form, whose destructor wipes it even when parsing
        // raises.
        posted.WebFormData = DecryptString(pWebForm);
        std::vector<TWebForm> forms = FHost.ParseWebForms(posted.WebFormData);
        for (const TWebForm& form : forms)
            if (form.empty()) return E_FAIL;  // a form without inputs: nothing is stored
        posted.Login = CaptureLogin(forms);
        // The login has its own copies by now; these are wiped before the store call, which may
        // wait for the user.
        for (TWebForm& form : forms)
            for (TWebFormField& f : form) SecureZero(f.Value);
        return FHost.StoreCapturedLogin(posted);
    } catch (...) {
        LogCurrentException(lcPlatform, "BeforePostForm");
        return E_FAIL;
    }
}

// pWebForm is both input and output, and is replaced only once an entry was filled in. S_OK means
// a fill for a recent launch; S_FALSE covers any other fill as well as the refusals, so it does
// not tell whether the text changed.
HRESULT TnvApplication::AfterLoadForm(uint32_t hWndParent, const std::string& URL, std::string& pWebForm) {
    if (FBusy) return S_FALSE;
    TBusyScope busy(FBusy);
    if (FHost.ModalDialogCount() > 0) return S_FALSE;
    TAddonSettings settings = FHost.AddonSettings();
    if (!settings.AddonFill && !settings.AddonSelectTopbar) return E_NOTIMPL;
    try {
        FHost.CheckPolicy(PolicyFillForms);
        const std::string url = Trim(URL);
        if (url.empty() || FHost.IsSiteIgnored(URL)) return S_FALSE;
        const std::string launched = FHost.LastLaunchedItem();
        // Either the same launched entry or the same URL within the interval counts as a repeat.
        // These returns come before TRemember exists, so a dropped call does not renew the tick.
        if (!launched.empty() && FLastFilledItem == launched && Now() - FLastFilledTick < RepeatIntervalMs)
            return S_FALSE;
        if (URL == FLastFilledURL && Now() - FLastFilledTick < RepeatIntervalMs) return S_FALSE;
        if (FHost.ProgramLocked()) {
            FHost.ShowUnlockHint();
            return S_FALSE;
        }

        std::string entry;
        // Records the outcome and uses up the launched item on every way out from here, exceptions
        // included. It refers to entry, which must be declared first so that it is still alive,
        // with its final value, when the destructor runs.
        struct TRemember {
            TnvApplication& App;
            const std::string& Entry;
            const std::string& URL;
            ~TRemember() {
                App.FLastFilledItem = Entry;
                App.FLastFilledTick = App.Now();
                App.FLastFilledURL = URL;
                try {
                    App.FHost.ClearLastLaunchedItem();
                } catch (...) {
                    LogCurrentException(lcPlatform, "AfterLoadForm: ClearLastLaunchedItem");
                }
            }
        } remember{*this, entry, URL};

        entry = FHost.SelectEntryForURL(hWndParent, url);
        if (entry.empty()) return E_NOINTERFACE;
        // Locating works with filling switched off too; the call then ends in E_NOINTERFACE
        // although an entry was found.
        if (settings.AddonSelectTopbar && FHost.InTopBarMode()) FHost.LocateInfoItem(entry);
        if (!settings.AddonFill) return E_NOINTERFACE;
        if (!CallerMayHave(entry)) return S_FALSE;

        std::string form = DecryptString(pWebForm);
        std::string filled = FHost.CompleteWebForm(entry, form);
        SecureZero(form);
        pWebForm = EncryptString(filled);
        SecureZero(filled);
        // Uses the launched item read earlier, and the launch tick before TRemember clears the
        // item. A launch at tick 5000 gives S_OK up to 24999 and S_FALSE from 25000.
        HRESULT result = entry == launched && Now() - FHost.LastLaunchTick() < LaunchFillIntervalMs ? S_OK : S_FALSE;
        if (FHost.DatabaseOpen()) {
            // The form is already filled, so a failure here is logged and leaves the result as it
            // is.
            try {
                FHost.UseItem(entry);
            } catch (...) {
                LogCurrentException(lcPlatform, "AfterLoadForm: UseItem");
            }
        }
        return result;
    } catch (...) {
        LogCurrentException(lcPlatform, "AfterLoadForm");
        return E_FAIL;
    }
}

// The return value says whether the answer is final, not whether a database is open. A modal
// dialog outranks an open database.
bool TnvApplication::UnlockWindowNow(HRESULT& result) {
    if (FHost.ModalDialogCount() > 0 || FHost.Terminating()) {
        result = S_FALSE;
        return true;
    }
    result = S_OK;
    return FHost.DatabaseOpen();
}

HRESULT TnvApplication::UnlockWindow(int32_t) {
    try {
        HRESULT result = S_FALSE;
        const uint32_t start = Now();
        while (!UnlockWindowNow(result)) {
            // S_FALSE is spelled out because UnlockWindowNow leaves S_OK in result while the wait
            // goes on.
            if (Now() - start > UnlockWaitMs) return S_FALSE;
            FHost.ProcessMessages();
            // A wait, not a spin: the events come in their own time.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return result;
    } catch (...) {
        LogCurrentException(lcPlatform, "UnlockWindow");
        return E_FAIL;
    }
}

// nItems is a yes or no, 1 or 0, not a count, and the last parameter is never written. A closed
// database gives S_OK with 0 items.
HRESULT TnvApplication::QueryURL(uint32_t, const std::string& URL, uint32_t& nItems, std::string&) {
    if (FBusy) return S_FALSE;
    TBusyScope busy(FBusy);
    nItems = 0;
    TAddonSettings settings = FHost.AddonSettings();
    if (!settings.AddonFill && !settings.AddonSelectTopbar) return E_NOTIMPL;
    try {
        FHost.CheckPolicy(PolicyFillForms);
        if (FHost.ProgramLocked()) {
            FHost.ShowUnlockHint();
            return S_FALSE;
        }
        if (FHost.DatabaseOpen()) {
            if (Trim(URL).empty() || FHost.IsSiteIgnored(URL)) return S_FALSE;
            if (FHost.HasEntryForURL(URL)) nItems = 1;
        }
        return S_OK;
    } catch (...) {
        LogCurrentException(lcPlatform, "QueryURL");
        return E_FAIL;
    }
}

HRESULT TnvApplication::StorePassword(uint32_t hWndParent, const std::string& lpFiles, const std::string& lpPassword) {
    if (FBusy) return S_FALSE;
    TBusyScope busy(FBusy);
    if (FHost.ModalDialogCount() > 0) return S_FALSE;
    try {
        if (Trim(lpFiles).empty()) return S_FALSE;
        if (FHost.ProgramLocked()) {
            FHost.ShowUnlockHint();
            return S_FALSE;
        }
        if (!FHost.DatabaseOpen() || !FHost.CanStoreNewEntry()) return S_FALSE;
        TFilesPassword request;
        request.ParentWindow = hWndParent;
        request.Files = lpFiles;
        request.ID = LastFileName(lpFiles);
        // Decrypted last, after the checks, into a request that wipes it when destroyed.
        request.Password = DecryptString(lpPassword);
        return FHost.StoreFilesPassword(request);
    } catch (...) {
        LogCurrentException(lcPlatform, "StorePassword");
        return E_FAIL;
    }
}

HRESULT TnvApplication::GetPassword(uint32_t hWndParent, const std::string& lpFileNames, std::string& lpPassword) {
    if (FBusy) return S_FALSE;
    // The launch context is cleared at the end, not the start, because choosing the entry may
    // depend on it. A refused call clears it as well.
    TBusyScope busy(FBusy, [this] {
        try {
            FHost.ClearLaunchContext();
        } catch (...) {
            LogCurrentException(lcPlatform, "GetPassword: ClearLaunchContext");
        }
    });
    if (FHost.ModalDialogCount() > 0) return S_FALSE;
    try {
        FHost.CheckPolicy(PolicyFillForms);
        if (Trim(lpFileNames).empty()) return S_FALSE;
        if (FHost.ProgramLocked()) {
            FHost.ShowUnlockHint();
            return S_FALSE;
        }
        std::string entry = FHost.SelectEncryptedFileEntry(hWndParent, lpFileNames);
        // A file's password leaves the program only with the user's consent.
        if (entry.empty() || !CallerMayHave(entry)) return S_FALSE;
        std::string password = FHost.EntryPassword(entry);
        lpPassword = EncryptString(password);
        SecureZero(password);
        return S_OK;
    } catch (...) {
        LogCurrentException(lcPlatform, "GetPassword");
        return E_FAIL;
    }
}

// Allowances are kept per connection and entry, so a connection allowed one entry is asked again
// for another. A refusal is not kept, and the next call asks again. Without a connection name
// nothing is remembered, since all such callers would share one key.
bool TnvApplication::CallerMayHave(const std::string& entry) {
    if (FCaller.InProcess) return true;
    const auto key = std::make_pair(FCaller.Connection, entry);
    if (!FCaller.Connection.empty() && FAllowed.count(key)) return true;
    const bool allowed = FHost.AllowCaller(FCaller, entry);
    nvInfo(lcPlatform) << "automation: " << (FCaller.Executable.empty() ? "an unknown program" : FCaller.Executable)
                       << " (process " << FCaller.Pid << ") asked for a password: " << (allowed ? "allowed" : "refused");
    if (allowed && !FCaller.Connection.empty()) FAllowed.insert(key);
    return allowed;
}

void TnvApplication::ForgetConnection(const std::string& connection) {
    std::erase_if(FAllowed, [&](const auto& allowed) { return allowed.first == connection; });
}

void TnvApplication::CheckURL(const std::string&, const std::string&, std::string&) {}

}  // namespace nv
