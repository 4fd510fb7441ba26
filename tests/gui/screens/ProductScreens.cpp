// The virtual keyboard, the TAN editor, the partial password builder, the
// suggest-password mode and the about, start, rating and video screens.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "Screens.h"
#include "database/model/Info2Item.h"
#include "database/model/TANItems.h"
#include "gui/AboutScreens.h"
#include "gui/AutoCompleteMode.h"
#include "gui/PartialPassword.h"
#include "gui/PasswordEditXP.h"
#include "gui/Texts.h"
#include "gui/TanEditor.h"
#include "virtualkeyboard/VirtualKeyboard.h"
#include "platform_desktop/fake/FakeKeyboardLayout.h"

namespace nv::screens {

namespace {

// A German keyboard: the letters and digits of its main rows.
std::unique_ptr<IKeyboardLayout> GermanLayout() {
    // A fake layout that is filled by hand. The table below belongs to layout 0, the same number
    // under which German is listed as installed.
    auto layout = std::make_unique<TFakeKeyboardLayout>();
    layout->Installed = {{0, "de", "", "German"}};
    auto& keys = layout->Keys[0];
    const char32_t* rows[] = {U"^1234567890\u00DF\u00B4", U"qwertzuiop\u00FC+", U"asdfghjkl\u00F6\u00E4#",
                              U"<yxcvbnm,.-"};
    // Each string has to be as long as its partner in rows, since the loop ends with the unshifted
    // string and uses the same index for both. The first pair, for example, has 13 characters
    // each.
    const char32_t* shifted[] = {U"\u00B0!\"\u00A7$%&/()=?`", U"QWERTZUIOP\u00DC*", U"ASDFGHJKL\u00D6\u00C4'",
                                 U">YXCVBNM;:_"};
    // The key code of the first key in each row. The codes within a row mostly run on from there,
    // and the loop handles the exceptions.
    const uint32_t first[] = {49, 24, 38, 94};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; rows[r][i]; ++i) {
            uint32_t code = first[r] + uint32_t(i);
            // In the top row only the first key has code 49. The digits start at 10, so "1" with i
            // = 1 gets 9 + 1 = 10 and the last key with i = 12 gets 21.
            if (r == 0 && i > 0) code = 9 + uint32_t(i);
            // Counting on from 38 would give 49, which the first key of the top row already has.
            // The key "#" would overwrite it, so it gets 51.
            if (r == 2 && i == 11) code = 51;
            // The first key stands apart with code 94. The letters follow from 52, so "y" with i =
            // 1 gets 51 + 1 = 52 and "-" with i = 10 gets 61.
            if (r == 3 && i > 0) code = 51 + uint32_t(i);
            keys[code] = {rows[r][i], shifted[r][i]};
        }
    }
    // The space bar belongs to none of the rows and gives the same character with and without
    // Shift.
    keys[65] = {U' ', U' '};
    return layout;
}

// The common form of the registrations below. They have no closing function of their own, so an
// opener that changes global state leaves it changed.
TScreen Screen(const char* name, std::function<QWidget*()> open) {
    return TScreen{name, std::move(open), {}, true};
}

QWidget* OpenKeyboard() {
    // The platform is set before the keyboard is constructed. GermanLayout is passed as a
    // function, so each call of it builds a fresh layout.
    SetVirtualKeyboardPlatform({GermanLayout, [] { return 0; }, [] { return false; }, {}, {}});
    auto* kbd = new TfrmVirtualKbd;
    kbd->show();
    return kbd;
}

const TScreenRegistration kKeyboard(Screen("TfrmVirtualKbd", OpenKeyboard));

// The stand-alone keyboard program's window (its own border, on the task bar).
const TScreenRegistration kStandAloneKeyboard(Screen("TfrmVirtualKbd-standalone", [] {
    // Set again here because each screen can be opened alone, without the other keyboard screen
    // having run before.
    SetVirtualKeyboardPlatform({GermanLayout, [] { return 0; }, [] { return false; }, {}, {}});
    auto* kbd = new TfrmVirtualKbd(nullptr, TKeyboardRole::StandAlone);
    kbd->show();
    return static_cast<QWidget*>(kbd);
}));

const TScreenRegistration kSuggestMode(Screen("TfrmAutoCompleteMode-suggest", [] {
                                            auto* w = new TfrmAutoCompleteMode(QStringLiteral("Norvane"));
                                            // With this attribute on, Qt would delete the form as
                                            // soon as it is closed, and the returned pointer would
                                            // be left dangling.
                                            w->setAttribute(Qt::WA_DeleteOnClose, false);
                                            w->SetSuggestMode(true);
                                            w->show();
                                            return static_cast<QWidget*>(w);
                                        }));

TTANItems& SampleTans() {
    static TTANItems tans;
    // The collection is static and the check lets it be filled only while it is empty. Both editor
    // screens therefore share one TAN, however often they are opened.
    if (tans.Count() == 0) {
        TTANItem& t = tans.Add();
        t.SetValue("482913");
        t.Amount = 1249900;
        t.Comment = "Rent for March";
        t.CCode = "77A1";
    }
    return tans;
}

const TScreenRegistration kTanEdit(Screen("TfrmTANEditor", [] {
                                        auto* form = new TfrmTANEditor;
                                        // The editor gets the TAN itself together with its
                                        // collection, not a copy made here. PresetUsedNow follows
                                        // once the form knows which TAN it is editing.
                                        form->SetEditMode(SampleTans()[0], &SampleTans());
                                        form->PresetUsedNow();
                                        form->show();
                                        return static_cast<QWidget*>(form);
                                    }));

const TScreenRegistration kTanAdd(Screen("TfrmTANEditor-add", [] {
                                       auto* form = new TfrmTANEditor;
                                       form->SetAddMode(SampleTans());
                                       form->show();
                                       return static_cast<QWidget*>(form);
                                   }));

// The entry is static, so it still exists after the form has been opened with it. Setting the same
// password at each call does no harm.
TInfo2Item& ProductSampleEntry() {
    static TInfo2Item item;
    item.SetPass("Tr0ub4dor&3");
    return item;
}

const TScreenRegistration kPartial(Screen("TfrmPartialPassword", [] {
                                        auto* form = new TfrmPartialPassword;
                                        form->BuildColumns(ProductSampleEntry());
                                        // The columns have to be built from the password before
                                        // their boxes can be asked for. All three positions lie
                                        // within its 11 characters, and click() acts like the
                                        // user's own click, so the form reacts to each choice.
                                        for (int p : {2, 5, 9}) form->ColumnCheck(p)->click();
                                        form->show();
                                        return static_cast<QWidget*>(form);
                                    }));

const TScreenRegistration kAbout(Screen("TfrmAbout", [] {
                                      auto* form = new TfrmAbout;
                                      form->show();
                                      return static_cast<QWidget*>(form);
                                  }));

// A main-window command with its caption in the current language.
QAction* NamedAction(const char* id) {
    // The start screen gets plain pointers, so the actions are owned here and last until the
    // program ends. Growing the vector moves only the unique pointers, not the actions. Each
    // opening of the start screen adds three more.
    static std::vector<std::unique_ptr<QAction>> actions;
    // The caption is looked up at each call, so it follows the language in use when the screen is
    // opened.
    actions.push_back(std::make_unique<QAction>(Tr("TfrmPassMain", id)));
    return actions.back().get();
}

const TScreenRegistration kStart(Screen("TfrmStartScreen", [] {
                                      auto* form = new TfrmStartScreen({[] { return false; }, {},
                                                                        NamedAction("acOpenList"),
                                                                        NamedAction("acUnlock"), NamedAction("acExit")});
                                      form->resize(771, 419);
                                      form->show();
                                      return static_cast<QWidget*>(form);
                                  }));

// A score of 0 leaves the prompt at its first step. Any other score must be between 1 and the
// number of score buttons.
QWidget* OpenRating(int score) {
    auto* form = new TfrmRatingPrompt;
    if (score) {
        // Scores counts from 0, so a score of 10 clicks Scores[9] and one of 6 clicks Scores[5].
        // The choice has to be made before the step to the next page, which is taken by calling
        // the button's handler.
        form->Scores[score - 1]->click();
        form->btnNextClick();
    }
    form->show();
    return form;
}

const TScreenRegistration kRating(Screen("TfrmRatingPrompt", [] { return OpenRating(0); }));
// The high score of 10 and the middling 6 lead to the two different follow-up screens that the
// names refer to.
const TScreenRegistration kRatingReview(Screen("TfrmRatingPrompt-review", [] { return OpenRating(10); }));
const TScreenRegistration kRatingSupport(Screen("TfrmRatingPrompt-support", [] { return OpenRating(6); }));

const TScreenRegistration kVideo(Screen("TfrmVideo", [] {
                                      auto* form = new TfrmVideo(QString());
                                      // Closing the form must not free it, since the caller still
                                      // holds the returned pointer.
                                      form->setAttribute(Qt::WA_DeleteOnClose, false);
                                      // Brings the state of the actions up to date before the form
                                      // is first seen.
                                      form->UpdateActions();
                                      form->show();
                                      return static_cast<QWidget*>(form);
                                  }));

}  // namespace

}  // namespace nv::screens
