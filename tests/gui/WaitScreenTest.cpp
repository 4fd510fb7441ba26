#include "gui/WaitScreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QTimer>
#include <chrono>
#include <thread>

#include "QtWait.h"
#include "base/Exceptions.h"
#include "gui/Texts.h"

using namespace nv;

namespace {

template <class T>
T* Control(const char* name) {
    TfrmWaitScreen* w = WaitScreen();
    return w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
}

class WaitScreenTest : public ::testing::Test {
protected:
    void TearDown() override {
        HideWaitScreen();
        TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    }
};

}  // namespace

TEST_F(WaitScreenTest, OneWindowWithDefaultTextsUntilHidden) {
    HideWaitScreen();  // without a window there is no flag
    EXPECT_FALSE(WaitCancelled());
    EXPECT_EQ(WaitScreen(), nullptr);

    ShowWaitScreen();
    TfrmWaitScreen* first = WaitScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Norvane"));
    EXPECT_FALSE(first->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Control<QLabel>("Label1")->text(),
              QStringLiteral("Application is sending data to server. Please wait..."));
    EXPECT_FALSE(Control<QWidget>("pnlBottom")->isVisible());
    ShowWaitScreen();
    EXPECT_EQ(WaitScreen(), first);

    // Esc and closing leave it; only HideWaitScreen frees it.
    QTest::keyClick(first, Qt::Key_Escape);
    first->close();
    EXPECT_TRUE(first->isVisible());

    ShowWaitMessage(QStringLiteral("Loading the database"), true);
    EXPECT_EQ(WaitScreen(), first);
    EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("Loading the database"));
    EXPECT_TRUE(Control<QWidget>("pnlBottom")->isVisible());
    // The caller's text survives a change of language; the button follows it.
    TLanguageDispatcher::Instance().SetActiveLanguage(langGerman);
    EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("Loading the database"));
    EXPECT_NE(Control<QPushButton>("btnCancel")->text(), QStringLiteral("Cancel"));

    HideWaitScreen();
    EXPECT_EQ(WaitScreen(), nullptr);
    // A new window starts with the default text and no Cancel panel.
    TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish);
    ShowWaitScreen();
    EXPECT_EQ(Control<QLabel>("Label1")->text(),
              QStringLiteral("Application is sending data to server. Please wait..."));
    EXPECT_FALSE(Control<QWidget>("pnlBottom")->isVisible());
}

TEST_F(WaitScreenTest, CancelStaysSetUntilTheNextShowOrHide) {
    ShowWaitMessage(QStringLiteral("Working"), true);
    auto* cancel = Control<QPushButton>("btnCancel");
    cancel->click();
    EXPECT_TRUE(WaitCancelled());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_NE(WaitScreen(), nullptr);  // the caller hides it

    ShowWaitMessage(QStringLiteral("Still working"), true);  // keeps the flag
    EXPECT_TRUE(WaitCancelled());
    ShowWaitScreen();  // clears it, and Cancel works again
    EXPECT_FALSE(WaitCancelled());
    EXPECT_TRUE(cancel->isEnabled());

    cancel->click();
    HideWaitScreen();
    EXPECT_FALSE(WaitCancelled());
}

// A long key derivation runs off the GUI thread: events go on, the wait screen
// offers Cancel over the modal prompt, and Cancel ends the work.
TEST_F(WaitScreenTest, KeyDerivationRunsBehindTheWaitScreenAndCancels) {
    bool cancelClickable = false;
    // Once the wait screen shows (after its delay), its Cancel is clicked.
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!WaitScreen() || !WaitScreen()->isVisible()) return;
        look.stop();
        QPushButton* cancel = Control<QPushButton>("btnCancel");
        ASSERT_NE(cancel, nullptr);
        cancelClickable = cancel->isVisible() && cancel->isEnabled() && WaitScreen()->isModal();
        EXPECT_EQ(Control<QLabel>("Label1")->text(), QStringLiteral("Checking the password. Please wait..."));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    look.start();
    const bool done = RunKeyDerivation([](const std::atomic<bool>& cancel) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nv::test::kWaitMs);
        while (!cancel && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (cancel) throw EAbort();
    });
    EXPECT_FALSE(done);
    EXPECT_TRUE(cancelClickable);
    EXPECT_EQ(WaitScreen(), nullptr);

    // A quick derivation shows nothing; the work's errors reach the caller.
    int result = 0;
    EXPECT_TRUE(RunKeyDerivation([&](const std::atomic<bool>&) { result = 42; }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(WaitScreen(), nullptr);
    EXPECT_THROW(RunKeyDerivation([](const std::atomic<bool>&) { throw EInvalidFileFormat(); }), EInvalidFileFormat);
}
