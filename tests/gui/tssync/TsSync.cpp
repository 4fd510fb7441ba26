// Brings share/translations/norvane_<code>.ts in line with the program's text
// tables: new identifiers are added with their English source and an unfinished
// translation, identifiers whose English text changed keep their translation but
// become unfinished again, and identifiers no table declares any more are dropped.
// Translators then fill the unfinished entries (Qt Linguist or any editor).
// With --check it changes nothing and fails while any text is missing,
// unfinished, out of date or lacks a placeholder of its English text, or while
// the translations built into the program differ from the files.
//
//     nv_tssync share/translations
//     nv_tssync --check share/translations
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "gui/Texts.h"

using namespace nv;

namespace {

// Keeps one translation file per language in step with the text tables, or checks that it is.
// ReadTs turns a file into a map from "form.identifier" to this record, and TablesByForm supplies
// the declared texts in the order they are written. SyncLanguage merges the two and replaces the
// file; CheckLanguage only compares them, and also compares the file with the built-in
// translations. The tables decide which messages exist and what their English is, while the file
// contributes translations and their finished state.
struct TMessage {
    QString Source;
    QString Translation;
    bool Finished = false;
};

QMap<QString, TMessage> ReadTs(const QString& path) {
    QMap<QString, TMessage> messages;
    QFile f(path);
    // A file that cannot be opened gives an empty map: a sync then treats each text as new, and a
    // check reports each as missing.
    if (!f.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&f);
    QString id;
    TMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                // Starts afresh, so a message without a source or translation does not inherit the
                // previous one's.
                m = TMessage();
            } else if (xml.name() == QLatin1String("source")) {
                m.Source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // Only a translation without a type attribute counts as finished. The attribute is
                // read first because readElementText moves the reader on to the closing tag.
                m.Finished = type.isEmpty();
                m.Translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !id.isEmpty()) {
            // Stored at the closing tag, when all parts are read. Messages without an id are
            // skipped, and for a repeated id the last one wins.
            messages.insert(id, m);
            id.clear();
        }
    }
    // An error also ends the loop above; the messages read before it are still returned.
    if (xml.hasError()) fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Tables grouped by form, in a stable order.
std::map<std::string, std::vector<const TFormTexts*>> TablesByForm() {
    // The map sorts forms by name, and tables within a form are sorted by their first identifier,
    // so the order of AllFormTexts does not decide the order in the file.
    std::map<std::string, std::vector<const TFormTexts*>> forms;
    for (const TFormTexts* t : AllFormTexts()) forms[t->Form()].push_back(t);
    for (auto& [form, tables] : forms)
        std::sort(tables.begin(), tables.end(), [](const TFormTexts* a, const TFormTexts* b) {
            // An empty table has no first identifier and sorts as an empty string, ahead of the
            // others.
            const char* ia = a->Texts().empty() ? "" : a->Texts().front().Id;
            const char* ib = b->Texts().empty() ? "" : b->Texts().front().Id;
            return std::string(ia) < ib;
        });
    return forms;
}

bool SyncLanguage(const QString& folder, int language) {
    const QString code = QLatin1String(LanguageCode(language));
    const QString path = QDir(folder).filePath(QStringLiteral("norvane_%1.ts").arg(code));
    QMap<QString, TMessage> old = ReadTs(path);
    int added = 0, changed = 0, unfinished = 0;

    // QSaveFile writes to a temporary file and replaces the real one only on commit, so an early
    // return leaves the existing translations untouched.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return false;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), code + u'_' + code.toUpper());
    for (const auto& [form, tables] : TablesByForm()) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), QString::fromStdString(form));
        for (const TFormTexts* table : tables)
            for (const TTextDef& d : table->Texts()) {
                const QString id = QString::fromStdString(form) + u'.' + QLatin1String(d.Id);
                const QString english = QString::fromUtf8(d.English);
                // take removes the message from the map, so what is left after the loop is what no
                // table declares. For an unknown id it returns a default TMessage, whose Source is
                // null.
                TMessage m = old.take(id);
                bool finished = m.Finished && !m.Translation.isEmpty();
                if (m.Source.isNull())
                    ++added;
                else if (m.Source != english) {
                    // If "Save" became "Save file", the old translation is still written below,
                    // but marked unfinished so that a translator looks at it again.
                    ++changed;
                    finished = false;
                }
                // Counts new, changed and still untranslated texts alike.
                if (!finished) ++unfinished;
                xml.writeStartElement(QStringLiteral("message"));
                xml.writeAttribute(QStringLiteral("id"), id);
                xml.writeTextElement(QStringLiteral("source"), english);
                xml.writeStartElement(QStringLiteral("translation"));
                if (!finished) xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
                xml.writeCharacters(m.Translation);
                xml.writeEndElement();
                xml.writeEndElement();
            }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Until this succeeds the old file remains in place.
    if (!out.commit()) {
        fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return false;
    }
    printf("%s: %d added, %d with a changed English text, %lld dropped, %d to translate\n", qPrintable(path), added,
           changed, static_cast<long long>(old.size()), unfinished);
    return true;
}

// printf conversions and Qt's %1..%99, sorted: a translation keeps them all.
QStringList Placeholders(const QString& s) {
    // "%%" is matched as a unit and removed afterwards; otherwise the end of "%%d" would be taken
    // for a conversion. "%1 of %2, 5%%" yields "%1" and "%2".
    static const QRegularExpression re(QStringLiteral("%(?:[-+ #0]*\\d*(?:\\.\\d+)?[sdfuxXc%]|\\d{1,2})"));
    QStringList found;
    for (auto it = re.globalMatch(s); it.hasNext();) found << it.next().captured();
    found.removeAll(QStringLiteral("%%"));
    // Sorting lets a translation change the order, so "%2 %1" matches "%1 %2". Repeats are kept,
    // so "%1 %1" does not match a single "%1".
    found.sort();
    return found;
}

// Returns the number of problems printed; one text can add several.
int CheckLanguage(const QString& folder, int language) {
    const QString code = QLatin1String(LanguageCode(language));
    const QString path = QDir(folder).filePath(QStringLiteral("norvane_%1.ts").arg(code));
    QMap<QString, TMessage> ts = ReadTs(path);
    // Tr below answers in the active language, so this must come before the loop.
    TLanguageDispatcher::Instance().SetActiveLanguage(language);
    int problems = 0;
    auto problem = [&](const QString& id, const char* what, const QString& detail = {}) {
        ++problems;
        printf("%s: %s %s%s%s\n", qPrintable(path), what, qPrintable(id), detail.isEmpty() ? "" : ": ",
               qPrintable(detail));
    };
    std::set<QString> declared;
    for (const auto& [form, tables] : TablesByForm())
        for (const TFormTexts* table : tables)
            for (const TTextDef& d : table->Texts()) {
                const QString id = QString::fromStdString(form) + u'.' + QLatin1String(d.Id);
                const QString english = QString::fromUtf8(d.English);
                // insert reports false for an id already in the set, which happens when two tables
                // of a form share an identifier.
                if (!declared.insert(id).second) problem(id, "declared twice:");
                if (english.isEmpty()) problem(id, "no English text:");
                auto it = ts.constFind(id);
                if (it == ts.constEnd()) {
                    problem(id, "missing:", english);
                    continue;
                }
                // No continue here: the old translation is still checked against the placeholders
                // of the new English text.
                if (it->Source != english) problem(id, "English text changed:", english);
                if (!it->Finished || it->Translation.isEmpty()) {
                    problem(id, "not translated:", english);
                    // Stops here, so that an empty or unfinished translation is not also reported
                    // for its placeholders or the built-in text.
                    continue;
                }
                if (Placeholders(it->Translation) != Placeholders(english))
                    problem(id, "placeholders differ:", it->Translation);
                // Only finished translations get this far. A difference means that the program was
                // built with other texts than the file now holds.
                if (Tr(form, d.Id) != it->Translation) problem(id, "built-in translation differs (rebuild):");
            }
    // The reverse direction: ids in the file that the loop above did not meet in any table.
    for (auto it = ts.constBegin(); it != ts.constEnd(); ++it)
        if (!declared.count(it.key())) problem(it.key(), "declared by no form:");
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool check = args.size() == 3 && args[1] == QLatin1String("--check");
    if (args.size() != 2 && !check) {
        fprintf(stderr, "usage: %s [--check] <translations folder>\n", argv[0]);
        return 2;
    }
    const QString folder = args.last();
    if (check) {
        int problems = 0;
        // Starts at langGerman, as the English texts come from the tables themselves.
        for (int language = langGerman; language <= kLastLanguage; ++language)
            problems += CheckLanguage(folder, language);
        if (problems)
            printf("%d problems; run nv_tssync %s and translate what it marks\n", problems, qPrintable(folder));
        // The count is reduced to 0 or 1 because an exit status commonly keeps only eight bits,
        // and 256 problems would then look like success.
        return problems ? 1 : 0;
    }
    bool ok = true;
    // SyncLanguage stands before && ok, so a failure in one language does not keep the remaining
    // ones from being written.
    for (int language = langGerman; language <= kLastLanguage; ++language) ok = SyncLanguage(folder, language) && ok;
    return ok ? 0 : 1;
}
