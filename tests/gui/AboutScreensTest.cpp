/*
 * Drives the about box, the rating prompt, the start screen and the intro video, and checks their
 * texts and what they ask the desktop to open. A fake shell stands in for the real one during each
 * test, so a click leaves an entry in Shell.Calls that holds the program and its arguments. An
 * empty program there means the desktop's own handler, a filled one a particular browser. Where a
 * call blocks on a modal window, a TModalAnswer has to be created before it to operate that
 * window.
 */
#include "gui/AboutScreens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCommandLinkButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "StorageTestEnv.h"

using namespace nv;

namespace {

class AboutScreens : public ::testing::Test {
protected:
    void SetUp() override { SetShellExecute(&Shell); }
    // The shell pointer is global while the fake belongs to the fixture, so it is cleared before
    // the fake is destroyed.
    void TearDown() override { SetShellExecute(nullptr); }
    TFakeShell Shell;
};

}  // namespace

TEST_F(AboutScreens, AboutBoxShowsVersionAndOpensItsLinks) {
    // The text is built from given values, so both word sizes can be checked on one machine; the
    // real label further down is compared only by its beginning.
    EXPECT_EQ(TfrmAbout::VersionText(QStringLiteral("16.0.2"), true), QStringLiteral("Program version: 16.0.2 (64-bit)"));
    EXPECT_EQ(TfrmAbout::VersionText(QStringLiteral("16.0.2"), false), QStringLiteral("Program version: 16.0.2 (32-bit)"));
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Norvane 16"));
    EXPECT_TRUE(about.VersionLabel->text().startsWith(QStringLiteral("Program version: ")));
    about.show();
    QTest::mouseClick(about.LabelSupport, Qt::LeftButton);
    QTest::mouseClick(about.Label2, Qt::LeftButton);
    ASSERT_EQ(Shell.Calls.size(), 2u);
    EXPECT_EQ(Shell.Calls[0].Arguments, QStringList{QLatin1String(kSupportURL)});
    EXPECT_TRUE(Shell.Calls[0].Program.isEmpty()) << "the desktop's handler";
    EXPECT_TRUE(Shell.Calls[1].Arguments.value(0).startsWith(QStringLiteral("https://")));
}

TEST_F(AboutScreens, RatingScoreChoosesTheCard) {
    // The scores sit at the ends of both ranges: 8 is the highest that leads to card 3, and 9 the
    // lowest that leads to card 2.
    const std::pair<int, int> cases[] = {{1, 3}, {8, 3}, {9, 2}, {10, 2}};
    for (const auto& [score, card] : cases) {
        TfrmRatingPrompt prompt;
        EXPECT_FALSE(prompt.btnNext->isEnabled()) << "no score yet";
        EXPECT_FALSE(prompt.btnBack->isEnabled());
        EXPECT_EQ(prompt.btnNext->text(), QStringLiteral("&Next >"));
        // Scores is indexed from zero, so score 9 is the button at index 8.
        prompt.Scores[score - 1]->click();
        EXPECT_EQ(prompt.Score(), score);
        ASSERT_TRUE(prompt.btnNext->isEnabled());
        prompt.btnNext->click();
        EXPECT_EQ(prompt.Card(), card) << score;
        EXPECT_EQ(prompt.btnNext->text(), QStringLiteral("&Finish"));
        EXPECT_TRUE(prompt.btnBack->isEnabled());
        prompt.btnBack->click();
        // Back leads to the score card from either branch; from card 3 it does not stop at card 2.
        EXPECT_EQ(prompt.Card(), 1);
    }
}

TEST_F(AboutScreens, RatingResultTellsWhetherAPageWasOpened) {
    struct TCase {
        const char* Button;  // empty: no page
        bool Finish;
        bool Result;
    };
    // Only an opened page decides the result, not the way the prompt is left: cancelling after a
    // page gives true, finishing without one gives false.
    const TCase cases[] = {{"", true, false}, {"btnCapterra", false, true}, {"btnChrome", true, true}};
    for (const TCase& c : cases) {
        Shell.Calls.clear();
        TModalAnswer answer([&c](QWidget* w) {
            auto* prompt = static_cast<TfrmRatingPrompt*>(w);
            // Index 9 is the score 10, which leads to card 2, where the page buttons used by these
            // cases are.
            prompt->Scores[9]->click();
            prompt->btnNext->click();
            if (*c.Button) prompt->findChild<QCommandLinkButton*>(QLatin1String(c.Button))->click();
            (c.Finish ? prompt->btnNext : prompt->btnCancel)->click();
        });
        EXPECT_EQ(ShowRatingPrompt(), c.Result) << c.Button;
        ASSERT_TRUE(answer.Fired());
        EXPECT_EQ(Shell.Calls.size(), *c.Button ? 1u : 0u);
    }
    // Calls is cleared at the start of each round, so what remains is the single entry of the last
    // case, btnChrome.
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_EQ(Shell.Calls[0].Program, QStringLiteral("google-chrome")) << "store pages start their browser";
}

TEST_F(AboutScreens, StoreButtonOfAMissingBrowserWarnsAndStillCounts) {
    // Makes the fake report that the program could not be started, which leads to the warning box
    // answered below.
    Shell.StartWorks = false;
    TfrmRatingPrompt prompt;
    prompt.show();
    QString warning;
    TModalAnswer answer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        warning = box->text();
        box->accept();
    });
    prompt.btnFirefox->click();
    EXPECT_EQ(warning, QStringLiteral("no such program"));
    EXPECT_TRUE(prompt.Result());
    EXPECT_TRUE(prompt.isVisible()) << "the prompt stays open";
}

TEST_F(AboutScreens, StartScreenFollowsTheLockedState) {
    QAction openList(QStringLiteral("&Open")), unlock(QStringLiteral("&Unlock")), exit(QStringLiteral("E&xit"));
    int opened = 0, unlocked = 0;
    QObject::connect(&openList, &QAction::triggered, [&] { ++opened; });
    QObject::connect(&unlock, &QAction::triggered, [&] { ++unlocked; });
    bool locked = true;
    // The lock state and the title suffix are passed as functions and read again by FormShow, so a
    // changed state reaches the screen only after the next FormShow.
    TfrmStartScreen start({[&] { return locked; }, [] { return QStringLiteral(" - Locked"); }, &openList, &unlock, &exit});
    start.FormShow();
    EXPECT_EQ(start.Label1->text(), QStringLiteral("Norvane 16 - Locked"));
    EXPECT_NE(start.Label1->palette().color(QPalette::WindowText), AccentColor());
    start.Button1->click();
    locked = false;
    start.FormShow();
    EXPECT_EQ(start.Label1->text(), QStringLiteral("Norvane 16"));
    EXPECT_EQ(start.Label1->palette().color(QPalette::WindowText), AccentColor());
    start.Button1->click();
    // Button1 was clicked once in each state, so one count for each action proves that it ran the
    // unlock action while locked and the open action afterwards, and never both.
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(start.Button2->text(), QStringLiteral("Exit"));
}

TEST_F(AboutScreens, VideoWithoutPlayerGoesToTheDesktopHandler) {
    TfrmVideo* video = new TfrmVideo(QString());
    EXPECT_EQ(video->windowTitle(), QStringLiteral("Welcome to Norvane!"));
    EXPECT_TRUE(video->acPlay->isEnabled());
    EXPECT_FALSE(video->acPause->isEnabled()) << "nothing plays yet";
    delete video;
    // No media player here, whatever the machine has: the desktop's handler plays it.
    SetVideoPlayerProbe([] { return false; });
    const bool shown = ShowIntroVideo();
    // The probe is global. It is reset ahead of the checks because a failed ASSERT leaves the test
    // at once and would skip a later reset.
    SetVideoPlayerProbe({});
    EXPECT_TRUE(shown);
    ASSERT_EQ(Shell.Calls.size(), 1u);
    EXPECT_TRUE(Shell.Calls[0].Arguments.value(0).endsWith(QStringLiteral("/video/nv14.intro.en.mp4")));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), QStringLiteral("frmVideo"));
}
