/*
 * Checks the progress window that ShowProgress creates or reuses and HideProgress removes, and the
 * cancel flag a running job asks for through ProgressCancelled. Window, flag, language and main
 * form are shared by the whole process, so the fixture hides the window and sets English again
 * after each test. Controls are looked up by object name and compared with the texts the caller
 * gave or the translated defaults.
 */
#include "gui/ProgressWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui/MainWindowServices.h"
#include "gui/Texts.h"

using namespace nv;

namespace {

template <class T>
T* ProgressControl(const char* name) {
    // Called without nv:: here because the fixture of the same name is declared further down.
    // Inside the tests that name means the fixture class, so they have to write
    // nv::ProgressWindow().
    TfrmProgress* w = ProgressWindow();
    return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Window frames are only known once shown, so a centred window may sit a frame's width off.
bool ProgressNear(QPoint a, QPoint b) {
    // The distance is the sum of both axes: 5 across and 3 down pass, 5 and 4 do not.
    return (a - b).manhattanLength() <= 8;
}

QString LabelText(const char* name) {
    // Needs a shown window, since the lookup gives null without one.
    return ProgressControl<QLabel>(name)->text();
}

class ProgressWindow : public ::testing::Test {
protected:
    void TearDown() override {
        HideProgress();
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    }
};

}  // namespace

TEST_F(ProgressWindow, ShowsTextsAndReusesTheWindow) {
    ShowProgress(QStringLiteral("Connecting"));
    TfrmProgress* first = nv::ProgressWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Norvane"));
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Connecting"));
    EXPECT_EQ(LabelText("Label2"), QStringLiteral("Please wait..."));
    EXPECT_EQ(ProgressControl<QProgressBar>("ProgressBar1")->maximum(), 0);  // marquee
    const QPixmap icon = ProgressControl<QLabel>("Image1")->pixmap();
    // Measured in device-independent pixels, so a scaled screen gives the same 32 by 32.
    EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_GE(first->width(), 474);
    EXPECT_GE(first->height(), 191);

    // A first text with an empty second one keeps the earlier second text.
    ShowProgress(QStringLiteral("B"), QStringLiteral("C"));
    ShowProgress(QStringLiteral("A"), QString());
    EXPECT_EQ(nv::ProgressWindow(), first);
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("A"));
    EXPECT_EQ(LabelText("Label2"), QStringLiteral("C"));

    // A long path wraps at its separators instead of widening the window.
    const QString path = QStringLiteral("/home/user/Documents/Shared/Family/Passwords/Archive/2024/household.pswd");
    ShowProgress(QStringLiteral("Saving"), path);
    // The window puts zero-width spaces into the path as places to break; without them the text
    // must be the caller's again.
    EXPECT_EQ(LabelText("Label2").remove(QChar(0x200B)), path);
    EXPECT_EQ(first->width(), 474);

    HideProgress();
    EXPECT_EQ(nv::ProgressWindow(), nullptr);
}

TEST_F(ProgressWindow, CancelSetsTheFlagOnceUntilTheNextShowOrHide) {
    ShowProgress(QStringLiteral("Working"));
    // This pointer stays valid across the second ShowProgress because the window is reused, not
    // rebuilt.
    auto* cancel = ProgressControl<QPushButton>("btnCancel");
    EXPECT_FALSE(ProgressCancelled());
    cancel->click();
    EXPECT_TRUE(ProgressCancelled());
    EXPECT_FALSE(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);  // disabled: nothing happens
    EXPECT_TRUE(ProgressCancelled());
    EXPECT_TRUE(nv::ProgressWindow()->isVisible());

    // A new show clears the flag and enables the button, so one job's cancel does not stop the
    // next.
    ShowProgress(QStringLiteral("Again"));
    EXPECT_FALSE(ProgressCancelled());
    EXPECT_TRUE(cancel->isEnabled());

    // Esc presses Cancel; the window stays until HideProgress.
    QTest::keyClick(nv::ProgressWindow(), Qt::Key_Escape);
    EXPECT_TRUE(ProgressCancelled());
    EXPECT_TRUE(nv::ProgressWindow()->isVisible());
    HideProgress();
    EXPECT_FALSE(ProgressCancelled());
}

TEST_F(ProgressWindow, HideWithoutWindowLeavesNoFlag) {
    HideProgress();
    EXPECT_FALSE(ProgressCancelled());
    EXPECT_EQ(nv::ProgressWindow(), nullptr);
}

TEST_F(ProgressWindow, FollowsTheLanguageButKeepsTheCallersText) {
    ShowProgress(QStringLiteral("Working"));
    // The window is open during the switch, so its button and default second text must change in
    // place.
    TLanguageDispatcher::Instance().SetActiveLanguage(langGerman);
    EXPECT_EQ(ProgressControl<QPushButton>("btnCancel")->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(LabelText("Label2"), QStringLiteral("Bitte warten..."));
    // From here the second text is the caller's, and a language change must leave it alone.
    ShowProgress(QStringLiteral("Working"), QStringLiteral("passwords.pswd"));
    TLanguageDispatcher::Instance().SetActiveLanguage(langFrench);
    EXPECT_EQ(LabelText("Label2"), QStringLiteral("passwords.pswd"));
    EXPECT_EQ(LabelText("Label1"), QStringLiteral("Working"));
}

TEST_F(ProgressWindow, CentredOnTheVisibleMainFormElseOnTheScreen) {
    QWidget main;
    main.setGeometry(50, 60, 1000, 700);
    main.show();
    SetMainForm(&main);
    ShowProgress(QStringLiteral("Working"));
    EXPECT_TRUE(ProgressNear(nv::ProgressWindow()->frameGeometry().center(), main.frameGeometry().center()));
    // Removes the window, so the next show has to place a new one.
    HideProgress();

    main.hide();
    ShowProgress(QStringLiteral("Working"));
    EXPECT_TRUE(ProgressNear(nv::ProgressWindow()->frameGeometry().center(),
                     nv::ProgressWindow()->screen()->availableGeometry().center()));
    HideProgress();
    // main is a local widget, so the shared pointer to it is cleared before it is destroyed.
    SetMainForm(nullptr);
}
