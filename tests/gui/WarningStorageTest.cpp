/*
 * Pins down the catalogue of warnings: its size, texts and settings, what copying an entry carries
 * over, and how it follows a change of language. Entries are addressed by index, so their order is
 * part of what is checked. Each test builds its own storage, but the active language is shared by
 * all of them.
 */
#include "gui/WarningStorage.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "gui/Texts.h"

using namespace nv;

TEST(WarningStorage, CatalogueOfTheProgram) {
    TWarningStorage storage;
    const TWarnings& w = storage.Warnings();
    // Stops the test on a wrong count, because the indexes used below go up to 11.
    ASSERT_EQ(w.Count(), 12);
    const struct {
        int index;
        const char* title;
        int delay, help;
        bool box;
        const char* description;
    } cases[] = {
        {0, "No database is loaded.", 3, 0, true, ""},
        {1, "Weak Password.", 0, 200, true, "Weak master password."},
        {2, "FTP Security.", 10, 0, true, "Recommendation to use secure FTP protocol."},
        {4, "Weak Master Password", 0, 200, true, "Weak master password."},
        {6, "The database is too large.", 0, 0, true, "The database is too large."},
        {7, "Data copied to the Clipboard.", 0, 0, false, "Data copied to the Clipboard."},
        {8, "Norvane is running in locked state.", 0, 0, false, "Norvane is running in locked state."},
        {11, "Enterprise Server Offline", 0, 0, false, "Switch to offline mode."},
    };
    for (const auto& c : cases) {
        const TWarningEntry& e = w[c.index];
        EXPECT_EQ(e.Title.toStdString(), c.title) << c.index;
        EXPECT_EQ(e.Delay, c.delay) << c.index;
        EXPECT_EQ(e.HelpContext, c.help) << c.index;
        EXPECT_EQ(e.ShowCheckBox, c.box) << c.index;
        EXPECT_EQ(e.Description.toStdString(), c.description) << c.index;
        // These three have the same value in all the entries listed, so they are no columns of the
        // table.
        EXPECT_EQ(e.ImageIndex, 0);
        EXPECT_FALSE(e.Checked);
        EXPECT_TRUE(e.CheckBoxText.isEmpty());
    }
    EXPECT_EQ(w[9].Text, w[9].Title);
    EXPECT_EQ(w[4].LearnMoreText, QStringLiteral("Click here for tips on creating strong passwords!"));
    // The text is stored as a template, with %f still to be replaced by a size.
    EXPECT_TRUE(w[6].Text.contains(QStringLiteral("%f MB")));
    EXPECT_TRUE(w[4].Text.contains(QStringLiteral("stronger password.\n\nTo change")));
    // Here arg puts the help address in place of %1 to build the expected ending, so the stored
    // text must already hold the finished link.
    EXPECT_TRUE(w[11].Text.endsWith(QStringLiteral("\n\nContinue?\n\n<a href=\"%1\">What is the offline mode?</a>")
                                        .arg(QLatin1String(kOfflineModeHelpUrl))))
        << w[11].Text.toStdString();
}

TEST(WarningStorage, AssignCopiesAllButTheDescription) {
    TWarningStorage storage;
    TWarnings& w = storage.Warnings();
    // Flags and numbers differ from those of entry 7, for example Delay 1 against 0 and
    // HelpContext 9 against 0, so a field left uncopied would show.
    TWarningEntry source;
    source.Title = QStringLiteral("T");
    source.Text = QStringLiteral("X");
    source.ImageIndex = 4;
    source.Checked = true;
    source.HelpContext = 9;
    source.Delay = 1;
    source.ShowCheckBox = true;
    source.CheckBoxText = QStringLiteral("C");
    source.LearnMoreText = QStringLiteral("L");
    source.Description = QStringLiteral("D");
    w.SetItem(7, source);
    const TWarningEntry& e = w[7];
    EXPECT_EQ(e.Title, QStringLiteral("T"));
    EXPECT_EQ(e.Text, QStringLiteral("X"));
    EXPECT_EQ(e.ImageIndex, 4);
    EXPECT_TRUE(e.Checked);
    EXPECT_EQ(e.HelpContext, 9);
    EXPECT_EQ(e.Delay, 1);
    EXPECT_TRUE(e.ShowCheckBox);
    EXPECT_EQ(e.CheckBoxText, QStringLiteral("C"));
    EXPECT_EQ(e.LearnMoreText, QStringLiteral("L"));
    // The target keeps its own description although the source says "D".
    EXPECT_EQ(e.Description, QStringLiteral("Data copied to the Clipboard."));

    EXPECT_EQ(e.GetDisplayName(), QStringLiteral("T"));
    // Without a title the name of the class stands in.
    EXPECT_EQ(TWarningEntry().GetDisplayName(), QStringLiteral("TWarningEntry"));
    // With 12 entries the valid indexes are 0 to 11, so 12 and -1 lie just outside on either side.
    EXPECT_THROW(w.GetItem(12), std::out_of_range);
    EXPECT_THROW(w.GetItem(-1), std::out_of_range);
}

TEST(WarningStorage, TextsFollowTheLanguageFlagsStay) {
    TWarningStorage storage;
    // Set before the switch, to show that new texts are put into the existing entries without
    // resetting what the user ticked.
    storage.Warnings()[3].Checked = true;
    TLanguageDispatcher::Instance().SetActiveLanguage(langGerman);
    EXPECT_EQ(storage.Warnings()[7].Title, QStringLiteral("Daten in die Zwischenablage kopiert."));
    EXPECT_TRUE(storage.Warnings()[11].Text.contains(QStringLiteral(">Was ist der Offline-Modus?</a>")));
    EXPECT_TRUE(storage.Warnings()[3].Checked);
    // Needed beyond this test too, since the others compare English texts.
    TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    EXPECT_EQ(storage.Warnings()[7].Title, QStringLiteral("Data copied to the Clipboard."));
    EXPECT_TRUE(storage.Warnings()[3].Checked);
}
