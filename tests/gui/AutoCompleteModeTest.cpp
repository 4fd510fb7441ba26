/*
 * Checks the small window shown during auto-complete: where it is placed, how it is cancelled and
 * which texts it uses. The position is first tested as a pure calculation and then on a real
 * window, while a fake pointer capture shows that cancelling ends the capture without reporting a
 * click.
 */
#include "gui/AutoCompleteMode.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/SettingsKeys.h"
#include "platform_desktop/fake/FakePointerCapture.h"

using namespace nv;

TEST(AutoCompleteMode, CornerFollowsTheSetting) {
    const QRect area(100, 50, 800, 600);  // right edge 899, bottom 649
    const QSize size(342, 102);
    const QPoint here(7, 7);
    // The window keeps 4 pixels from the edges. For position 1 the left side is 899 - 4 - 342 + 1
    // = 554 and the top 649 - 4 - 102 + 1 = 544. Values outside 0 to 3 leave it where it is.
    const std::pair<int, QPoint> cases[] = {
        {0, {104, 544}}, {1, {554, 544}}, {2, {554, 54}}, {3, {104, 54}}, {4, here}, {-1, here}};
    for (const auto& [position, expected] : cases)
        EXPECT_EQ(TfrmAutoCompleteMode::PlacementFor(position, area, size, here), expected) << position;
}

TEST(AutoCompleteMode, ShownAtTheTopRightOfTheWorkArea) {
    // The setting is a global, so it is put back at the end for other tests.
    const int saved = AutoCompletePos;
    AutoCompletePos = 2;
    auto* form = new TfrmAutoCompleteMode(QStringLiteral("Norvane"));
    form->show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form->frameGeometry().right(), area.right() - 4);
    EXPECT_EQ(form->frameGeometry().top(), area.top() + 4);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Norvane - auto-complete mode"));
    delete form;
    AutoCompletePos = saved;
}

TEST(AutoCompleteMode, EscapeAndCancelReleaseTheCapture) {
    for (bool escape : {true, false}) {
        TFakePointerCapture capture;
        int clicks = 0, lost = 0;
        ASSERT_TRUE(capture.Capture([&](TScreenPoint) { ++clicks; }, [&] { ++lost; }));
        TfrmAutoCompleteMode form(QStringLiteral("Norvane"));
        form.SetPointerCapture(&capture);
        form.show();
        if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            form.btnCancel->click();
        EXPECT_FALSE(capture.Capturing());
        // Cancelling must reach the capture's owner through the lost callback, exactly once.
        EXPECT_EQ(lost, 1);
        EXPECT_EQ(clicks, 0) << "nothing is typed";
        EXPECT_TRUE(form.isVisible()) << "the caller frees the window";
    }
}

TEST(AutoCompleteMode, SuggestModeTexts) {
    TfrmAutoCompleteMode form(QStringLiteral("Norvane"));
    const QString plainButton = form.btnCancel->text();
    form.SetSuggestMode(false);
    EXPECT_EQ(form.btnCancel->text(), plainButton);
    form.SetSuggestMode(true);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Norvane - suggest password mode"));
    EXPECT_EQ(form.btnCancel->text(), QStringLiteral("Cancel \"suggest password\" mode"));
    EXPECT_TRUE(form.Label1->text().startsWith(QStringLiteral("Click on the browser's address bar")));
}
