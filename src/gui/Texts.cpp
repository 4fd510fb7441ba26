/*
 * Looks up form texts by key and switches the program's language. Each text table adds itself to
 * one shared registry while it exists, and lookups build a hash map from those tables on demand. A
 * lookup asks the loaded translation first, then the English map, and finally returns the
 * identifier itself. Switching the language replaces the two translators, announces the change and
 * then delivers the pending language events. A separate formatter fills placeholders in the texts
 * obtained this way.
 */
#include "gui/Texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace nv {

namespace {

struct TRegistry {
    std::vector<const TFormTexts*> Tables;
    // "form.id" -> English; rebuilt after the set of tables changed.
    std::unordered_map<std::string, const char*> English;
    // Set whenever a table comes or goes; the next Find then rebuilds the map once, however many
    // tables changed in between.
    bool Dirty = true;

    const char* Find(const std::string& key) {
        if (Dirty) {
            English.clear();
            // emplace keeps an entry that already exists, so when two tables declare the same key,
            // the one registered first wins.
            for (const TFormTexts* t : Tables)
                for (const TTextDef& d : t->Texts()) English.emplace(std::string(t->Form()) + "." + d.Id, d.English);
            Dirty = false;
        }
        auto it = English.find(key);
        return it == English.end() ? nullptr : it->second;
    }
};

// Built on first use, so that tables constructed during static initialisation find it.
TRegistry& Registry() {
    static TRegistry registry;
    return registry;
}

// Gives "TfrmProgress.btnCancel" for "TfrmProgress" and "btnCancel"; the extra 1 reserved is for
// the dot. Find builds its map keys in the same form, so the two must change together.
std::string Key(std::string_view form, std::string_view id) {
    std::string key;
    key.reserve(form.size() + id.size() + 1);
    key.append(form).append(".").append(id);
    return key;
}

}  // namespace

const char* LanguageCode(int language) {
    static const char* const codes[] = {"en", "de", "fr", "es", "nl"};
    // The check must come before the subtraction that forms the index: 3 reads codes[2], "fr",
    // while 0 or 6 would read outside the array.
    if (language < kFirstLanguage || language > kLastLanguage) return nullptr;
    return codes[language - kFirstLanguage];
}

// The registry keeps the address of this object, and FForm keeps the caller's pointer without
// copying the characters, so the form name must outlive the table.
TFormTexts::TFormTexts(const char* form, std::initializer_list<TTextDef> texts) : FForm(form), FTexts(texts) {
    TRegistry& r = Registry();
    r.Tables.push_back(this);
    r.Dirty = true;
}

// The registry is completed inside the first table's constructor, so for tables with static
// lifetime it is destroyed after them and is still usable here.
TFormTexts::~TFormTexts() {
    TRegistry& r = Registry();
    r.Tables.erase(std::remove(r.Tables.begin(), r.Tables.end(), this), r.Tables.end());
    r.Dirty = true;
}

QString TFormTexts::operator()(std::string_view id) const {
    return Tr(FForm, id);
}

const char* TFormTexts::English(std::string_view id) const {
    for (const TTextDef& d : FTexts)
        if (id == d.Id) return d.English;
    return nullptr;
}

// An empty translation counts as missing, so a text left untranslated shows in English rather than
// as a blank.
QString Tr(std::string_view form, std::string_view id) {
    const std::string key = Key(form, id);
    QString s = TLanguageDispatcher::Instance().Translation(key.c_str());
    if (!s.isEmpty()) return s;
    if (const char* english = Registry().Find(key)) return QString::fromUtf8(english);
    return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

const char* EnglishText(std::string_view form, std::string_view id) {
    return Registry().Find(Key(form, id));
}

// Walks the format once, with next pointing at the first unused argument. For example, "%-5d|"
// with 42 gives "42", three blanks and "|", and "%.1f" with 2.5 gives "2,5" where the locale uses
// a decimal comma.
QString FormatText(const QString& format, const QVariantList& args) {
    QString out;
    out.reserve(format.size() + 16);
    qsizetype next = 0;
    const QChar decimalPoint = QLocale().decimalPoint().front();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        if (format[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // %[-][width][.precision]conversion
        qsizetype j = i + 1;
        const bool left = format[j] == u'-';
        if (left) ++j;
        int width = 0;
        while (j < format.size() && format[j].isDigit()) width = width * 10 + format[j++].digitValue();
        int precision = -1;
        if (j < format.size() && format[j] == u'.') {
            precision = 0;
            ++j;
            while (j < format.size() && format[j].isDigit()) precision = precision * 10 + format[j++].digitValue();
        }
        // Only the percent sign is copied and i stays put, so the following rounds copy the rest
        // of the placeholder as plain text. No argument is used up.
        if (j >= format.size() || !QStringView(u"dusf").contains(format[j]) || next >= args.size()) {
            out += c;
            continue;
        }
        const QVariant& arg = args[next++];
        QString value;
        switch (format[j].unicode()) {
            case u'd':
            case u'u':
                value = QString::number(arg.toLongLong());
                break;
            case u's':
                value = arg.toString();
                break;
            case u'f':
                // QString::number writes a point whatever the locale, hence the replacement
                // afterwards.
                value = QString::number(arg.toDouble(), 'f', precision < 0 ? 2 : precision);
                value.replace(u'.', decimalPoint);
                break;
        }
        // The width is a minimum: longer values are never cut.
        if (value.size() < width) value = left ? value.leftJustified(width) : value.rightJustified(width);
        out += value;
        // Leaves i on the conversion letter, and the loop's own increment steps past it.
        i = j;
    }
    return out;
}

std::vector<const TFormTexts*> AllFormTexts() {
    return Registry().Tables;
}

TLanguageDispatcher::TLanguageDispatcher() = default;
TLanguageDispatcher::~TLanguageDispatcher() = default;

TLanguageDispatcher& TLanguageDispatcher::Instance() {
    static TLanguageDispatcher dispatcher;
    return dispatcher;
}

QString TLanguageDispatcher::Translation(const char* key) const {
    // No translator is held while English is active or when the language's file failed to load;
    // the empty result sends Tr to the English tables.
    if (!FTexts) return {};
    return FTexts->translate(nullptr, key);
}

bool TLanguageDispatcher::SetActiveLanguage(int language) {
    // Validated before anything is touched, so a bad number leaves the current translators in
    // place.
    const char* code = LanguageCode(language);
    if (!code) return false;
    QCoreApplication* app = QCoreApplication::instance();
    // Each translator is uninstalled before it is deleted, because the application holds only a
    // plain pointer to it.
    for (auto* t : {&FTexts, &FQtTexts}) {
        if (*t && app) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    if (language != langEnglish) {
        // The class library's translations first, so that ours win where both have a text.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(QLatin1String(code)),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            FQtTexts = std::move(qt);
            if (app) QCoreApplication::installTranslator(FQtTexts.get());
        }
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/i18n/norvane_%1.qm").arg(QLatin1String(code)))) {
            FTexts = std::move(own);
            if (app) QCoreApplication::installTranslator(FTexts.get());
        }
    }
    // Set even when a translation file could not be loaded, in which case English texts show. It
    // precedes the signal so that receivers asking for the active language get the new one.
    FActiveLanguage = language;
    emit LanguageChanged(language);
    // The application posts LanguageChange to every top-level widget; deliver them
    // now, so that the switch is complete when this returns.
    if (app) QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

}  // namespace nv
