// The policy checks of the storage module: features against the rights of
// the open database, actions on entries, an entry's access conditions, and
// the question before an unknown program or document is opened. A refusal
// tells the user why (unless the check is silent) and ends the action with
// EAbort, so callers need no result test.
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/StrUtils.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "database/settings/ProgramSettings.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/EntryToolsServices.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "session/Session.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The ids are looked up by the kFeatures table, by ItemRefusal and by the two dialog builders
// below, so an id changed here must change there too. IDS_29 is the answer for several different
// rights.
const TFormTexts kStoragePolicyChecksTexts("TdmStorage",
                        {
                            {"IDS_25", "Reading of passwords is disabled."},
                            {"IDS_26", "Modifying of existing entries is disabled."},
                            {"IDS_27", "Adding of new entries is disabled."},
                            {"IDS_28", "Deleting of entries is disabled."},
                            {"IDS_29", "This feature is disabled in Norvane Enterprise Server."},
                            {"IDS_32", "Printing of entries is disabled in Norvane Enterprise Server."},
                            {"IDS_33", "Export of entries is disabled in Norvane Enterprise Server."},
                            {"IDS_34", "Saving the database is disabled in Norvane Enterprise Server."},
                            {"IDS_45", "Synchronizing of the database was disabled on the Norvane Enterprise Server."},
                            {"IDS_25A", "Access to the entry is disabled."},
                            {"IDS_95",
                             "An active connection to Norvane Server at \"%s\" is required to access this entry."},
                            {"IDS_96", "Agree"},
                            {"IDS_97", "Warning"},
                            {"IDS_90", "Norvane wants to open an unknown program or document."},
                            {"IDS_92", "Do not show me the &warning for this URI again"},
                            {"IDS_93", "&Allow"},
                            {"IDS_94", "Do &not allow"},
                        });

// Pairs one bit of the rights word with the id of the text that tells the user it is missing.
struct TRule {
    uint32_t Bit;
    const char* Text;
};

// Features of the database's rights word, in the order they are tested.
constexpr TRule kFeatures[] = {
    {0x1, "IDS_25"},  {0x2, "IDS_26"},   {0x4, "IDS_27"},   {0x8, "IDS_28"},   {0x20, "IDS_29"},    {0x40, "IDS_29"},
    {0x80, "IDS_29"}, {0x100, "IDS_32"}, {0x200, "IDS_33"}, {0x400, "IDS_34"}, {0x10000, "IDS_45"},
};

// Using, reading or modifying a sealed entry leads to the seal query in CheckItemPolicy.
// Inserting, deleting, sharing and sealing do not ask.
constexpr uint32_t kSealedActions = arUse | arRead | arModify;
constexpr int kLaunchWarningImage = 66;

// The text of the first action the entry may not do; null when it may do them all.
const char* ItemRefusal(const TInfo2Item& item, uint32_t flags, bool checkSeal) {
    // The order of the tests decides the text: an entry that may be neither read nor deleted
    // answers arRead | arDelete with IDS_25A. The checkSeal argument matters to the read test
    // only.
    if ((flags & arRead) && !item.CanRead(checkSeal)) return "IDS_25A";
    if ((flags & arModify) && !item.CanModify()) return "IDS_26";
    // Adding into a folder asks the folder's insert right.
    if ((flags & arInsert) && !item.CanInsert()) return "IDS_27";
    if ((flags & arDelete) && !item.CanDelete()) return "IDS_28";
    if ((flags & arShare) && !item.CanShare()) return "IDS_29";
    if ((flags & arSeal) && !item.CanSeal()) return "IDS_29";
    return nullptr;
}

// Every entry below the folder, each folder before the entries inside it.
const char* SubItemsRefusal(const TInfo2Items& items, uint32_t flags) {
    // Stops at the first refusal, so one refused entry deep in the tree refuses the whole folder.
    // An empty folder refuses nothing.
    for (const TInfo2Item& child : items) {
        if (const char* refusal = ItemRefusal(child, flags, true)) return refusal;
        if (child.IsGroup())
            if (const char* refusal = SubItemsRefusal(child.SubItems, flags)) return refusal;
    }
    return nullptr;
}

}  // namespace

// Only the message depends on silent; the callers throw EAbort in both cases.
void TdmStorage::ShowPolicyMessage(const QString& text, bool silent) const {
    if (!silent) MessageDlg(text, QMessageBox::Warning, QMessageBox::Ok);
}

// Null without a session or without a working file. CheckPolicy and CheckItemPolicy then have no
// rights to enforce and let the action pass.
const TPassFile* TdmStorage::Database() const {
    return FSession ? FSession->WorkingFile() : nullptr;
}

namespace {
// A check that cannot be made counts as refused. Being noreturn, it lets the callers use dmStorage
// on the next line without another test.
[[noreturn]] void RefuseWithoutStorage(uint32_t flag) {
    nvWarning(lcGui) << "policy check " << flag << " refused: the storage module is missing";
    throw EAbort();
}
}  // namespace

// Lets code without access to the storage module run its check. A normal return means permission,
// as a refusal leaves through EAbort.
bool PolicyCheck(uint32_t flag, bool silent) {
    if (!dmStorage) RefuseWithoutStorage(flag);
    return dmStorage->CheckPolicy(flag, silent);
}

bool ItemPolicyCheck(TInfo2Item* item, uint32_t flag, uint32_t subFlag, bool silent) {
    if (!dmStorage) RefuseWithoutStorage(flag);
    return dmStorage->CheckItemPolicy(item, flag, subFlag, silent);
}

// These features are decided by PolicyContainer and not by the rights of the open database. A
// missing container refuses, like a missing storage module does above.
void FeaturePolicyCheck(int feature, std::initializer_list<TPolicyArg> args) {
    if (!PolicyContainer) {
        nvWarning(lcGui) << "policy feature " << feature << " refused: the policy container is missing";
        throw EAbort();
    }
    PolicyContainer->CheckFeature(feature, args);
}

// A set bit in AccessRights grants the feature. With AFlag 0x6 and AccessRights 0x2, bit 0x2
// passes, bit 0x4 is missing, IDS_27 is shown and EAbort ends the action. A new feature needs a
// row in kFeatures to be tested here.
bool TdmStorage::CheckPolicy(uint32_t AFlag, bool ASilent) {
    const TPassFile* db = Database();
    if (!db || !db->AccessPolicy) return true;
    for (const TRule& r : kFeatures)
        if ((AFlag & r.Bit) && !(db->AccessRights & r.Bit)) {
            ShowPolicyMessage(kStoragePolicyChecksTexts(r.Text), ASilent);
            throw EAbort();
        }
    return true;
}

// Goes from the second password to the entry's own rights, then to the entries below a folder, and
// to the seal last. AFlag applies to the entry itself, ASubFlag to what lies below it.
bool TdmStorage::CheckItemPolicy(TInfo2Item* AItem, uint32_t AFlag, uint32_t ASubFlag, bool ASilent) {
    const TPassFile* db = Database();
    if (!db || !AItem) return true;
    // The second password is asked for whatever the policy says.
    if ((AFlag & (arRead | arModify)) && !EntryTools().PromptSecondPassword(*AItem)) throw EAbort();
    if (!db->AccessPolicy) return true;

    // False because the entry's own seal is settled by the query further down. SubItemsRefusal
    // passes true, since entries inside a folder get no query of their own.
    const char* refusal = ItemRefusal(*AItem, AFlag, false);
    const uint16_t seal = AItem->GetSealStatus();
    // A seal status from 1 to 3 needs the query, but only for the actions in kSealedActions:
    // deleting a sealed entry does not ask here.
    const bool sealed = !refusal && seal >= 1 && seal <= 3 && (AFlag & kSealedActions);
    // The tree is walked only when the folder itself has passed and the caller named rights for
    // its content.
    if (!refusal && AItem->IsGroup() && ASubFlag != 0) refusal = SubItemsRefusal(AItem->SubItems, ASubFlag);
    if (refusal) {
        ShowPolicyMessage(kStoragePolicyChecksTexts(refusal), ASilent);
        throw EAbort();
    }
    // Asked after all the refusals, so the user is not questioned about an action that would fail
    // anyway. A silent check may not ask and therefore ends the action.
    if (sealed) {
        if (ASilent || !MainWindow().ShowSealQuery(*AItem)) throw EAbort();
    }
    return true;
}

// Tests the required server first and the entry's warning second. Returns normally when access is
// granted and throws EAbort otherwise.
void TdmStorage::CheckConditionalAccess(TInfo2Item* AItem, bool ASilent) {
    if (!AItem) return;
    bool granted = true;
    try {
        const TPassFile* db = Database();
        const std::string server = db ? db->NVServer : std::string();
        // The requirement counts only if the database names a server. The connection must then be
        // up and lead to that same host.
        if (AItem->ServerRqrd && !server.empty()) {
            const IDatabaseManager& manager = DatabaseManager();
            // The exception carries the text to the handler at the end, which shows it unless the
            // check is silent.
            if (!manager.ServerConnected() || !SameText(manager.ServerHost(), server))
                throw Exception(FormatText(kStoragePolicyChecksTexts("IDS_95"), {QString::fromStdString(server)}).toStdString());
        }
        if (!AItem->WarnMsg().empty()) {
            const QString message = QString::fromStdString(AItem->WarnMsg());
            switch (AItem->WarnLvl) {
                // Level 0 only informs: access stays granted, and the notification appears in a
                // silent check too.
                case 0:
                    MainWindow().ShowNotification(message, nfWarning, -1, 5000);
                    break;
                case 1:
                case 2:
                    // A silent check skips this question and grants access, unlike level 3, which
                    // refuses when it cannot ask.
                    if (!ASilent)
                        granted = MessageDlg(message, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel) ==
                                  QMessageBox::Ok;
                    break;
                case 3:
                    if (ASilent) {
                        granted = false;
                        break;
                    }
                    // At level 3 the user must tick the confirmation before OK can be pressed;
                    // TaskDialogVerificationClicked links the two.
                    PrepareAccessConfirmation(*TaskDialog, message, QString::fromStdString(AItem->WarnVerify()));
                    TaskDialog->Execute();
                    granted = TaskDialog->ModalResult == mrOk;
                    break;
                default:
                    break;
            }
        }
    } catch (const EAbort&) {
        // Handled apart from other exceptions so that an abort shows no message.
        granted = false;
    } catch (const std::exception& e) {
        granted = false;
        ShowPolicyMessage(QString::fromUtf8(e.what()), ASilent);
    }
    if (!granted) throw EAbort();
}

// An address on the trusted list, or an empty one, passes without a question. OpenURLInBrowser
// calls this before it starts anything, so the EAbort thrown here prevents the launch.
void TdmStorage::CheckURLonLaunch(const std::string& AURL) {
    if (AURL.empty()) return;
    if (SettingsContainer && SettingsContainer->TrustedURIs.IndexOf(AURL) >= 0) return;
    PrepareLaunchWarning(*TaskDialog, QString::fromStdString(AURL), svgLarge->Icon(kLaunchWarningImage));
    TaskDialog->Execute();
    // Any result other than Allow counts as no. The tick is read after this line, so a refused
    // address is not added to the trusted list.
    if (TaskDialog->ModalResult != mrYes) throw EAbort();
    // Tag becomes 1 when the user ticks the box, see TaskDialogVerificationClicked. Without a
    // settings container the permission holds for this launch only.
    if (TaskDialog->Tag == 1 && SettingsContainer) SettingsContainer->TrustedURIs.Add(AURL);
}

// The dialog object is shared with the launch warning, hence the reset before its fields are set.
void PrepareAccessConfirmation(TTaskDialog& dialog, const QString& message, const QString& verification) {
    dialog.Reset();
    dialog.Caption = ApplicationTitle();
    dialog.Title = kStoragePolicyChecksTexts("IDS_97");
    dialog.Text = message;
    dialog.MainIcon = TTaskDialog::tdiWarning;
    dialog.VerificationText = verification.isEmpty() ? kStoragePolicyChecksTexts("IDS_96") : verification;
    dialog.CommonButtons = TTaskDialog::tcbCancel;
    // The first and only entry here, so it is the button 0 that TaskDialogVerificationClicked
    // switches.
    dialog.Buttons = {{QStringLiteral("OK"), mrOk, false}};
    dialog.DefaultButton = mrOk;
    // Marks this use of the dialog: -1 ties the tick to the OK button, while other values make Tag
    // hold the tick itself.
    dialog.Tag = -1;
}

// Tag starts at 0, meaning that the address is not to be remembered, and must not be -1, which
// would select the behaviour of the access confirmation.
void PrepareLaunchWarning(TTaskDialog& dialog, const QString& url, const QIcon& icon) {
    dialog.Reset();
    dialog.Tag = 0;
    dialog.Flags = TTaskDialog::tfUseHiconMain;
    dialog.CustomMainIcon = icon;
    dialog.MainIcon = TTaskDialog::tdiShield;
    dialog.Caption = ApplicationTitle();
    dialog.Title = kStoragePolicyChecksTexts("IDS_90");
    dialog.Text = u'\n' + url + u'\n';
    dialog.VerificationText = kStoragePolicyChecksTexts("IDS_92");
    dialog.Buttons = {{kStoragePolicyChecksTexts("IDS_93"), mrYes, true}, {kStoragePolicyChecksTexts("IDS_94"), mrNo, true}};
    // Accepting the dialog's default refuses the launch.
    dialog.DefaultButton = mrNo;
}

// Serves both dialogs and tells them apart by Tag. In the access confirmation the tick enables OK
// and clearing it disables OK again; in the launch warning it is stored as 1 or 0 for
// CheckURLonLaunch.
void TdmStorage::TaskDialogVerificationClicked(TTaskDialog* sender) {
    if (sender->Tag == -1)
        sender->SetButtonEnabled(0, sender->VerificationChecked());
    else
        sender->Tag = sender->VerificationChecked() ? 1 : 0;
}

}  // namespace nv
