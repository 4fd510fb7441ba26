/*
 * Keeps one process-wide table of localised key names and turns shortcut words into text and back
 * through it. The table starts in English on first use; TdmMenus refills it when it is created and
 * whenever the language changes, then reinstalls its translator so that Qt's own shortcut texts
 * draw on the same names. Both conversions go through KeyName(), which keeps the two directions in
 * agreement. Text is matched against the names in force at that moment, so a shortcut written in
 * one language may not be read back in another.
 */
#include "gui/MenuModule.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>

#include "gui/Texts.h"

namespace nv {

namespace {

const TFormTexts kMenuModuleTexts("TdmMenus", {
                                        {"strSmkcAlt", "Alt+"},
                                        {"strSmkcCtrl", "Ctrl+"},
                                        {"strSmkcShift", "Shift+"},
                                        {"strSmkcDel", "Del"},
                                        {"strSmkcIns", "Ins"},
                                        {"strSmkcDown", "Down"},
                                        {"strSmkcRight", "Right"},
                                        {"strSmkcUp", "Up"},
                                        {"strSmkcLeft", "Left"},
                                        {"strSmkcHome", "Home"},
                                        {"strSmkcEnd", "End"},
                                        {"strSmkcPgDn", "PgDn"},
                                        {"strSmkcPgUp", "PgUp"},
                                        {"strSmkcSpace", "Space"},
                                        {"strSmkcEnter", "Enter"},
                                        {"strSmkcEsc", "Esc"},
                                        {"strSmkcTab", "Tab"},
                                        {"strSmkcBkSp", "BkSp"},
                                    });

struct TKeyCapDef {
    TMenuKeyCap Cap;
    const char* TextId;
    const char* QtNames;  // the names Qt asks its translators for, ';'-separated
};

// Rows are stored by their Cap value, so their order here is free, but each cap needs exactly one
// row: a missing row would leave a null TextId for the loops to use.
const TKeyCapDef kKeyCaps[kMenuKeyCapCount] = {
    {mkcBkSp, "strSmkcBkSp", "Backspace"},
    {mkcTab, "strSmkcTab", "Tab"},
    {mkcEsc, "strSmkcEsc", "Esc"},
    {mkcEnter, "strSmkcEnter", "Return;Enter"},
    {mkcSpace, "strSmkcSpace", "Space"},
    {mkcPgUp, "strSmkcPgUp", "PgUp"},
    {mkcPgDn, "strSmkcPgDn", "PgDown"},
    {mkcEnd, "strSmkcEnd", "End"},
    {mkcHome, "strSmkcHome", "Home"},
    {mkcLeft, "strSmkcLeft", "Left"},
    {mkcUp, "strSmkcUp", "Up"},
    {mkcRight, "strSmkcRight", "Right"},
    {mkcDown, "strSmkcDown", "Down"},
    {mkcIns, "strSmkcIns", "Ins"},
    {mkcDel, "strSmkcDel", "Del"},
    {mkcShift, "strSmkcShift", "Shift"},
    {mkcCtrl, "strSmkcCtrl", "Ctrl"},
    {mkcAlt, "strSmkcAlt", "Alt"},
};

// The table of key names, English until the menu module fills it.
std::array<QString, kMenuKeyCapCount>& KeyCaps() {
    // Filled on the first call, so names can be read before a TdmMenus exists.
    static std::array<QString, kMenuKeyCapCount> caps = [] {
        std::array<QString, kMenuKeyCapCount> c;
        for (const TKeyCapDef& d : kKeyCaps) c[d.Cap] = QString::fromUtf8(kMenuModuleTexts.English(d.TextId));
        return c;
    }();
    return caps;
}

// Qt names modifiers without the "+" that it adds itself.
QString WithoutPlus(QString s) {
    if (s.endsWith(u'+')) s.chop(1);
    return s;
}

class TQtKeyNameTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        // A null string tells Qt that this translator has no answer, and the search goes on to the
        // next one. "Ctrl" finds the table's "Ctrl+" and returns "Ctrl"; "Return" and "Enter" both
        // return the Enter name.
        if (!context || qstrcmp(context, "QShortcut") != 0 || !sourceText) return {};
        const QLatin1String source(sourceText);
        for (const TKeyCapDef& d : kKeyCaps)
            for (const QString& name : QString::fromLatin1(d.QtNames).split(u';'))
                if (name == source) return WithoutPlus(MenuKeyCaps(d.Cap));
        return {};
    }
    // No translation file is loaded here, so the inherited check would report the translator as
    // empty.
    bool isEmpty() const override { return false; }
};

// The name of the key code alone; empty when the key has none.
QString KeyName(int key) {
    switch (key) {
        case 0x08:
            return MenuKeyCaps(mkcBkSp);
        case 0x09:
            return MenuKeyCaps(mkcTab);
        case 0x0D:
            return MenuKeyCaps(mkcEnter);
        case 0x1B:
            return MenuKeyCaps(mkcEsc);
        case 0x2D:
            return MenuKeyCaps(mkcIns);
        case 0x2E:
            return MenuKeyCaps(mkcDel);
        default:
            break;
    }
    // Relies on the enum running from mkcSpace to mkcDown in key code order: 0x21 gives mkcSpace +
    // 1, which is mkcPgUp, and 0x28 gives mkcSpace + 8, mkcDown.
    if (key >= 0x20 && key <= 0x28) return MenuKeyCaps(static_cast<TMenuKeyCap>(mkcSpace + key - 0x20));
    if (key >= 0x30 && key <= 0x39) return QString(QChar(u'0' + (key - 0x30)));
    if (key >= 0x41 && key <= 0x5A) return QString(QChar(u'A' + (key - 0x41)));
    if (key >= 0x60 && key <= 0x69) return QString(QChar(u'0' + (key - 0x60)));  // keypad digits
    if (key >= 0x70 && key <= 0x87) return QStringLiteral("F%1").arg(key - 0x6F);
    return {};
}

}  // namespace

QString MenuKeyCaps(TMenuKeyCap cap) {
    return KeyCaps()[cap];
}

QString ShortCutToText(TShortCut shortCut) {
    // The low byte is the key and the high bits are the modifiers: 0xC050 is Ctrl and Alt with
    // 0x50, "Ctrl+Alt+P" in English.
    const QString name = KeyName(shortCut & 0xFF);
    if (name.isEmpty()) return {};
    QString s;
    if (shortCut & scShift) s += MenuKeyCaps(mkcShift);
    if (shortCut & scCtrl) s += MenuKeyCaps(mkcCtrl);
    if (shortCut & scAlt) s += MenuKeyCaps(mkcAlt);
    return s + name;
}

TShortCut TextToShortCut(const QString& text) {
    QStringView rest(text);
    TShortCut flags = 0;
    // Passes repeat until no prefix matches, so modifiers may come in any order or twice.
    // "Alt+Ctrl+P" loses "Alt+" in the first pass and "Ctrl+" in the second.
    for (bool found = true; found;) {
        found = false;
        for (auto [cap, flag] : {std::pair{mkcShift, scShift}, std::pair{mkcCtrl, scCtrl}, std::pair{mkcAlt, scAlt}}) {
            const QString prefix = MenuKeyCaps(cap);
            // An empty name would match without shortening the text, and the loop would never end.
            if (!prefix.isEmpty() && rest.startsWith(prefix, Qt::CaseInsensitive)) {
                flags |= flag;
                rest = rest.mid(prefix.size());
                found = true;
            }
        }
    }
    if (rest.isEmpty()) return 0;
    // The lowest matching code wins, so "5" gives 0x35 and not the keypad's 0x65, which has the
    // same name.
    for (int key = 1; key <= 0xFF; ++key) {
        const QString name = KeyName(key);
        if (!name.isEmpty() && rest.compare(name, Qt::CaseInsensitive) == 0) return static_cast<TShortCut>(key | flags);
    }
    return 0;
}

TdmMenus::TdmMenus(QObject* parent) : QObject(parent), FQtKeyNames(std::make_unique<TQtKeyNameTranslator>()) {
    DataModuleCreate();
    connect(&TLanguageDispatcher::Instance(), &TLanguageDispatcher::LanguageChanged, this,
            &TdmMenus::siLangLinked1ChangeLanguage);
}

TdmMenus::~TdmMenus() {
    // Without an application object there is no translator list left to remove it from.
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(FQtKeyNames.get());
}

void TdmMenus::DataModuleCreate() {
    CopyKeyNames();
}

void TdmMenus::siLangLinked1ChangeLanguage() {
    CopyKeyNames();
}

void TdmMenus::CopyKeyNames() {
    auto& caps = KeyCaps();
    // The names are refilled before the translator is reinstalled, because installing it makes Qt
    // announce a language change and texts rebuilt then must find the new names.
    for (const TKeyCapDef& d : kKeyCaps) caps[d.Cap] = kMenuModuleTexts(d.TextId);
    // Searched before the translators of the language just loaded.
    if (QCoreApplication::instance()) {
        // Qt searches the last installed translator first; removing it beforehand moves it to the
        // front instead of listing it twice.
        QCoreApplication::removeTranslator(FQtKeyNames.get());
        QCoreApplication::installTranslator(FQtKeyNames.get());
    }
}

}  // namespace nv
