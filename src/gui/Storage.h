// The storage module: created first at program start and alive until the
// end, it loads the configuration and then serves every form with translated
// texts, the image lists of the visual style, the eye icons of password
// fields, balloons and warnings, texts for durations, sizes, password strength
// and certificate errors, the policy checks, and the opening of an entry's
// address in a chosen browser.
#pragma once

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppServices.h"
#include "database/settings/PolicyContainer.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace nv {

class TBalloonHint;
class TInfo2Item;
class TPassFile;
class TSession;
class TSvgImageList;
class TTaskDialog;
class TWarningStorage;

// The translated texts other parts read, one variable per identifier, English
// until the module fills them and refilled on every change of language.
#define NV_STORAGE_GLOBAL_TEXTS(X)                                                                                   \
    X(strsOther, "Other")                                                                                            \
    X(strSPartnerID, "Partner ID")                                                                                   \
    X(strSFileTransfer, "File transfer")                                                                             \
    X(strSRemoteControl, "Remote control")                                                                           \
    X(strsRDP, "Remote Desktop Connection")                                                                          \
    X(strsLocationDisabled, "This storage location is disabled.")                                                    \
    X(strsTitle, "Norvane - Local Policy")                                                                           \
    X(strsDocument, "Document")                                                                                      \
    X(strsClipbrdEmpties, "It will be deleted in %d seconds.")                                                       \
    X(strsCopiedToClipbrd, "%s copied into Clipboard.")                                                              \
    X(strSLastAccessed, "Last accessed:")                                                                            \
    X(strsInformation, "Information")                                                                                \
    X(strsIdentity, "Identity")                                                                                      \
    X(strsLicense, "Software License")                                                                               \
    X(strsCreditCard, "Credit Card")                                                                                 \
    X(strsAlways, "Always")                                                                                          \
    X(strsOften, "Often")                                                                                            \
    X(strsFrequently, "Frequently")                                                                                  \
    X(strsOccasionally, "Occasionally")                                                                              \
    X(strsRarely, "Rarely")                                                                                          \
    X(strSType, "Type:")                                                                                             \
    X(strsECCard, "Banking")                                                                                         \
    X(strsEncryptedFile, "Encrypted File")                                                                           \
    X(strsUsageFrequency, "Frequency of use:")                                                                       \
    X(strsPolicyWarning, "Passwords Policy Warning")                                                                 \
    X(strsMarkAsSafe, "Ignore password policies for this entry")                                                     \
    X(strsMasterPasswordSpecials, " - Special symbols (&, !, #, ...)")                                               \
    X(strsMasterPasswordLows, " - Lowercase letters (a-z)")                                                          \
    X(strsMasterPasswordNumerals, " - Numerals (0-9)")                                                               \
    X(strsMasterPasswordCaps, " - UPPERCASE letters (A-Z)")                                                          \
    X(strsMasterPasswordMustInclude, "- it includes at least %d of the following %d groups of characters:")          \
    X(strsMasterPasswordMustInclude2, "- it includes the following groups of characters:")                           \
    X(strsMasterPasswordMinAge, "You will be able to change the authentication settings in %d day(s).")              \
    X(strsMasterPasswordExpired,                                                                                     \
      "Your master password has expired. Please change the master password in the next dialog box.")                 \
    X(strsMasterPasswordMeetCompexity,                                                                               \
      "- it contains at least 3 of the following symbol groups: Capitals (A-Z), small letters (a-z), digits (0-9), " \
      "special symbols (for ex. \u00a7, $, !);")                                                                     \
    X(strsMasterPasswordHistory, "- it must not be identical to %d recently used master passwords;")                 \
    X(strsMasterPasswordMinLength, "- it contains at least %d symbols;")                                             \
    X(strsMasterPasswordNotMeet,                                                                                     \
      "The entered password does not meet the General Security Policy.\nPlease choose another password, which "      \
      "complies with the following criteria:")                                                                       \
    X(strsFeatureDisabled, "This feature is disabled.")                                                              \
    X(strsExpiredOn, "Expired on:")                                                                                  \
    X(strsNever, "Never")                                                                                            \
    X(strsKeyboard, "Keyboard")                                                                                      \
    X(strsClipbordII, "Clipboard II")                                                                                \
    X(strsClipbordI, "Clipboard I")                                                                                  \
    X(strSWaitingForUSB,                                                                                             \
      "The USB drive has been unplugged from the system!\nThe application will wait for it to be plugged in "        \
      "again before continuing...")

#define NV_DECLARE_GLOBAL_TEXT(name, english) extern std::string name;
NV_STORAGE_GLOBAL_TEXTS(NV_DECLARE_GLOBAL_TEXT)
#undef NV_DECLARE_GLOBAL_TEXT
// Refills those texts (and the policy container's) from the current language;
// the storage module does so on every change of language.
void UpdateStorageTexts();

// The clock of the session's launch context (TSession::LastLaunch):
// milliseconds of the monotonic clock (whose low 32 bits are the automation
// server's tick count).
int64_t LaunchTickCount();

// An entry's address that opens without asking: http, https and ftp
// addresses, "www." addresses, and files that are not programs. Any other
// scheme may start a program, so the user is asked first.
bool AddressOpensDirectly(const std::string& address);

// The policy checks of the storage module for every caller: each returns when
// the action may go on and otherwise raises EAbort. Without the storage module
// (nobody created it) every check refuses, logged: no check passes because its
// checker is missing.
bool PolicyCheck(uint32_t flag, bool silent = false);
bool ItemPolicyCheck(TInfo2Item* item, uint32_t flag, uint32_t subFlag = 0, bool silent = false);
// The server policy's check of a feature in the policy container, which the
// context makes (inactive until a server pushes a policy). Without the
// container it refuses the same way.
void FeaturePolicyCheck(int feature, std::initializer_list<TPolicyArg> args = {});

// The screen scale factor beyond what the platform scales itself: the
// screen's logical density divided by 96. The storage module holds it (from
// its creation, then as the window's screen changes); 1.0 without the module.
double ScreenScale();
// Pixels of the design at the screen's scale.
int Scaled(int pixels);
// Nothing without the storage module.
void SetScreenScale(double scale);

// A fixed-size list of icons (the service presets' pictures).
class TIconList {
public:
    QSize Size() const { return FSize; }
    void SetSize(QSize size) { FSize = size; }
    int Count() const { return static_cast<int>(FIcons.size()); }
    int Add(const QIcon& icon);
    void Clear() { FIcons.clear(); }
    QIcon Icon(int index) const;

private:
    QSize FSize{16, 16};
    std::vector<QIcon> FIcons;
};

class TdmStorage : public QObject, public IAppServices {
    Q_OBJECT
public:
    // Loads the configuration (DataModuleCreate) and becomes dmStorage when
    // there is none yet.
    explicit TdmStorage(QObject* parent = nullptr);
    ~TdmStorage() override;

    // Components.
    TWarningStorage* WarningStorage;
    TBalloonHint* BalloonHint1;
    TSvgImageList* SVGHeader;
    TSvgImageList* SVGMainList_N;
    TSvgImageList* SVGMainList_D;
    TSvgImageList* svgSmall;
    TSvgImageList* svgMedium;
    TSvgImageList* svgLarge;
    TSvgImageList* svgSmallD;
    TSvgImageList* svgMediumD;
    TSvgImageList* svgLargeD;
    TIconList imlServices;
    TTaskDialog* TaskDialog;

    // The font in which entries' values are shown; its family is the setting GlobalFontName.
    QFont GlobalEntriesFont() const;

    void siLang1ChangeLanguage();
    // Refills the translated global texts from the current language.
    void UpdateStrings();

    // Texts.
    // The identifier's text in the current language, English when the
    // language has none; the identifier itself when there is no text.
    QString GetLangText(std::string_view id) const;
    // The crack time of a password in words.
    QString SecsToString(double ASecs) const;
    // A size in words ("1.00 KB").
    QString BytesToString(int64_t ABytes) const;
    // Length, entropy and dictionary similarity of the password, and its
    // crack time or its weakness against dictionary attacks; AStrength gets the score.
    QString EstimatePasswordString(const QString& APassword, int& AStrength) const;
    // One line per trust error bit 0x01..0x80, each ending in a line break.
    QString CertTrustFlagsText(uint32_t ErrCode) const;
    // The same without the final line break; a text of its own for no error.
    QString MsCertVerifyErrorToStr(uint32_t ErrCode) const;
    // Keeps the first item, relabelled "Select...", and adds the twenty named
    // colours, each carrying its QColor as item data.
    void PopulateColorBox(QComboBox* AColorBox) const;

    // Images.
    // Sizes the lists by ScreenScale: large 36, medium 24, small and header 18.
    void InitImageLists();
    // The 146 images of the current icon set and visual style.
    void LoadImageLists();
    void LoadServiceIcons();
    // The edit's right button (a QToolButton child, preferably named
    // "RightButton") shows the crossed eye while the edit masks its text, else the open eye.
    void UpdateEyeIcon(QLineEdit* edit) const;
    // Crossed eye while the lowest byte of the button's "Tag" property is not 0.
    void UpdateEyeToolButton(QToolButton* button) const;
    void UpdateEyeButton(QAbstractButton* button) const;

    // Balloons and warnings.
    void ShowBallon(QWidget* AControl, const QString& ATitle, const QString& AText);
    void HideBallon();
    // The weak-password balloon, unless the user switched that warning off.
    void ShowWeakPwdWarning(QWidget* AControl);
    // With AutoSave off: a note that these settings live in the database.
    void ShowFileSettingsWarning();

    // Opens the entry's address in the browser of command (a program path,
    // optionally followed by 0x01 and extra arguments; empty: the desktop's
    // default), or runs the program or document the entry names. False with
    // the reason in error when nothing could be started.
    // The entry becomes the launch context first, even when nothing starts.
    bool OpenURLInBrowser(TInfo2Item& item, const std::string& command, QString& error);
    // The entry becomes the session's launch context, now; nothing without a session.
    void RecordLaunch(const TInfo2Item& item);

    // The session whose open database the policy checks read and whose
    // launch context the launches write (not owned; null: none, and every
    // check passes).
    void SetSession(TSession* session) { FSession = session; }
    // Policy checks: each returns when the action may go on; otherwise it
    // tells the user why (unless silent) and raises EAbort.
    bool CheckPolicy(uint32_t AFlag, bool ASilent = false);
    bool CheckItemPolicy(TInfo2Item* AItem, uint32_t AFlag, uint32_t ASubFlag = 0, bool ASilent = false);
    void CheckConditionalAccess(TInfo2Item* AItem, bool ASilent = false);
    void CheckURLonLaunch(const std::string& AURL);
    void TaskDialogVerificationClicked(TTaskDialog* sender);

    // IAppServices: the warnings' switched-off flags; the rest from the main window.
    std::string CurrentDisplayFileName() const override;
    std::string CurrentLocalFileName() const override;
    std::string MyPasswordsText() const override;
    int MonitorCount() const override;
    void ClearRecentDocuments() override;
    int WarningCount() const override;
    bool WarningChecked(int index) const override;
    void SetWarningChecked(int index, bool checked) override;

private:
    void DataModuleCreate();
    void DataModuleDestroy();
    // Shows a refusal in the warning box unless silent.
    void ShowPolicyMessage(const QString& text, bool silent) const;
    const TPassFile* Database() const;

    friend double ScreenScale();
    friend void SetScreenScale(double scale);

    QFont FEntriesFont;
    double FScreenScale = 1.0;
    TSession* FSession = nullptr;
};

// The task dialogs of the checks as they are set up before they show: the
// confirmation of an entry's warning (OK only once the box is ticked) and the
// question before an unknown program or document opens.
void PrepareAccessConfirmation(TTaskDialog& dialog, const QString& message, const QString& verification);
void PrepareLaunchWarning(TTaskDialog& dialog, const QString& url, const QIcon& icon);
// The refusal of the policy container: a warning with one Close button.
void PreparePolicyRefusal(TTaskDialog& dialog, const QString& title, const QString& text);

// The storage module; null before it is created and after it is gone.
extern TdmStorage* dmStorage;

// The position a balloon points at: the control's top-left corner on the
// screen, moved down by the control's height when it lies in the upper half
// of its screen.
QPoint BalloonPoint(QPoint topLeft, int controlHeight, QRect screen);

}  // namespace nv
