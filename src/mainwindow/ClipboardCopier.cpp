// Clipboard copying and clearing: the one copy routine behind every copy of
// an entry's values, the rapid-use guard, and the clearing after ClipDel
// seconds that only empties the clipboard while it still holds our copy.
// The copy itself is never kept: a digest keyed with a random key of this
// run tells it apart.
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QTimer>

#include <openssl/rand.h>

#include <algorithm>

#include "app/SettingsKeys.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/crypto/Cipher.h"
#include "database/model/PassFile.h"
#include "database/settings/PolicyContainer.h"
#include "gui/EntryTexts.h"
#include "gui/Form.h"
#include "gui/Sounds.h"
#include "gui/Storage.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"
#include "mainwindow/ClipboardCopier.h"
#include "mainwindow/MainWindow.h"
#include "platform_desktop/ClipboardService.h"

namespace nv {

namespace {

// Puts one value on the clipboard under policy checks and takes it off again later. The copy
// commands all go through CopyItemFieldToClipboard, which checks, fetches the value, records its
// digest, sets the text and arms ClipboardTimer. When the deadline has passed, the timer calls
// ClearOwnClipboard, which compares the digest of the present clipboard text with the recorded one
// before emptying it. The last use, marked at the end of each copy attempt, is what
// RapidUseAllowed compares the next one with.
const TFormTexts kClipboardTexts("TfrmPassMain", {
    {"strsClipPassword", "Password"},
    {"strsClipTAN", "TAN"},
    {"strsClipTOTP", "TOTP"},
    {"strsClipText", "Text"},
});

// The limit itself is outside the guarded time: a different entry after 3999 ms asks, after 4000
// ms it does not.
constexpr qint64 kRapidUseMs = 4000;

// Made on first use and then kept for the run, so digests compare only within one run. If
// RAND_bytes fails, the exception leaves the static uninitialised and the next call tries again.
const QByteArray& DigestKey() {
    static const QByteArray key = [] {
        QByteArray k(32, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), static_cast<int>(k.size())) != 1)
            throw Exception("no random key for the clipboard digest");
        return k;
    }();
    return key;
}

// HMAC-SHA256 as 32 raw bytes. Even an empty text gives 32 bytes, so an empty digest string can
// stand for "no copy remembered".
std::string Digest(std::string_view text) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, DigestKey());
    mac.addData(text.data(), static_cast<qsizetype>(text.size()));
    return mac.result().toStdString();
}

// Dates have no name of their own and are announced as "Text", like free text.
QString KindName(int kind) {
    switch (kind) {
        case kCopyUser: return QString::fromStdString(strSUsername());
        case kCopyPass: return kClipboardTexts("strsClipPassword");
        case kCopyURL: return QString::fromStdString(strSURL());
        case kCopyTAN: return kClipboardTexts("strsClipTAN");
        case kCopyTOTP: return kClipboardTexts("strsClipTOTP");
        default: return kClipboardTexts("strsClipText");
    }
}

// A day number as a date text; empty for a text that is no number (which names no date).
std::string ClipboardDateText(const std::string& text) {
    double day = 0;
    if (!TryStrToFloatAny(Trim(text), day)) return {};
    return FormatDateTime(ShortDateFormat(), day);
}

}  // namespace

TClipboardCopier::TClipboardCopier(IClipboardHost& host, const TSession& session, QObject* owner,
                                   std::function<qint64()> clock)
    : ClipboardTimer(new QTimer(owner)), FHost(host), FSession(session), FClock(std::move(clock)) {
    ClipboardTimer->setObjectName(QStringLiteral("ClipboardTimer"));
    // Only a starting value; each copy with a clearing sets its own interval before it starts the
    // timer.
    ClipboardTimer->setInterval(30000);
    QObject::connect(ClipboardTimer, &QTimer::timeout, ClipboardTimer, [this] { ClipboardTimerTimer(); });
}

TPassFile* TClipboardCopier::WorkingFile() const {
    return FSession.WorkingFile();
}

TClipboardCopier::~TClipboardCopier() {
    // Ends the timer's connection with it, so no timeout can reach a destroyed copier. The
    // clipboard itself is not emptied here.
    delete ClipboardTimer;
}

IClipboardService* TClipboardCopier::Clipboard() {
    // Created on first use, so a service set beforehand keeps the desktop's from being made.
    if (!FClipboard) FClipboard = CreateClipboardService();
    return FClipboard.get();
}

void TClipboardCopier::SetClipboardService(std::unique_ptr<IClipboardService> service) {
    FClipboard = std::move(service);
}

bool TClipboardCopier::IsLastCopiedText(std::string_view text) const {
    // Without the first test the digest would be computed for nothing when no copy is remembered.
    return !FLastCopiedDigest.empty() && Digest(text) == FLastCopiedDigest;
}

void TClipboardCopier::RememberCopiedText(std::string_view text) {
    FLastCopiedDigest = Digest(text);
}

void TClipboardCopier::MarkUsed(TInfo2Item* AItem) {
    // Tells "used without an entry" from "never used", since both leave the fingerprint empty.
    FLastUsedSet = true;
    FLastUsedFingerPrint = AItem ? AItem->FingerPrint() : std::string();
    FLastUsedTick = TickNow();
}

// Only decides; the use is marked by the caller. Example: entry A at 0 ms, then B at 1500 ms asks
// through AskAccessPermission, while A again at 1500 ms passes at once.
bool TClipboardCopier::RapidUseAllowed(TInfo2Item* AItem) {
    const std::string finger = AItem ? AItem->FingerPrint() : std::string();
    const bool other = !FLastUsedSet || finger != FLastUsedFingerPrint;
    if (FLastUsedSet && other && TickNow() - FLastUsedTick < kRapidUseMs)
        return !AskAccessPermission || AskAccessPermission(AItem);
    return true;
}

void TClipboardCopier::CopyItemFieldToClipboard(TInfo2Item* AItem, int AKind, std::string& AText) {
    std::string value;
    // Marks the use on each way out, early returns and caught exceptions included. It must not
    // happen earlier: RapidUseAllowed still has to compare with the use before, and would
    // otherwise find each entry equal to the last.
    struct TLastUse {
        TClipboardCopier* Window;
        TInfo2Item* Item;
        ~TLastUse() { Window->MarkUsed(Item); }
    } lastUse{this, AItem};
    try {
        // The results of these checks are not tested, so a refusal can stop the copy only by
        // throwing. They stand before the value is fetched.
        FeaturePolicyCheck(pfCopyToClipboard);
        if (AItem) {
            ItemPolicyCheck(AItem, arUse);
            dmStorage->CheckConditionalAccess(AItem);
        }
        if (!RapidUseAllowed(AItem)) {
            WipeString(AText);
            return;
        }
        switch (AKind) {
            case kCopyUser:
                if (AItem) value = AItem->GetLogin();
                break;
            case kCopyPass:
                if (AItem) {
                    // The password needs the read right on top of the use right checked above.
                    ItemPolicyCheck(AItem, arRead);
                    value = AItem->GetPass();
                }
                break;
            case kCopyURL:
                if (AItem) value = AItem->GetURL();
                break;
            case kCopyTAN:
                if (AItem)
                    if (const TTANItem* tan = AItem->TANs().GetActiveTAN()) value = tan->GetValue();
                break;
            case kCopyDate:
                value = ClipboardDateText(AText);
                break;
            // Free text and one-time codes arrive ready in AText.
            default:
                value = AText;
                break;
        }
        WipeString(AText);
        // A missing entry, no active TAN, an unreadable date or a value of blanks ends here; the
        // clipboard and a clearing already running stay as they were.
        if (Trim(value).empty()) {
            WipeString(value);
            return;
        }
        // Can throw EAbort, so it comes before anything on the clipboard changes.
        if (WorkingFile() && AItem) UseItem(AItem);
        IClipboardService* clipboard = Clipboard();
        // Has to precede SetText, or the history could already have taken the value.
        // ClearOwnClipboard restores it.
        clipboard->SuspendClipboardHistory(true);
        if (ActivateCMA)
            JoinClipboardChain();
        else
            LeaveClipboardChain();
        // Before SetText, so that a failing digest key stops the copy while the clipboard is still
        // untouched.
        RememberCopiedText(value);
        clipboard->SetText(value);
        WipeString(value);

        QString second;
        if (ClipDel > 0) {
            FClipboardDeadline = TickNow() + qint64(ClipDel) * 1000;
            // The cap keeps the milliseconds within an int: 2000000 s gives 2000000000, below
            // 2147483647. The deadline is counted in 64 bits and is not capped.
            ClipboardTimer->setInterval(std::min(ClipDel, 2000000) * 1000);
            ClipboardTimer->start();
            second = FormatText(QString::fromStdString(strsClipbrdEmpties), {ClipDel});
        } else {
            // A timer left from an earlier copy would otherwise clear this one.
            ClipboardTimer->stop();
        }
        const bool quiet = dmStorage && dmStorage->WarningStorage->Warnings()[wiCopiedToClipboard].Checked;
        if (quiet)
            PlaySoundResource(QStringLiteral("BALLOON"));
        else
            ShowNotification(FormatText(QString::fromStdString(strsCopiedToClipbrd), {KindName(AKind)}) +
                                 QLatin1Char('\n') + second,
                             nfInformation, -1, 5000);
    } catch (const EAbort&) {
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "value not copied to the clipboard");
    }
    // Reached after an exception too, when either string may still hold the secret.
    WipeString(value);
    WipeString(AText);
}

void TClipboardCopier::ClearOwnClipboard() {
    IClipboardService* clipboard = Clipboard();
    try {
        std::string text = clipboard->Text();
        // When another program has replaced the text, the digest and the chain state stay
        // unchanged.
        if (IsLastCopiedText(text)) {
            clipboard->Clear();
            LeaveClipboardChain();
            FLastCopiedDigest.clear();
        }
        WipeString(text);
    } catch (const std::exception&) {
        LogCurrentException(lcGui, "clipboard not cleared");
    }
    // Runs whether the text was ours or not, and after a failure as well, so the history does not
    // stay suspended.
    clipboard->RestoreClipboardHistory();
}

void TClipboardCopier::ClipboardTimerTimer() {
    // QTimer repeats by default; stopping it makes each arming count once.
    ClipboardTimer->stop();
    // A timer may fire early (a suspended computer, a changed clock); the deadline decides.
    const qint64 left = FClipboardDeadline - TickNow();
    // With a deadline of 20000 ms and a timeout at 18000 ms, the timer is set again for the
    // remaining 2000 ms.
    if (left > 0) {
        ClipboardTimer->setInterval(static_cast<int>(left));
        ClipboardTimer->start();
        return;
    }
    ClearOwnClipboard();
}

void TClipboardCopier::JoinClipboardChain() {
    // A plain flag, not a count: one leave undoes any number of joins.
    FInClipboardChain = true;
}

void TClipboardCopier::LeaveClipboardChain() {
    FInClipboardChain = false;
}

void TClipboardCopier::acCopyUserToClipExecute() {
    // The copy routine needs a string to wipe, though this kind reads its value from the entry.
    // With nothing selected nothing is copied, yet the attempt is marked as a use without an
    // entry.
    std::string none;
    CopyItemFieldToClipboard(GetSelectedItem(), kCopyUser, none);
}

void TClipboardCopier::acCopyPassToClipExecute() {
    std::string none;
    CopyItemFieldToClipboard(GetSelectedItem(), kCopyPass, none);
}

void TClipboardCopier::acCopyURLToClipExecute() {
    std::string none;
    CopyItemFieldToClipboard(GetSelectedItem(), kCopyURL, none);
}

}  // namespace nv
