/*
 * Switches the visual style by name and compares the reported name, the application's style sheet
 * and the Qt style beneath it. Named styles come from a library file, and the tests point its path
 * at a missing or unreadable file to see what a failed switch leaves behind.
 */
#include "gui/VisualStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "TempFolder.h"

using namespace nv;

namespace {

class VisualStyle : public ::testing::Test {
protected:
    // Path and style apply to the whole program, so a path left redirected would keep the next
    // test from finding its styles.
    void TearDown() override {
        SetStyleLibraryPath({});
        ApplyVisualStyle(QStringLiteral("Default"));
    }
};

TEST_F(VisualStyle, NamedStyleFromTheLibraryAndBackToTheSystemLook) {
    // Read before the first switch, to compare with the look after the return to the default.
    const QString systemStyle = QApplication::style()->name();
    ApplyVisualStyle(QStringLiteral("Dark"));
    EXPECT_FALSE(SystemStyleActive());
    EXPECT_EQ(ActiveVisualStyle(), QStringLiteral("Dark"));
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("Dark")));

    // Any letter case selects the desktop's look, with the library gone too.
    SetStyleLibraryPath(QStringLiteral("/nonexistent/nvResUI.rcc"));
    ApplyVisualStyle(QStringLiteral("dEfAuLt"));
    EXPECT_TRUE(SystemStyleActive());
    EXPECT_TRUE(ActiveVisualStyle().isEmpty());
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    EXPECT_EQ(QApplication::style()->name(), systemStyle);
}

TEST_F(VisualStyle, NameWithBlanksIsLookedUpWithout) {
    ApplyVisualStyle(QStringLiteral("Metro polis"));
    EXPECT_EQ(ActiveVisualStyle(), QStringLiteral("Metro polis"));
    // The blank is dropped only for the lookup; the name reported above keeps it.
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("Metropolis")));
}

TEST_F(VisualStyle, MissingLibraryOrStyleLeavesTheCurrentStyle) {
    // Sky has to survive three failures: an unknown name, a file that is no library, and a path
    // that does not exist.
    ApplyVisualStyle(QStringLiteral("Sky"));
    const QString sheet = qApp->styleSheet();
    ApplyVisualStyle(QStringLiteral("No Such Style"));
    EXPECT_EQ(ActiveVisualStyle(), QStringLiteral("Sky"));
    EXPECT_EQ(qApp->styleSheet(), sheet);

    TempFolder folder;
    SetStyleLibraryPath(QString::fromStdString(folder.Put("nvResUI.rcc", "not a resource file")));
    ApplyVisualStyle(QStringLiteral("Dark"));
    EXPECT_EQ(ActiveVisualStyle(), QStringLiteral("Sky"));
    SetStyleLibraryPath(QStringLiteral("/nonexistent/nvResUI.rcc"));
    ApplyVisualStyle(QStringLiteral("Dark"));
    EXPECT_EQ(ActiveVisualStyle(), QStringLiteral("Sky"));
    EXPECT_EQ(qApp->styleSheet(), sheet);
}

TEST_F(VisualStyle, EveryStyleOfTheOptionsIsInTheLibrary) {
    for (const char* name : {"Glossy", "London", "Longyearbyen", "Metropolis", "Sky", "Dark", "Light"}) {
        ApplyVisualStyle(QString::fromLatin1(name));
        EXPECT_EQ(ActiveVisualStyle(), QString::fromLatin1(name));
        // Checking the sheet as well catches a name that was accepted without its style being
        // loaded.
        EXPECT_TRUE(qApp->styleSheet().contains(QString::fromLatin1(name))) << name;
    }
}

}  // namespace
