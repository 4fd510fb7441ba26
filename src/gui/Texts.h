// Translated texts by identifier.
//
// Every form or module keeps its English texts in one table, declared once in
// its .cpp file:
//
//     const TFormTexts kTextsTexts("TfrmProgress", {
//         {"btnCancel", "Cancel"},
//         {"IDS_0", "Please wait..."},
//     });
//     ...
//     btnCancel->setText(kTextsTexts("btnCancel"));
//
// German, French, Spanish and Dutch come from id-based Qt translations
// (share/translations/norvane_<code>.ts, built into the program), where each
// text is keyed "<form>.<identifier>" ("TfrmProgress.btnCancel"): identifiers
// are per form and the same one means different texts in different forms.
// A text missing in the active language falls back to English.
//
// Identifiers: a control's caption goes by the control's name ("btnCancel"),
// other properties by name and property ("btnCancel.Hint"), the form's caption
// by "Caption", and texts the form's design names by those names ("IDS_3",
// "txtLocked"). After adding or changing English texts, run
// "nv_tssync share/translations" and translate what it marks unfinished.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

class QTranslator;

namespace nv {

// Language numbers as the settings store them.
enum TLanguage : int { langEnglish = 1, langGerman = 2, langFrench = 3, langSpanish = 4, langDutch = 5 };
constexpr int kFirstLanguage = langEnglish;
constexpr int kLastLanguage = langDutch;

// "en", "de", "fr", "es", "nl"; nullptr for a number outside 1..5.
const char* LanguageCode(int language);

struct TTextDef {
    const char* Id;
    const char* English;
};

// The English texts of one form. Declared as a namespace-scope constant, it
// registers itself so that lookups by form name and the translation checks find it.
class TFormTexts {
public:
    TFormTexts(const char* form, std::initializer_list<TTextDef> texts);
    ~TFormTexts();
    TFormTexts(const TFormTexts&) = delete;
    TFormTexts& operator=(const TFormTexts&) = delete;

    // The text in the active language (see Tr).
    QString operator()(std::string_view id) const;
    const char* Form() const { return FForm; }
    const std::vector<TTextDef>& Texts() const { return FTexts; }
    // English text of the identifier; nullptr when this table lacks it.
    const char* English(std::string_view id) const;

private:
    const char* FForm;
    std::vector<TTextDef> FTexts;
};

// The text of a form's identifier in the active language; English when that
// language lacks it; the identifier itself when no table of the form declares it.
QString Tr(std::string_view form, std::string_view id);

// The English text a table of the form declares for the identifier; nullptr when none does.
const char* EnglishText(std::string_view form, std::string_view id);

// Fills a translated text's printf-style placeholders in order: %d and %u
// with integers, %s with texts, %f with a fixed-point number (two decimals
// unless ".N" says otherwise) in the locale's decimal separator, %% with "%".
// A placeholder without an argument stays as written.
QString FormatText(const QString& format, const QVariantList& args);

// Every text table linked into the program, in no particular order.
std::vector<const TFormTexts*> AllFormTexts();

// Switches the language of the whole program (the storage module's language
// dispatcher). Widgets receive QEvent::LanguageChange and retranslate (TForm
// does so through RetranslateUi); modules without widgets connect to LanguageChanged.
class TLanguageDispatcher : public QObject {
    Q_OBJECT
public:
    static TLanguageDispatcher& Instance();

    int ActiveLanguage() const { return FActiveLanguage; }
    // Loads the language's translations and retranslates every open form before
    // it returns. False, changing nothing, for a number outside 1..5.
    bool SetActiveLanguage(int language);
    // The translation of a full key ("TfrmX.IDS_0") in the active language; empty when none.
    QString Translation(const char* key) const;

signals:
    // Emitted after the translations changed and before the widgets retranslate,
    // so that tables that widgets read (such as the shortcut key names) are current.
    void LanguageChanged(int language);

private:
    TLanguageDispatcher();
    ~TLanguageDispatcher() override;

    int FActiveLanguage = langEnglish;
    std::unique_ptr<QTranslator> FTexts;    // our own texts
    std::unique_ptr<QTranslator> FQtTexts;  // the class library's own texts (context menus, standard buttons)
};

}  // namespace nv
