/*
 * Builds the object that the rest of the program reaches through dmStorage, and tears it down
 * again. The first instance registers itself as the application services and installs the policy
 * prompt, then loads the defaults, the settings file and the language in that order, because each
 * step reads what an earlier one prepared. Texts come from one macro list that yields the
 * variables, the lookup table and the refresh code, so their names stay in step. Images take two
 * calls: InitImageLists sets the sizes from the screen scale and LoadImageLists fills the normal
 * and disabled main lists on which the sized lists are built.
 */
#include "gui/Storage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <cmath>

#include "app/DefaultSettings.h"
#include "app/Locations.h"
#include "app/Settings.h"
#include "app/SettingsKeys.h"
#include "base/FilePaths.h"
#include "database/model/Globals.h"
#include "database/settings/PolicyContainer.h"
#include "gui/BalloonHint.h"
#include "gui/DatabaseManagerServices.h"
#include "gui/EntryTexts.h"
#include "gui/MainWindowServices.h"
#include "gui/PasswordEditXP.h"
#include "gui/Sounds.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/Texts.h"
#include "gui/WarningStorage.h"

namespace nv {

// Turns an entry of the header's list into a variable that starts with its English text, so a
// reader gets usable words even when no storage module exists.
#define NV_DEFINE_GLOBAL_TEXT(name, english) std::string name = english;
NV_STORAGE_GLOBAL_TEXTS(NV_DEFINE_GLOBAL_TEXT)
#undef NV_DEFINE_GLOBAL_TEXT

double ScreenScale() {
    return dmStorage ? dmStorage->FScreenScale : 1.0;
}

// lround takes halves away from zero, unlike the two-argument overload below: 18 pixels at scale
// 1.25 make 22.5, which becomes 23 here but 22 there. Mixing the two for one element can leave it
// a pixel off.
int Scaled(int pixels) {
    return static_cast<int>(std::lround(pixels * ScreenScale()));
}

void SetScreenScale(double scale) {
    if (dmStorage) dmStorage->FScreenScale = scale;
}
// Does not own the module. The constructor sets it and DataModuleDestroy clears it, so the scale
// functions above test it before use.
TdmStorage* dmStorage = nullptr;

namespace {

// The stringized name becomes the lookup key. UpdateStorageTexts builds its key the same way from
// the same list, so a row and its variable cannot drift apart.
#define NV_GLOBAL_TEXT_DEF(name, english) {#name, english},
// The module's texts: the global texts, the names of the standard fields of
// typed entries and the texts other parts look up by identifier.
const TFormTexts kStorageTexts("TdmStorage",
                        {
                            NV_STORAGE_GLOBAL_TEXTS(NV_GLOBAL_TEXT_DEF)  //
                            {"txtError", "Error: %s"},
                            {"txtErrorOpeningFile", "Cannot load the key file \"%s\"."},
                            {"txtErrorSavingFile", "Cannot save the key file \"%s\"."},
                            {"txtPassInComment", "Description must not contain the password!"},
                            {"txtPassInHint", "Hint must not contain the password!"},
                            {"txtPassword", "Password"},
                            {"ids_error", "Error!"},
                            {"ids_weakpwd", "Weak password."},
                            {"ids_weakpwdlearn", "Click here for tips on creating strong passwords!"},
                            {"ID_PASS_WARNING",
                             "If you forget your master password, you will no longer be able to access the passwords "
                             "in the selected database again.\n\nAre you sure that you will remember this master "
                             "password and want to use it?"},
                            {"ID_DECRYPT", "Decrypt"},
                            {"ID_ENCRYPT", "Encrypt with %s"},
                            {"ID_ERASE", "Erase with %s"},
                            {"ids_information", "Information"},
                            {"txtSettingsInFile",
                             "These settings are stored in the database and not in the global program options!\n\nIn "
                             "order to keep these settings, please make sure you saved your database."},
                            // Standard fields of typed entries.
                            {"IDS_CardType", "Card"},
                            {"IDS_CardHolder", "Card Holder"},
                            {"IDS_CardNumber", "Card Number"},
                            {"IDS_CardExpires", "Expires On"},
                            {"IDS_CardCode", "Security code"},
                            {"IDS_CardPhone", "Service Phone"},
                            {"IDS_CardURL", "Service URL"},
                            {"IDS_CardAdditionalCode", "Additional Code"},
                            {"IDS_CardAdditionalInfo", "Additional Information"},
                            {"IDS_CardPIN", "PIN"},
                            {"IDS_LicenseProduct", "Product"},
                            {"IDS_LicenseVersion", "Version"},
                            {"IDS_LicenseName", "Registered Name"},
                            {"IDS_LicenseKey", "License Key"},
                            {"IDS_LicenseAdditionalKey", "Additional Key"},
                            {"IDS_LicenseURL", "Download URL"},
                            {"IDS_LicenseProtected", "None"},
                            {"IDS_LicenseUserName", "User Name"},
                            {"IDS_LicensePassword", "Password"},
                            {"IDS_LicensePurchaseDate", "Purchase Date"},
                            {"IDS_LicenseOrderNumber", "Order Number"},
                            {"IDS_LicenseEmail", "Email Address"},
                            {"IDS_LicenseExpires", "Expires on"},
                            {"IDS_IdentityName", "Account Name/ID"},
                            {"IDS_IdentityEmail", "Email Address"},
                            {"IDS_IdentityFirstName", "First Name"},
                            {"IDS_IdentityLastName", "Last Name"},
                            {"IDS_IdentityCompany", "Company"},
                            {"IDS_IdentityAddress1", "Street"},
                            {"IDS_IdentityAddress2", "Address 2"},
                            {"IDS_IdentityCity", "City"},
                            {"IDS_IdentityState", "State (Province)"},
                            {"IDS_IdentityZIP", "ZIP"},
                            {"IDS_IdentityCountry", "Country"},
                            {"IDS_IdentityPhone", "Phone"},
                            {"IDS_IdentityWebsite", "Web Site"},
                            {"IDS_IdentityBirthDate", "Birth Date"},
                            {"IDS_IdentityMobile", "Mobile"},
                            {"IDS_IdentityFax", "Fax"},
                            {"IDS_IdentityHouseNumber", "House number"},
                            {"IDS_InformationText", "Text"},
                            {"IDS_ECHolder", "Card Holder"},
                            {"IDS_ECAccountNumber", "Account Number"},
                            {"IDS_ECBLZ", "Bank code number"},
                            {"IDS_ECBankName", "Bank Name"},
                            {"IDS_ECBIC", "BIC"},
                            {"IDS_ECIBAN", "IBAN"},
                            {"IDS_ECCardNumber", "Card Number"},
                            {"IDS_ECPhone", "Service Phone"},
                            {"IDS_ECLegitimacyID", "Legitimacy ID"},
                            {"IDS_ECPIN", "PIN"},
                            {"IDS_DocumentSize", "Size"},
                            {"IDS_DocumentFolder", "Default folder"},
                            {"IDS_DocumentFile", "Path on disk"},
                            {"IDS_PuTTyProtocol", "Protocol"},
                            {"IDS_PuTTyKeyFile", "Key File"},
                            {"IDS_PuTTyKeyPassword", "Key Password"},
                            {"IDS_PuTTyPort", "Port"},
                            {"IDS_TeamViewerMode", "Mode"},
                        });
#undef NV_GLOBAL_TEXT_DEF

// Must match the resources SVG_HEADER_0 to SVG_HEADER_2, which the constructor loads by number.
constexpr int kHeaderImageCount = 3;
// Positions in the main image list, which LoadImageLists fills in resource order. Inserting or
// reordering images there shifts what the eye buttons show.
constexpr int kOpenEyeImage = 53;
constexpr int kCrossedEyeImage = 54;

// Every image list size is the design size times the scale, halves to the even neighbour.
int Scaled(int size, double scale) {
    // nearbyint follows the current rounding mode, by default halves to even: 18 * 1.25 = 22.5
    // gives 22.
    return static_cast<int>(std::nearbyint(size * scale));
}

// The icon size is set along with the icon, because a Qt button otherwise draws at its style's own
// icon size and not at the scaled size of the list.
void SetImage(QAbstractButton* button, const TSvgImageList* list, int index) {
    button->setIcon(list->Icon(index));
    button->setIconSize(list->Size());
}

// Refusals of the policy container: a warning with one Close button.
class TPolicyRefusalPrompt : public IPolicyPrompt {
public:
    void Refused(const std::string& title, const std::string& text) override {
        TTaskDialog dialog;
        PreparePolicyRefusal(dialog, QString::fromStdString(title), QString::fromStdString(text));
        dialog.Execute();
    }
};
// Has static lifetime, so the pointer given to SetPolicyPrompt outlives every storage module.
// DataModuleDestroy also compares this address to see whether the prompt is still the one
// installed here.
TPolicyRefusalPrompt g_PolicyPrompt;

}  // namespace

void PreparePolicyRefusal(TTaskDialog& dialog, const QString& title, const QString& text) {
    // Reset comes before the assignments because the caller may hand in a dialog that already
    // served another question.
    dialog.Reset();
    dialog.Caption = title;
    dialog.Text = text;
    dialog.MainIcon = TTaskDialog::tdiWarning;
    dialog.CommonButtons = TTaskDialog::tcbClose;
}

// Returns the new icon's position, 0 for the first one. LoadServiceIcons passes it on as the
// service's image index.
int TIconList::Add(const QIcon& icon) {
    FIcons.push_back(icon);
    return Count() - 1;
}

QIcon TIconList::Icon(int index) const {
    // An index outside the list, such as -1 for "no picture", yields a null icon instead of
    // reading past the vector.
    if (index < 0 || index >= Count()) return {};
    return FIcons[static_cast<size_t>(index)];
}

QPoint BalloonPoint(QPoint topLeft, int controlHeight, QRect screen) {
    // The screen's top is subtracted because positions are on the whole desktop. On a screen with
    // top 1080 and height 1080, a control at y 1380 lies 300 down, less than 540, so a height of
    // 24 moves the point to 1404; at y 1700 it stays. With an empty rectangle the limit is 0, so a
    // point at y 0 or below on the desktop is not moved.
    if (topLeft.y() - screen.top() < screen.height() / 2) topLeft.ry() += controlHeight;
    return topLeft;
}

TdmStorage::TdmStorage(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("dmStorage"));
    WarningStorage = new TWarningStorage(this);
    // Has no parent, unlike the lists and the dialog, so Qt will not delete it: the destructor and
    // the failure path of this constructor both do so by hand.
    BalloonHint1 = new TBalloonHint;
    BalloonHint1->SetDelay(100);
    BalloonHint1->SetHideAfter(3000);
    SVGHeader = new TSvgImageList(this);
    SVGMainList_N = new TSvgImageList(this);
    SVGMainList_D = new TSvgImageList(this);
    SVGMainList_D->SetDisabledLook(true);
    // The sized lists take a main list as their source, so both main lists must exist before this
    // point.
    svgSmall = new TSvgImageList(this, SVGMainList_N);
    svgMedium = new TSvgImageList(this, SVGMainList_N);
    svgLarge = new TSvgImageList(this, SVGMainList_N);
    svgSmallD = new TSvgImageList(this, SVGMainList_D);
    svgMediumD = new TSvgImageList(this, SVGMainList_D);
    svgLargeD = new TSvgImageList(this, SVGMainList_D);
    TaskDialog = new TTaskDialog(this);
    connect(TaskDialog, &TTaskDialog::VerificationClicked, this, &TdmStorage::TaskDialogVerificationClicked);
    for (int i = 0; i < kHeaderImageCount; ++i)
        SVGHeader->Add(QString::fromUtf8(ReadResourceText(QStringLiteral("SVG_HEADER_%1").arg(i))));
    // With this object as receiver, Qt drops the connection when the module is destroyed, although
    // the dispatcher lives on.
    connect(&TLanguageDispatcher::Instance(), &TLanguageDispatcher::LanguageChanged, this,
            &TdmStorage::siLang1ChangeLanguage);
    // A further instance leaves the registrations with the first one; DataModuleDestroy tests the
    // same pointer before it removes them. Registration has to precede DataModuleCreate, which
    // loads the settings.
    if (!dmStorage) {
        dmStorage = this;
        // The settings read the warnings' flags through the services.
        SetAppServices(this);
        SetPolicyPrompt(&g_PolicyPrompt);
    }
    // When a constructor throws, its own destructor does not run, so the cleanup is repeated here.
    // The children are still deleted by the QObject base.
    try {
        DataModuleCreate();
    } catch (...) {
        // Nothing may keep pointing at a module that never came to be.
        DataModuleDestroy();
        delete BalloonHint1;
        throw;
    }
}

TdmStorage::~TdmStorage() {
    // Runs while the object is still whole: the services are unregistered and the balloon hidden
    // before the balloon is deleted and the base class removes the children.
    DataModuleDestroy();
    delete BalloonHint1;
}

void TdmStorage::DataModuleCreate() {
    FEntriesFont = QFont(QStringLiteral("Courier New"), 10);
    InitDocumentsFolder();
    // Without a primary screen the scale keeps its initial 1.0.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        FScreenScale = DPIScale(static_cast<int>(std::lround(screen->logicalDotsPerInchY())));
    LoadDefaultSettings();
    // Drops any folder from the file name and puts the file in ConfigFolder: "a/b/app.ini" with
    // the folder "/cfg" becomes "/cfg/app.ini". It stands after the defaults are loaded and before
    // the file is opened.
    SettingsFileName = IncludeTrailingPathDelimiter(ConfigFolder) + ExtractFileName(SettingsFileName);
    // The file must be installed before LoadSettings runs, since that call takes no file and
    // relies on the one set here.
    SetSettingsIni(std::make_unique<TNVIniFile>(SettingsFileName));
    LoadSettings();
    // The translations are built into the program, so there is no language file to read.
    if (!TLanguageDispatcher::Instance().SetActiveLanguage(Language)) {
        // The setting is changed too, not just the active language, so both name the same language
        // when the stored one is not accepted.
        Language = langEnglish;
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    }
    // Called directly so that the texts are filled at start whether or not activating the language
    // sent a change signal.
    UpdateStrings();
}

void TdmStorage::DataModuleDestroy() {
    if (BalloonHint1) BalloonHint1->HideHint();
    // An instance that never became dmStorage must not remove the settings file and services of
    // the one that did.
    if (dmStorage == this) {
        // The main window has written the settings file before.
        SetSettingsIni(nullptr);
        SetAppServices(nullptr);
        // A prompt that someone else installed in the meantime is left in place.
        if (PolicyPrompt() == &g_PolicyPrompt) SetPolicyPrompt(nullptr);
        dmStorage = nullptr;
    }
    SVGMainList_N->Clear();
    SVGMainList_D->Clear();
}

QFont TdmStorage::GlobalEntriesFont() const {
    QFont font = FEntriesFont;
    // The setting is read at each call, so a new family shows at the next call while the point
    // size stays 10. An empty setting keeps the built-in family.
    if (!GlobalFontName.empty()) font.setFamily(QString::fromStdString(GlobalFontName));
    return font;
}

void TdmStorage::siLang1ChangeLanguage() {
    UpdateStrings();
}

void TdmStorage::UpdateStrings() {
    UpdateStorageTexts();
}

void UpdateStorageTexts() {
// Overwrites the variables in place. Code that copied a text earlier keeps the old language until
// it reads the variable again.
#define NV_UPDATE_GLOBAL_TEXT(name, english) name = kStorageTexts(#name).toStdString();
    NV_STORAGE_GLOBAL_TEXTS(NV_UPDATE_GLOBAL_TEXT)
#undef NV_UPDATE_GLOBAL_TEXT
    // The policy container's refusals speak the same language.
    TPolicyTexts& p = PolicyTexts();
    // These assignments must follow the refresh above, or the refusals would lag one language
    // behind. They are listed by hand, so a text added to TPolicyTexts needs its own line here.
    p.strsFeatureDisabled = strsFeatureDisabled;
    p.strsLocationDisabled = strsLocationDisabled;
    p.strsMasterPasswordExpired = strsMasterPasswordExpired;
    p.strsMasterPasswordMinAge = strsMasterPasswordMinAge;
    p.strsMasterPasswordNotMeet = strsMasterPasswordNotMeet;
    p.strsMasterPasswordMinLength = strsMasterPasswordMinLength;
    p.strsMasterPasswordMustInclude = strsMasterPasswordMustInclude;
    p.strsMasterPasswordMustInclude2 = strsMasterPasswordMustInclude2;
    p.strsMasterPasswordCaps = strsMasterPasswordCaps;
    p.strsMasterPasswordLows = strsMasterPasswordLows;
    p.strsMasterPasswordNumerals = strsMasterPasswordNumerals;
    p.strsMasterPasswordSpecials = strsMasterPasswordSpecials;
    p.strsMasterPasswordHistory = strsMasterPasswordHistory;
    p.strsTitle = strsTitle;
}

QString TdmStorage::GetLangText(std::string_view id) const {
    // Uses the same group name under which kStorageTexts is declared; a different spelling would
    // miss the table.
    return Tr("TdmStorage", id);
}

void TdmStorage::InitImageLists() {
    // SetScreenScale merely stores the number, so this has to run again before the lists follow a
    // new scale. At 1.5 the sides become 54, 36 and 27.
    const double s = FScreenScale;
    const QSize large(Scaled(36, s), Scaled(36, s));
    const QSize medium(Scaled(24, s), Scaled(24, s));
    const QSize small(Scaled(18, s), Scaled(18, s));
    svgLarge->SetSize(large);
    svgLargeD->SetSize(large);
    svgMedium->SetSize(medium);
    svgMediumD->SetSize(medium);
    svgSmall->SetSize(small);
    svgSmallD->SetSize(small);
    SVGHeader->SetSize(small);
}

void TdmStorage::LoadImageLists() {
    TSvgImageList* const lists[] = {svgSmall, svgMedium, svgLarge, SVGMainList_N, SVGMainList_D};
    for (TSvgImageList* l : lists) l->BeginUpdate();
    // Ends the updates on every way out, also when reading a resource throws, so no list stays
    // locked. The 5 in its loop must equal the length of the array above; the array is declared
    // first and therefore outlives this guard.
    struct TEndUpdates {
        TSvgImageList* const* Lists;
        ~TEndUpdates() {
            for (int i = 0; i < 5; ++i) Lists[i]->EndUpdate();
        }
    } endUpdates{lists};
    SVGMainList_N->Clear();
    SVGMainList_D->Clear();
    const bool color = ColorIcons;
    // Empty means "keep the colours of the image", which is the case for the colour set. Otherwise
    // the single colour follows the visual style, so a new style needs the images loaded again.
    const QString mono = color ? QString() : MonochromeColorForTheme(QString::fromStdString(Theme));
    for (int i = 0; i < kMainImageCount; ++i) {
        QString svg = QString::fromUtf8(ReadResourceText(ThemeImageResource(color, false, i)));
        if (!mono.isEmpty()) SetNewSVGColor(svg, mono);
        // The index also names the entry in the disabled list below. That works because both lists
        // were emptied together and get one image per round; skipping an image in just one of them
        // would break the pairing.
        const int at = SVGMainList_N->Add(svg);
        SVGMainList_N->SetThemeName(at, MainImageThemeName(i), !color);
        SVGMainList_D->Add(QString::fromUtf8(ReadResourceText(ThemeImageResource(color, true, i))));
        SVGMainList_D->SetThemeName(at, MainImageThemeName(i), !color);
    }
}

void TdmStorage::LoadServiceIcons() {
    imlServices.Clear();
    // Picks a fixed size instead of a scaled one: 1.0 gives 16, 1.25 and 1.5 give 24, 1.75 and
    // above give 32.
    const int side = FScreenScale < 1.25 ? 16 : FScreenScale < 1.75 ? 24 : 32;
    imlServices.SetSize(QSize(side, side));
    for (int i = 0; i < kWebDAVServiceCount; ++i) {
        const QString name = QStringLiteral("XICO_SERVICE_%1").arg(i);
        // A service without a picture leaves no gap in the list, so service number and image index
        // can differ: if number 1 is missing, service 2 gets index 1. That is why the index is
        // reported for each picture added.
        if (!ResourceExists(name)) continue;
        const int index = imlServices.Add(SvgIcon(ReadResourceText(name)));
        DatabaseManager().SetServiceImageIndex(i, index);
    }
}

void TdmStorage::UpdateEyeIcon(QLineEdit* edit) const {
    Q_ASSERT(edit);
    // The assertion vanishes in release builds, where a null edit is simply ignored.
    if (!edit) return;
    bool masked = edit->echoMode() != QLineEdit::Normal;
    // This edit type keeps its mask in a character of its own, so its answer replaces the echo
    // mode; a zero character means the text is readable.
    if (auto* pwd = qobject_cast<TPasswordEditXP*>(edit)) masked = pwd->PasswordCharXP() != QChar(0);
    QToolButton* button = edit->findChild<QToolButton*>(QStringLiteral("RightButton"));
    // Falls back to any tool button inside the edit. An edit with none is left unchanged.
    if (!button) button = edit->findChild<QToolButton*>();
    if (button) SetImage(button, svgSmall, masked ? kCrossedEyeImage : kOpenEyeImage);
}

void TdmStorage::UpdateEyeToolButton(QToolButton* button) const {
    UpdateEyeButton(button);
}

void TdmStorage::UpdateEyeButton(QAbstractButton* button) const {
    Q_ASSERT(button);
    if (!button) return;
    // An unset property reads as 0 and shows the open eye. Higher bits do not count: 0x100 is
    // unmasked, 0x101 is masked.
    const bool masked = (button->property("Tag").toLongLong() & 0xFF) != 0;
    SetImage(button, svgSmall, masked ? kCrossedEyeImage : kOpenEyeImage);
}

void TdmStorage::ShowBallon(QWidget* AControl, const QString& ATitle, const QString& AText) {
    // Title and text are set before the hint is shown. AControl must not be null, as its screen
    // and position are read without a test.
    BalloonHint1->SetTitle(ATitle);
    BalloonHint1->SetDescription(AText);
    QScreen* screen = AControl->screen() ? AControl->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    BalloonHint1->ShowHint(BalloonPoint(AControl->mapToGlobal(QPoint(0, 0)), AControl->height(), area));
    PlaySoundResource(QStringLiteral("BALLOON"));
}

void TdmStorage::HideBallon() {
    BalloonHint1->HideHint();
}

void TdmStorage::ShowWeakPwdWarning(QWidget* AControl) {
    const TWarningEntry& w = WarningStorage->Warnings()[wiWeakPassword];
    // Checked means the user ticked the warning away, so a set flag suppresses the balloon.
    if (!w.Checked) ShowBallon(AControl, w.Title, w.Text);
}

void TdmStorage::ShowFileSettingsWarning() {
    // With AutoSave on the reminder to save the database would be pointless.
    if (AutoSave) return;
    MessageDlg(GetLangText("txtSettingsInFile"), QMessageBox::Information, QMessageBox::Ok,
               GetLangText("ids_information"));
}

std::string TdmStorage::CurrentDisplayFileName() const {
    return MainWindow().CurrentDisplayFileName();
}

std::string TdmStorage::CurrentLocalFileName() const {
    return MainWindow().CurrentLocalFileName();
}

std::string TdmStorage::MyPasswordsText() const {
    return strSMyPasswords();
}

int TdmStorage::MonitorCount() const {
    const auto n = QGuiApplication::screens().size();
    // Reports at least 1, so callers can use the count even while no screen is attached.
    return n > 0 ? static_cast<int>(n) : 1;
}

void TdmStorage::ClearRecentDocuments() {
    MainWindow().ClearRecentDocuments();
}

int TdmStorage::WarningCount() const {
    return WarningStorage->Warnings().Count();
}

bool TdmStorage::WarningChecked(int index) const {
    // The index is passed on without a range test, here and in SetWarningChecked; callers keep it
    // from 0 to WarningCount() - 1.
    return WarningStorage->Warnings()[index].Checked;
}

void TdmStorage::SetWarningChecked(int index, bool checked) {
    WarningStorage->Warnings()[index].Checked = checked;
}

}  // namespace nv
