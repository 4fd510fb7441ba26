// What the automation object needs of the program: the state of the main
// window, the settings, the policy checks, the open database and its entries.
#pragma once

#include <QPointer>

#include "platform_desktop/AutomationServer.h"

namespace nv {

class TInfo2Item;
class TSession;
class TfrmPassMain;

class TMainAutomationHost : public IAutomationHost {
public:
    // session: the open database the interface works on; window: the main
    // window whose state it reports, or none.
    explicit TMainAutomationHost(TSession& session, TfrmPassMain* window = nullptr);

    int ModalDialogCount() override;
    bool ProgramLocked() override;
    void ShowUnlockHint() override;
    bool DatabaseOpen() override;
    TAddonSettings AddonSettings() override;
    void CheckPolicy(uint32_t flags) override;
    bool IsSiteIgnored(const std::string& url) override;
    void ProcessMessages() override;
    bool Terminating() override;

    std::vector<TWebForm> ParseWebForms(const std::string& xml) override;
    HRESULT StoreCapturedLogin(const TPostedForm& form) override;

    std::string LastLaunchedItem() override;
    uint32_t LastLaunchTick() override;
    void ClearLastLaunchedItem() override;
    void ClearLaunchContext() override;

    std::string SelectEntryForURL(uint32_t parentWindow, const std::string& url) override;
    bool InTopBarMode() override;
    void LocateInfoItem(const std::string& entry) override;
    std::string CompleteWebForm(const std::string& entry, const std::string& xml) override;
    void UseItem(const std::string& entry) override;
    bool HasEntryForURL(const std::string& url) override;

    bool CanStoreNewEntry() override;
    HRESULT StoreFilesPassword(const TFilesPassword& request) override;
    std::string SelectEncryptedFileEntry(uint32_t parentWindow, const std::string& fileNames) override;
    std::string EntryPassword(const std::string& entry) override;
    bool AllowCaller(const TAutomationCaller& caller, const std::string& entry) override;

private:
    // The entry of the open database with that fingerprint; raises when there is none.
    TInfo2Item& Entry(const std::string& fingerPrint);
    // The window while it is the program's main window; null once its close began.
    TfrmPassMain* Window() const;

    TSession& FSession;
    QPointer<TfrmPassMain> FWindow;
};

}  // namespace nv
