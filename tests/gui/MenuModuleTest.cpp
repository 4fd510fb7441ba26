/*
 * Checks the conversion of shortcuts to text and back, with key names that depend on the active
 * language. A shortcut is one number: the key code in the low byte, with the Shift, Ctrl and Alt
 * flags above it. The tests switch the process-wide language dispatcher and expect both the
 * module's own functions and QKeySequence to follow it.
 */
#include "gui/MenuModule.h"

#include <gtest/gtest.h>

#include <QKeySequence>

#include "gui/Texts.h"

using namespace nv;

namespace {

class MenuModule : public ::testing::Test {
protected:
    // The language outlives the test, so English is restored for tests that expect English names.
    void TearDown() override { TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish); }
    TdmMenus FMenus;
};

}  // namespace

TEST_F(MenuModule, ShortcutTextsInEnglish) {
    // Modifiers are written in the fixed order Shift, Ctrl, Alt. A modifier without a key, or a
    // key without a name, gives an empty text instead of half a shortcut.
    const struct {
        TShortCut sc;
        const char* text;
    } cases[] = {
        {scCtrl | 0x2E, "Ctrl+Del"},
        {scShift | scCtrl | scAlt | 0x41, "Shift+Ctrl+Alt+A"},
        {scCtrl | scAlt | 0x50, "Ctrl+Alt+P"},  // 49232, the restore hotkey
        {0x08, "BkSp"},
        {0x0D, "Enter"},
        {scShift | 0x22, "Shift+PgDn"},
        {0x28, "Down"},
        {0x70, "F1"},
        {0x87, "F24"},
        {0x35, "5"},
        {0x65, "5"},  // keypad
        {0, ""},
        {scCtrl, ""},
        {scCtrl | 0xBA, ""},  // no name for that key
    };
    for (const auto& c : cases) EXPECT_EQ(ShortCutToText(c.sc).toStdString(), c.text) << c.sc;
}

// Every named key with every modifier survives the way to text and back, in each language.
TEST_F(MenuModule, TextAndBackInEveryLanguage) {
    for (int language = kFirstLanguage; language <= kLastLanguage; ++language) {
        TLanguageDispatcher::Instance().SetActiveLanguage(language);
        // The unary plus turns the constants into int, so that all five values in the list below
        // have one type.
        for (int key = 1; key <= 0xFF; ++key)
            for (int mods : {0, +scShift, +scCtrl, +scAlt, scShift | scCtrl | scAlt}) {
                const TShortCut sc = static_cast<TShortCut>(key | mods);
                const QString text = ShortCutToText(sc);
                if (text.isEmpty()) continue;
                TShortCut back = TextToShortCut(text);
                // Keypad and main digits share a text, and parsing picks the main one. Keypad 5
                // (0x65) is shown as "5" and comes back as 0x35; adding 0x30 gives 0x65 again.
                if ((key >= 0x60 && key <= 0x69)) back = static_cast<TShortCut>(back + 0x30);  // shown as digits
                EXPECT_EQ(back, sc) << language << " " << text.toStdString();
                // Reading must not depend on letter case.
                EXPECT_EQ(TextToShortCut(text.toLower()), TextToShortCut(text)) << text.toStdString();
            }
    }
}

TEST_F(MenuModule, NamesFollowTheLanguage) {
    const struct {
        int language;
        const char *ctrlDel, *space, *bksp;
    } cases[] = {
        {langGerman, "Strg+Entf", "Umsch+Leertaste", "Rück"}, {langDutch, "Ctrl+Del", "Shift+Spatie", "BkSp"},
        {langFrench, "Ctrl+Del", "Shift+Space", "BkSp"},  // French and Spanish keep the English names
        {langSpanish, "Ctrl+Del", "Shift+Space", "BkSp"},     {langEnglish, "Ctrl+Del", "Shift+Space", "BkSp"},
    };
    for (const auto& c : cases) {
        TLanguageDispatcher::Instance().SetActiveLanguage(c.language);
        EXPECT_EQ(ShortCutToText(scCtrl | 0x2E).toStdString(), c.ctrlDel) << c.language;
        EXPECT_EQ(ShortCutToText(scShift | 0x20).toStdString(), c.space) << c.language;
        EXPECT_EQ(MenuKeyCaps(mkcBkSp).toStdString(), c.bksp) << c.language;
        EXPECT_EQ(TextToShortCut(QString::fromUtf8(c.ctrlDel)), scCtrl | 0x2E) << c.language;
        // The shortcuts Qt shows in menus use the same names.
        const QKeySequence seq(Qt::CTRL | Qt::Key_Delete);
        EXPECT_EQ(seq.toString(QKeySequence::NativeText).toStdString(), c.ctrlDel) << c.language;
        EXPECT_EQ(QKeySequence::fromString(QString::fromUtf8(c.ctrlDel), QKeySequence::NativeText), seq) << c.language;
    }
    // The checks from here on run in English because that is the last row of the table; reordering
    // the rows would change what they test.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Strg+Entf")), 0);  // German names mean nothing in English
    // A modifier with no key after it, or with an unknown name, gives 0, the value for no
    // shortcut.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Ctrl+")), 0);
    EXPECT_EQ(TextToShortCut(QStringLiteral("Ctrl+Nothing")), 0);
}
