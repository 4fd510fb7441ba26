/*
 * Runs the storage module against a fixture of fakes: Start() builds the module from whatever
 * configuration the test has put in the temporary folder, and the test then compares its texts,
 * image lists, balloons and dialogs with literal values. A configuration file therefore has to
 * exist before Start(), while tests that change a setting by assigning its global do so after it.
 * The active language is global too, and switching it changes the texts of a running module at
 * once. Answers from outside, such as a password estimate, are set on the fakes first, and the
 * calls they recorded are checked afterwards. FormatText, BalloonPoint and the message box tests
 * need no module.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <memory>

#include "QtWait.h"
#include "StorageTestEnv.h"
#include "base/Exceptions.h"
#include "base/FilePaths.h"
#include "database/settings/PolicyContainer.h"
#include "gui/BalloonHint.h"
#include "gui/PasswordEditXP.h"
#include "gui/SvgImages.h"
#include "gui/TaskDialog.h"
#include "gui/WarningStorage.h"

using namespace nv;

namespace {

// QPixmap has no equality operator while QImage compares pixels, so icons are turned into images.
// Both sides of a comparison must be rendered at the same size, or they differ whatever they show.
QImage Image(const QIcon& icon, QSize size) {
    return icon.pixmap(size).toImage();
}

}  // namespace

TEST_F(StorageTest, StartReadsTheConfigurationIntoTheModule) {
    Dir.Put(
        "config/norvane.cfg",
        "[Options]\nLanguage=2\nAutoSave=0\nGlobalFontName=DejaVu Sans Mono\n[Warnings]\nWarning_3=1\nWarning_7=1\n");
    TdmStorage& s = Start();
    EXPECT_EQ(dmStorage, &s);
    EXPECT_EQ(&AppServices(), static_cast<IAppServices*>(&s));
    // The fixture sets only the bare name norvane.cfg; the start has to replace it with the full
    // path below the configuration folder.
    EXPECT_EQ(SettingsFileName, Dir / "config/norvane.cfg");
    ASSERT_NE(SettingsIni(), nullptr);
    EXPECT_FALSE(AutoSave);
    // The warnings' switched-off flags are settings.
    EXPECT_TRUE(s.WarningStorage->Warnings()[3].Checked);
    EXPECT_TRUE(s.WarningStorage->Warnings()[7].Checked);
    EXPECT_FALSE(s.WarningStorage->Warnings()[1].Checked);
    // The default passed to ReadBool is false, so the check on Warning_1 passes only if
    // SaveSettings really wrote the changed flag to the settings.
    s.SetWarningChecked(1, true);
    SaveSettings();
    EXPECT_TRUE(SettingsIni()->ReadBool("Warnings", "Warning_1", false));
    EXPECT_EQ(s.GlobalEntriesFont().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(s.GlobalEntriesFont().pointSize(), 10);
    // German from the settings, in the global texts and in the policy's texts.
    EXPECT_EQ(TLanguageDispatcher::Instance().ActiveLanguage(), langGerman);
    EXPECT_EQ(strsNever, "Nie");
    EXPECT_EQ(PolicyTexts().strsFeatureDisabled, "Diese Funktion ist deaktiviert.");
    EXPECT_EQ(PolicyTexts().strsMasterPasswordMustInclude2, strsMasterPasswordMustInclude2);
    // No restart and no reload happens here: the global texts and the policy's texts must both
    // follow the switch on their own.
    TLanguageDispatcher::Instance().SetActiveLanguage(langFrench);
    EXPECT_EQ(strsNever, "Jamais");
    EXPECT_EQ(PolicyTexts().strsTitle, "Norvane - Stratégie locale");
    // Destroying the module has to clear the globals that point to it or to what it created,
    // because other code reads them without knowing whether a module exists.
    Storage.reset();
    EXPECT_EQ(dmStorage, nullptr);
    EXPECT_EQ(SettingsIni(), nullptr);
    EXPECT_EQ(PolicyPrompt(), nullptr);
}

// When the constructor throws, make_unique returns nothing and the module's destructor never runs.
// The constructor must therefore undo by itself whatever it had already registered, and a later
// start with a working key store must succeed.
TEST_F(StorageTest, FailedStartLeavesNothingBehind) {
    struct TBrokenStore : TMemoryKeyStore {
        void Open() override { throw Exception("key store locked"); }
    } broken;
    SetKeyStore(&broken);
    EXPECT_THROW(Start(), Exception);
    EXPECT_EQ(dmStorage, nullptr);
    EXPECT_EQ(AppServices().MyPasswordsText(), "My Passwords");  // the default again, not a freed module
    EXPECT_EQ(SettingsIni(), nullptr);
    EXPECT_EQ(PolicyPrompt(), nullptr);
    // The fixture's store goes back in before the next start, also because the broken one is a
    // local that ends with this test while TearDown still has a module to destroy.
    SetKeyStore(&Store);
    EXPECT_NO_THROW(Start());
}

TEST_F(StorageTest, LanguageOutsideTheFiveFallsBackToEnglish) {
    Dir.Put("config/norvane.cfg", "[Options]\nLanguage=9\n");
    Start();
    // The setting itself is corrected as well as the dispatcher, so a 9 from the file does not
    // live on in Language.
    EXPECT_EQ(Language, langEnglish);
    EXPECT_EQ(TLanguageDispatcher::Instance().ActiveLanguage(), langEnglish);
    EXPECT_EQ(strsNever, "Never");
}

TEST_F(StorageTest, LangTextsFallBackToEnglishThenToTheIdentifier) {
    TdmStorage& s = Start();
    EXPECT_EQ(s.GetLangText("IDS_CardNumber"), QStringLiteral("Card Number"));
    EXPECT_EQ(s.GetLangText("IDS_NoSuchField"), QStringLiteral("IDS_NoSuchField"));
    // An identifier without a text comes back unchanged in Dutch as in English, so a missing entry
    // stays visible on screen and is never an empty label.
    TLanguageDispatcher::Instance().SetActiveLanguage(langDutch);
    EXPECT_EQ(s.GetLangText("IDS_CardNumber"), QStringLiteral("Kaartnummer"));
    EXPECT_EQ(s.GetLangText("IDS_NoSuchField"), QStringLiteral("IDS_NoSuchField"));
}

TEST_F(StorageTest, SecsToString) {
    TdmStorage& s = Start();
    // Each value is divided by its unit and, up to the years, cut to a whole number: 90 s are 1.5
    // minutes and read "1 minutes". A month is 30 days (2,592,000 s) and a year 365 days
    // (31,536,000 s), so 3.1536e20 s are 10^13 years, or 10,000,000 million. Exactly one second
    // still counts as less than one, and infinity has its own text.
    const struct {
        double secs;
        const char* text;
    } cases[] = {
        {0.5, "< 1 second"},
        {1.0, "< 1 second"},
        {45.6789, "45.7 seconds"},
        {90, "1 minutes"},
        {7200, "2 hour(s)"},
        {86401, "1 day(s)"},
        {2592001 * 2.0, "2 month(s)"},
        {3.1536e7 * 5, "5 year(s)"},
        {3.1536e10 * 7, "7 thousand years"},
        // English counts millions of years with thousands separators...
        {3.1536e20, "10,000,000 million years"},
        // ... and goes scientific above that.
        {3.1536e29, "1*10^22 years"},
        {1e45, "3.17*10^37 years"},
        {std::numeric_limits<double>::infinity(), "Never"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.SecsToString(c.secs).toStdString(), c.text) << c.secs;

    // German names large numbers on the long scale, where 10^12 is one Billion, so the 10^13 years
    // that English counts in millions become 10 Billionen.
    TLanguageDispatcher::Instance().SetActiveLanguage(langGerman);
    EXPECT_EQ(s.SecsToString(3.1536e20).toStdString(), "10 Billionen Jahre");
    EXPECT_EQ(s.SecsToString(3.1536e38).toStdString(), "10 Quintilliarden Jahre");
    EXPECT_EQ(s.SecsToString(1e45).toStdString(), "3.17*10^37 Jahre");
}

TEST_F(StorageTest, BytesAndCertificateTexts) {
    TdmStorage& s = Start();
    // The unit changes exactly at each power of 1024: 1023 is still in bytes and 1024 is 1.00 KB.
    // From KB on there are two decimals, as in 1536 / 1024 = 1.50. The last size, 5 * 2^30, no
    // longer fits 32 bits.
    const struct {
        int64_t bytes;
        const char* text;
    } sizes[] = {{0, "0 Bytes"},       {1023, "1023 Bytes"},    {1024, "1.00 KB"},      {1536, "1.50 KB"},
                 {1048576, "1.00 MB"}, {1073741824, "1.00 GB"}, {5368709120, "5.00 GB"}};
    for (const auto& c : sizes) EXPECT_EQ(s.BytesToString(c.bytes).toStdString(), c.text) << c.bytes;

    // 0x21 combines the flags 0x01 and 0x20, and each adds one line. This function puts line
    // breaks only between the lines, while CertTrustFlagsText also ends the last one with a break.
    EXPECT_EQ(s.MsCertVerifyErrorToStr(0x21).toStdString(),
              "This certificate is not time valid.\nThe certificate is based on an untrusted root.");
    EXPECT_EQ(s.CertTrustFlagsText(0x21).toStdString(),
              "This certificate is not time valid.\nThe certificate is based on an untrusted root.\n");
    // A flag without a text gives an empty string and not the "No error found" message, which is
    // kept for a value of 0.
    EXPECT_EQ(s.MsCertVerifyErrorToStr(0x100).toStdString(), "");
    EXPECT_EQ(s.MsCertVerifyErrorToStr(0).toStdString(), "No error found for this certificate.");
}

TEST_F(StorageTest, StrengthTextFromTheEstimate) {
    TdmStorage& s = Start();
    // The four values are strength, seconds to crack, entropy and dictionary similarity. The
    // entropy is rounded for display, 41.6 to 42, and the 90 seconds go through the same wording
    // as SecsToString.
    Tools.Quality = {42, 90.0, 41.6, 12.5};
    int strength = 0;
    // The password has 9 characters but 10 bytes in UTF-8, because of the ö. The length in the
    // text must count characters, while the estimator receives the UTF-8 bytes.
    EXPECT_EQ(s.EstimatePasswordString(QStringLiteral("Tr0ub4dör"), strength).toStdString(),
              "Length: 9 chars; Entropy: 42 bits; Dictionary similarity: 12.50 %\nCould be cracked in: 1 minutes");
    EXPECT_EQ(strength, 42);
    ASSERT_EQ(Tools.Estimated.size(), 1u);
    EXPECT_EQ(Tools.Estimated[0], "Tr0ub4dör");

    // Strength 10 and entropy 20.4 differ here, which shows that the output parameter carries the
    // strength and not the entropy. With this estimate the dictionary warning takes the place of
    // the cracking time.
    Tools.Quality = {10, 0.001, 20.4, 85};
    EXPECT_EQ(s.EstimatePasswordString(QStringLiteral("password"), strength).toStdString(),
              "Length: 8 chars; Entropy: 20 bits; Dictionary similarity: 85.00 %\n"
              "The password is vulnerable to dictionary attacks.");
    EXPECT_EQ(strength, 10);
}

TEST_F(StorageTest, ColourBoxKeepsOnlyItsFirstItem) {
    TdmStorage& s = Start();
    QComboBox box;
    // Five entries go in, and 21 must come out: one leading row, which now reads "Select...", and
    // twenty colours. The old entries a to d must be gone, and a box that was empty ends up with
    // the same 21 rows.
    for (const char* t : {"custom", "a", "b", "c", "d"}) box.addItem(QLatin1String(t));
    s.PopulateColorBox(&box);
    ASSERT_EQ(box.count(), 21);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Select..."));
    EXPECT_EQ(box.itemText(1), QStringLiteral("Black"));
    // The colour travels as item data, so code that reads the choice does not depend on the
    // translated name.
    EXPECT_EQ(box.itemData(1).value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(box.itemText(20), QStringLiteral("Medium Gray"));
    EXPECT_EQ(box.itemData(20).value<QColor>(), QColor(160, 160, 164));
    EXPECT_EQ(box.itemData(17).value<QColor>(), QColor(192, 220, 192));
    QComboBox empty;
    s.PopulateColorBox(&empty);
    EXPECT_EQ(empty.count(), 21);
}

TEST_F(StorageTest, ImageListSizesFollowTheScale) {
    TdmStorage& s = Start();
    // The base sizes 36, 24 and 18 are multiplied by the scale and the fraction is dropped: 18 *
    // 1.25 = 22.5 gives 22. Normal and disabled lists must agree, or a button would change size
    // when it is disabled.
    const struct {
        double scale;
        int large, medium, small;
    } cases[] = {{1.0, 36, 24, 18}, {1.25, 45, 30, 22}, {1.5, 54, 36, 27}, {2.0, 72, 48, 36}};
    for (const auto& c : cases) {
        // The lists take their size from the scale at the time InitImageLists runs, so the scale
        // has to be set first.
        SetScreenScale(c.scale);
        s.InitImageLists();
        EXPECT_EQ(s.svgLarge->Size(), QSize(c.large, c.large)) << c.scale;
        EXPECT_EQ(s.svgLargeD->Size(), QSize(c.large, c.large)) << c.scale;
        EXPECT_EQ(s.svgMedium->Size(), QSize(c.medium, c.medium)) << c.scale;
        EXPECT_EQ(s.svgMediumD->Size(), QSize(c.medium, c.medium)) << c.scale;
        EXPECT_EQ(s.svgSmall->Size(), QSize(c.small, c.small)) << c.scale;
        EXPECT_EQ(s.svgSmallD->Size(), QSize(c.small, c.small)) << c.scale;
        EXPECT_EQ(s.SVGHeader->Size(), QSize(c.small, c.small)) << c.scale;
    }
}

TEST_F(StorageTest, ImageListsPerIconSetAndStyle) {
    TdmStorage& s = Start();
    s.LoadImageLists();
    ASSERT_EQ(s.SVGMainList_N->Count(), kMainImageCount);
    ASSERT_EQ(s.SVGMainList_D->Count(), kMainImageCount);
    // The sized lists were not filled separately; they show the images of the two main lists and
    // must report the same count.
    EXPECT_EQ(s.svgSmall->Count(), kMainImageCount);
    EXPECT_EQ(s.svgLargeD->Count(), kMainImageCount);
    EXPECT_EQ(s.SVGMainList_N->Svg(53), QString::fromUtf8(ReadResourceText(QStringLiteral("SVG_COLOR_N_53"))));
    // Where the desktop's icon theme has a fitting icon, it stands in for the drawing.
    EXPECT_EQ(MainImageThemeName(0), QStringLiteral("document-new"));
    EXPECT_EQ(MainImageThemeName(53), QString());
    // The count itself is one past the last index and must give an empty name, just like an image
    // without a themed icon.
    EXPECT_EQ(MainImageThemeName(kMainImageCount), QString());
    for (int i = 0; i < kMainImageCount; ++i) {
        EXPECT_TRUE(QSvgRenderer(s.SVGMainList_N->Svg(i).toUtf8()).isValid()) << i;
        EXPECT_TRUE(QSvgRenderer(s.SVGMainList_D->Svg(i).toUtf8()).isValid()) << i;
    }

    // Monochrome images take the colour of a dark style; the disabled ones stay grey.
    ColorIcons = false;
    // Icon set and style are read while the lists load, so each change of these globals needs
    // another LoadImageLists before it can be checked.
    Theme = "dark";
    s.LoadImageLists();
    ASSERT_EQ(s.SVGMainList_N->Count(), kMainImageCount);
    // #303030 is the colour the monochrome drawings come with. It must be gone from the normal
    // images, while the disabled ones must equal their resource to the letter.
    for (int i : {0, 53, 66, 145}) {
        EXPECT_TRUE(s.SVGMainList_N->Svg(i).contains(QStringLiteral("fill:#fafafa;"))) << i;
        EXPECT_FALSE(s.SVGMainList_N->Svg(i).contains(QStringLiteral("fill:#303030;"))) << i;
        EXPECT_EQ(s.SVGMainList_D->Svg(i), QString::fromUtf8(ReadResourceText(ThemeImageResource(false, true, i))));
    }
    Theme = "Default";
    // Going back to a style without a colour of its own must bring back the original #303030, so
    // the images have to be read afresh and not keep the earlier #fafafa.
    s.LoadImageLists();
    EXPECT_TRUE(s.SVGMainList_N->Svg(53).contains(QStringLiteral("fill:#303030;")));
}

TEST_F(StorageTest, HeaderSymbolsAndServiceIcons) {
    TdmStorage& s = Start();
    ASSERT_EQ(s.SVGHeader->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.SVGHeader->Svg(i).contains(QStringLiteral("fill:#ffffff;"))) << i;
        EXPECT_FALSE(s.SVGHeader->Pixmap(i).isNull()) << i;
    }
    SetScreenScale(1.75);
    s.LoadServiceIcons();
    EXPECT_EQ(s.imlServices.Size(), QSize(32, 32));
    ASSERT_EQ(s.imlServices.Count(), kWebDAVServiceCount);
    // The fake manager appends a record on every call, so nine records mean a single pass over the
    // rows, with image i given to row i. The loads further down would add more.
    ASSERT_EQ(Manager.ServiceImages.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Manager.ServiceImages[i], std::make_pair(i, i));
    // Service icons come in fixed sizes and are not scaled smoothly: 16 below a scale of 1.25, 24
    // from there, and 32 at 1.75. The values sit on both sides of each step.
    for (const auto& [scale, side] : {std::pair{1.0, 16}, {1.24, 16}, {1.25, 24}, {1.74, 24}}) {
        SetScreenScale(scale);
        s.LoadServiceIcons();
        EXPECT_EQ(s.imlServices.Size(), QSize(side, side)) << scale;
        // Still nine after several loads: each load must replace the images and not append to
        // them.
        EXPECT_EQ(s.imlServices.Count(), 9);
    }
}

TEST_F(StorageTest, EyeIconsShowWhetherTheTextIsMasked) {
    TdmStorage& s = Start();
    s.InitImageLists();
    s.LoadImageLists();
    const QSize size = s.svgSmall->Size();
    const QImage open = s.svgSmall->Pixmap(53).toImage();
    const QImage crossed = s.svgSmall->Pixmap(54).toImage();
    // If both drawings rendered alike, the comparisons below would hold for either eye and prove
    // nothing.
    ASSERT_NE(open, crossed);

    TPasswordEditXP edit;
    // UpdateEyeIcon gets only the edit field, so the button must be its child and carry this
    // object name. The field, as parent, also deletes it.
    auto* button = new QToolButton(&edit);
    button->setObjectName(QStringLiteral("RightButton"));
    s.UpdateEyeIcon(&edit);
    EXPECT_EQ(Image(button->icon(), size), crossed);
    EXPECT_EQ(button->iconSize(), size);
    // A null password character means the text is readable, which turns the crossed eye into the
    // open one.
    edit.SetPasswordCharXP(QChar(0));
    s.UpdateEyeIcon(&edit);
    EXPECT_EQ(Image(button->icon(), size), open);

    QToolButton tool;
    // Only the low part of the tag decides: 256 has a higher bit set and still gives the open eye
    // like 0, and 257 gives the crossed one like 1.
    const struct {
        int tag;
        bool crossedEye;
    } tags[] = {{1, true}, {0, false}, {256, false}, {257, true}};
    for (const auto& c : tags) {
        tool.setProperty("Tag", c.tag);
        s.UpdateEyeToolButton(&tool);
        EXPECT_EQ(Image(tool.icon(), size), c.crossedEye ? crossed : open) << c.tag;
    }
}

TEST_F(StorageTest, BalloonPointsAtTheControl) {
    const QRect screen(0, 0, 1000, 800);
    // In the upper half of the screen the control's height of 30 is added, so 399 becomes 429;
    // from the middle, 400, y stays as it is. On the second screen, which starts at 800, the
    // middle is 1200, so 900 is still in the upper half and becomes 930.
    const struct {
        QPoint at;
        QPoint expected;
    } cases[] = {{{50, 10}, {50, 40}}, {{50, 399}, {50, 429}}, {{50, 400}, {50, 400}}, {{50, 700}, {50, 700}}};
    for (const auto& c : cases) EXPECT_EQ(BalloonPoint(c.at, 30, screen), c.expected) << c.at.y();
    // The half is of the control's own screen.
    EXPECT_EQ(BalloonPoint({1200, 900}, 30, QRect(1000, 800, 1000, 800)), QPoint(1200, 930));
}

TEST_F(StorageTest, BalloonShowsAfterItsDelayAndSounds) {
    TdmStorage& s = Start();
    QWidget form;
    QLineEdit edit(&form);
    form.show();
    s.ShowBallon(&edit, QStringLiteral("Title"), QStringLiteral("Some text"));
    // The balloon waits for its delay: right after the call it is pending but not visible, and it
    // can only appear once the event loop runs.
    EXPECT_TRUE(s.BalloonHint1->Pending());
    EXPECT_FALSE(s.BalloonHint1->isVisible());
    EXPECT_TRUE(nv::test::WaitUntil([&] { return s.BalloonHint1->isVisible(); }));
    EXPECT_EQ(s.BalloonHint1->Title(), QStringLiteral("Title"));
    EXPECT_EQ(s.BalloonHint1->Description(), QStringLiteral("Some text"));
    ASSERT_EQ(Sounds.size(), 1u);
    EXPECT_EQ(Sounds[0], QStringLiteral("BALLOON"));
    EXPECT_TRUE(ReadResourceText(QStringLiteral("BALLOON")).startsWith("RIFF"));
    s.HideBallon();
    EXPECT_FALSE(s.BalloonHint1->isVisible());

    NoSounds = true;
    s.ShowBallon(&edit, QString(), QStringLiteral("quiet"));
    EXPECT_EQ(Sounds.size(), 1u);
    // This balloon has not appeared yet, so hiding must also cancel one that is still waiting.
    s.HideBallon();
    EXPECT_FALSE(s.BalloonHint1->Pending());
}

TEST_F(StorageTest, WeakPasswordBalloonUnlessSwitchedOff) {
    TdmStorage& s = Start();
    QLineEdit edit;
    s.ShowWeakPwdWarning(&edit);
    EXPECT_TRUE(s.BalloonHint1->Pending());
    EXPECT_EQ(s.BalloonHint1->Title(), s.WarningStorage->Warnings()[wiWeakPassword].Title);
    EXPECT_EQ(s.BalloonHint1->Description(), s.WarningStorage->Warnings()[wiWeakPassword].Text);
    // Without this the first balloon would still be pending and the last check could not tell
    // whether a new one had been started.
    s.HideBallon();
    s.SetWarningChecked(wiWeakPassword, true);
    s.ShowWeakPwdWarning(&edit);
    EXPECT_FALSE(s.BalloonHint1->Pending());
}

TEST_F(StorageTest, FileSettingsNoteOnlyWithoutAutoSave) {
    TdmStorage& s = Start();
    AutoSave = true;
    {
        // This answer closes a dialog that should not appear, so a failure shows up in Fired() and
        // the test does not hang. Its block ends before the next answer is created, otherwise both
        // would wait for the same dialog.
        TModalAnswer none([](QWidget* w) { w->close(); });
        s.ShowFileSettingsWarning();
        EXPECT_FALSE(none.Fired());
    }

    AutoSave = false;
    QString caption, text;
    TModalAnswer answer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        // ShowFileSettingsWarning returns only when the box closes, so the action has to press a
        // button. Caption and text are copied before that and checked after the call.
        box->button(QMessageBox::Ok)->click();
    });
    s.ShowFileSettingsWarning();
    EXPECT_TRUE(answer.Fired());
    EXPECT_EQ(caption, QStringLiteral("Information"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("These settings are stored in the database"))) << text.toStdString();
    EXPECT_EQ(ModalDialogCount(), 0);
}

TEST(FormatText, FillsPlaceholdersInOrder) {
    // A plain %f gives two decimals, not the six of printf, and %% prints one percent sign without
    // using up an argument. A placeholder with no argument left stays in the text as it is.
    const struct {
        const char* format;
        QVariantList args;
        const char* out;
    } cases[] = {
        {"%d Bytes", {1023}, "1023 Bytes"},
        {"%f GB", {1.5}, "1.50 GB"},
        {"%.1f%%", {12.34}, "12.3%"},
        {"Cannot load \"%s\".", {QStringLiteral("a.nvk")}, "Cannot load \"a.nvk\"."},
        {"%d of %d", {3, 4}, "3 of 4"},
        {"%3d|%-3d|", {7, 8}, "  7|8  |"},
        {"%d and %s", {1}, "1 and %s"},  // no argument left
        {"100%", {}, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(QString::fromUtf8(c.format), c.args).toStdString(), c.out) << c.format;
}

TEST_F(StorageTest, TaskDialogLinksOpenOnTheDesktopAndOtherMarkupStaysText) {
    nv::TTaskDialog dialog;
    dialog.Text = QStringLiteral("<b>1 < 2</b>\n<a href=\"https://help.example/offline?a=1&b=2\">What is it?</a>");
    // CreateDialog hands the box over to the caller, so each one is held in a unique_ptr.
    std::unique_ptr<QMessageBox> plain(dialog.CreateDialog(nullptr));
    EXPECT_FALSE(plain->text().contains(QStringLiteral("<a href")));
    dialog.Flags |= nv::TTaskDialog::tfEnableHyperlinks;
    std::unique_ptr<QMessageBox> box(dialog.CreateDialog(nullptr));
    EXPECT_TRUE(box->text().contains(QStringLiteral("&lt;b&gt;1 &lt; 2&lt;/b&gt;"))) << box->text().toStdString();
    // qt_msgbox_label is the name Qt itself gives the text label of a message box. Emitting its
    // signal stands for a click on the link.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(label);
    emit label->linkActivated(QStringLiteral("https://help.example/offline?a=1&b=2"));
    ASSERT_EQ(Shell.Calls.size(), 1u);
    // The desktop must receive the address with a plain &, although the box's markup has to write
    // it as &amp;.
    EXPECT_EQ(Shell.Calls[0].Arguments, QStringList{QStringLiteral("https://help.example/offline?a=1&b=2")});
    EXPECT_TRUE(box->text().contains(QStringLiteral("<a href=\"https://help.example/offline?a=1&amp;b=2\">What is it?</a>")))
        << box->text().toStdString();
}

// The expanded text stays hidden until asked for; its toggle speaks the
// program's language, also after each click.
TEST_F(StorageTest, TaskDialogExpandedTextBehindATranslatedToggle) {
    nv::TLanguageDispatcher::Instance().SetActiveLanguage(nv::langGerman);
    nv::TTaskDialog dialog;
    dialog.Text = QStringLiteral("main");
    dialog.ExpandedText = QStringLiteral("Depth: 1");
    std::unique_ptr<QMessageBox> box(dialog.CreateDialog(nullptr));
    EXPECT_EQ(box->detailedText(), QStringLiteral("Depth: 1"));
    EXPECT_FALSE(box->text().contains(QStringLiteral("Depth")));
    box->show();
    auto* toggle = box->findChild<QPushButton*>(QStringLiteral("btnDetails"));
    ASSERT_TRUE(toggle);
    // Pending events run before each look at the caption, so a label that is set with a delay is
    // checked in its final state.
    QCoreApplication::processEvents();
    EXPECT_EQ(toggle->text(), QStringLiteral("Details anzeigen"));
    toggle->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(toggle->text(), QStringLiteral("Details ausblenden"));
    toggle->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(toggle->text(), QStringLiteral("Details anzeigen"));
    nv::TLanguageDispatcher::Instance().SetActiveLanguage(nv::langEnglish);
    dialog.Reset();
    EXPECT_TRUE(dialog.ExpandedText.isEmpty());
}

// A box with a short text ("Unknown format") is still wide enough for its
// title and reads as a box; the program's title stands alone, once.
TEST_F(StorageTest, MessageBoxesFitTheirTitleAndShortTexts) {
    nv::SetApplicationTitle(QStringLiteral("Norvane 16"));
    EXPECT_EQ(nv::ApplicationTitle(), QStringLiteral("Norvane 16"));
    const QString longTitle = QStringLiteral("Kennwortdatei öffnen - Norvane 16 Datenbankverwaltung");
    for (const QString& title : {nv::ApplicationTitle(), longTitle}) {
        QMessageBox box(QMessageBox::Warning, title, QStringLiteral("Unknown format"), QMessageBox::Ok);
        // Fitting comes before show(), and the width is measured afterwards. The title needs its
        // own text width plus 120 pixels, and the short text alone would never reach the minimum
        // of 40 letters.
        nv::FitMessageBox(box);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(title) + 120) << title.toStdString();
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    }
    nv::TTaskDialog dialog;
    dialog.Caption = longTitle;
    dialog.Text = QStringLiteral("Unknown format");
    // No FitMessageBox call here: a box from CreateDialog must already come out wide enough.
    std::unique_ptr<QMessageBox> box(dialog.CreateDialog(nullptr));
    box->show();
    QCoreApplication::processEvents();
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(longTitle) + 120);
    // The title is global and TearDown does not reset it, so the test has to do so itself.
    nv::SetApplicationTitle(QString());
}
