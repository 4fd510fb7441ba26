// Copying an entry's values to the clipboard and clearing it again: the one
// copy routine behind every copy, the rapid-use guard, and the clearing after
// ClipDel seconds that only empties the clipboard while it still holds our copy.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QObject;
class QString;
class QTimer;

namespace nv {

class TSession;
class IClipboardService;
class TInfo2Item;
class TPassFile;

// The kinds of CopyItemFieldToClipboard: free text, the entry's user name,
// password, address and active TAN, a day number copied as a date, and a one-time code.
enum TCopyKind : int {
    kCopyText = 0,
    kCopyUser = 1,
    kCopyPass = 2,
    kCopyURL = 3,
    kCopyTAN = 4,
    kCopyDate = 5,
    kCopyTOTP = 6
};

// What the copier needs of the window it works for.
class IClipboardHost {
public:
    virtual ~IClipboardHost() = default;
    // Records one use of the entry; EAbort when the use is refused.
    virtual void UseItem(TInfo2Item* AItem) = 0;
    virtual void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) = 0;
    // The entry list's selected entry, or null.
    virtual TInfo2Item* GetSelectedItem() const = 0;
};

class TClipboardCopier {
public:
    // owner: the parent of the clearing's timer; clock: the monotonic clock in milliseconds.
    TClipboardCopier(IClipboardHost& host, const TSession& session, QObject* owner, std::function<qint64()> clock);
    ~TClipboardCopier();
    TClipboardCopier(const TClipboardCopier&) = delete;
    TClipboardCopier& operator=(const TClipboardCopier&) = delete;

    // Copies the kind's value (AText for the kinds without one in the entry)
    // after the policy, right and rapid-use checks, tells the user and arms
    // the clearing; AText is wiped. Every refusal has shown its message.
    void CopyItemFieldToClipboard(TInfo2Item* AItem, int AKind, std::string& AText);
    // Empties the clipboard only while it still holds the program's last copy.
    void ClearOwnClipboard();
    // The stand-in of the clipboard-viewer chain: while joined, changes of the
    // clipboard are kept from other programs' histories.
    void JoinClipboardChain();
    void LeaveClipboardChain();
    bool InClipboardChain() const { return FInClipboardChain; }
    // Whether the text is the program's last copy; only a keyed digest of it is kept.
    bool IsLastCopiedText(std::string_view text) const;
    bool HasLastCopiedText() const { return !FLastCopiedDigest.empty(); }
    // The text is about to be on the clipboard as the program's own copy; Forget: it is not any more.
    void RememberCopiedText(std::string_view text);
    void ForgetCopiedText() { FLastCopiedDigest.clear(); }
    void acCopyUserToClipExecute();
    void acCopyPassToClipExecute();
    void acCopyURLToClipExecute();
    // The rapid-use guard: a different entry (or none) within 4 s of the last
    // use needs the user's permission. Marks the use when it may go on.
    bool RapidUseAllowed(TInfo2Item* AItem);
    void MarkUsed(TInfo2Item* AItem);
    // The top bar's permission prompt; without one the use is allowed.
    std::function<bool(TInfo2Item* AItem)> AskAccessPermission;
    // The clipboard copied to; the desktop's unless a test puts another in.
    IClipboardService* Clipboard();
    void SetClipboardService(std::unique_ptr<IClipboardService> service);
    // The clearing's timer ("ClipboardTimer").
    QTimer* ClipboardTimer;

private:
    // The open database and the lock state, from the session.
    TPassFile* WorkingFile() const;
    void ClipboardTimerTimer();
    qint64 TickNow() const { return FClock(); }
    void UseItem(TInfo2Item* AItem) { FHost.UseItem(AItem); }
    void ShowNotification(const QString& text, int flags, int tag, int timeoutMs) {
        FHost.ShowNotification(text, flags, tag, timeoutMs);
    }
    TInfo2Item* GetSelectedItem() const { return FHost.GetSelectedItem(); }

    IClipboardHost& FHost;
    const TSession& FSession;
    std::function<qint64()> FClock;
    std::unique_ptr<IClipboardService> FClipboard;
    std::string FLastCopiedDigest;  // keyed digest of the last copy; empty when none
    std::string FLastUsedFingerPrint;
    bool FLastUsedSet = false;  // the last use was set (to an entry or to none)
    qint64 FLastUsedTick = 0;
    qint64 FClipboardDeadline = 0;
    bool FInClipboardChain = false;
};

}  // namespace nv
