#include "gui/Texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>

#include "gui/Form.h"
#include "gui/MenuModule.h"

using namespace nv;

namespace {

struct TTsMessage {
    QString Source;
    QString Translation;
    bool Finished = false;
};

QMap<QString, TTsMessage> ReadTs(const QString& path) {
    QMap<QString, TTsMessage> messages;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    QString id;
    TTsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            m = TTsMessage();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            m.Source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            m.Finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            m.Translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            EXPECT_FALSE(messages.contains(id)) << "twice in " << path.toStdString() << ": " << id.toStdString();
            messages.insert(id, m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// printf conversions and Qt's %1..%99, as a sorted list: a translation must keep them all.
QStringList Placeholders(const QString& s) {
    static const QRegularExpression re(QStringLiteral("%(?:[-+ #0]*\\d*(?:\\.\\d+)?[sdfuxXc%]|\\d{1,2})"));
    QStringList found;
    for (auto it = re.globalMatch(s); it.hasNext();) found << it.next().captured();
    found.removeAll(QStringLiteral("%%"));
    found.sort();
    return found;
}

// The text tables of the program, keyed "form.id" (duplicates reported).
std::map<std::string, const char*> RegisteredTexts() {
    std::map<std::string, const char*> all;
    for (const TFormTexts* t : AllFormTexts())
        for (const TTextDef& d : t->Texts()) {
            const std::string key = std::string(t->Form()) + "." + d.Id;
            EXPECT_TRUE(all.emplace(key, d.English).second) << "declared twice: " << key;
        }
    return all;
}

class TLanguageGuard {
public:
    ~TLanguageGuard() { TLanguageDispatcher::Instance().SetActiveLanguage(langEnglish); }
};

}  // namespace

// Every identifier of every form has a finished translation in each language,
// with the English text as its source and the same placeholders; no .ts file
// keeps identifiers that no form declares; and the built-in translations are those of the .ts files.
TEST(Translations, CompleteInEveryLanguage) {
    TLanguageGuard guard;
    const auto registered = RegisteredTexts();
    ASSERT_FALSE(registered.empty());
    for (int language = langGerman; language <= kLastLanguage; ++language) {
        const QString code = QLatin1String(LanguageCode(language));
        SCOPED_TRACE(code.toStdString());
        const auto ts = ReadTs(QDir(QStringLiteral(NV_TRANSLATIONS_DIR)).filePath("norvane_" + code + ".ts"));
        ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(language));
        for (const auto& [key, english] : registered) {
            const QString id = QString::fromStdString(key);
            auto it = ts.find(id);
            if (it == ts.end()) {
                ADD_FAILURE() << "missing: " << key << " \"" << english << "\" (run nv_tssync)";
                continue;
            }
            EXPECT_EQ(it->Source.toStdString(), english) << key << ": English text changed (run nv_tssync)";
            EXPECT_TRUE(it->Finished && !it->Translation.isEmpty()) << "not translated: " << key;
            EXPECT_EQ(Placeholders(it->Translation), Placeholders(QString::fromUtf8(english))) << key;
            const auto dot = key.find('.');
            EXPECT_EQ(Tr(key.substr(0, dot), key.substr(dot + 1)).toStdString(), it->Translation.toStdString()) << key;
        }
        for (auto it = ts.begin(); it != ts.end(); ++it)
            EXPECT_TRUE(registered.count(it.key().toStdString())) << "no form declares " << it.key().toStdString();
    }
}

TEST(Translations, LookupByFormWithEnglishFallback) {
    TLanguageGuard guard;
    // The same identifier means different texts in different forms.
    const TFormTexts a("TfrmTestA", {{"IDS_0", "First"}, {"IDS_1", "Only English"}});
    const TFormTexts b("TfrmTestB", {{"IDS_0", "Second"}});
    EXPECT_EQ(Tr("TfrmTestA", "IDS_0"), QStringLiteral("First"));
    EXPECT_EQ(Tr("TfrmTestB", "IDS_0"), QStringLiteral("Second"));
    EXPECT_EQ(b("IDS_0"), QStringLiteral("Second"));
    EXPECT_EQ(Tr("TfrmTestA", "IDS_9"), QStringLiteral("IDS_9"));  // declared nowhere: the identifier

    ASSERT_TRUE(TLanguageDispatcher::Instance().SetActiveLanguage(langGerman));
    EXPECT_EQ(Tr("TfrmTestA", "IDS_1"), QStringLiteral("Only English"));  // no German text: English
    EXPECT_EQ(Tr("TfrmProgress", "btnCancel"), QStringLiteral("Abbrechen"));
}

TEST(Translations, InvalidLanguageChangesNothing) {
    TLanguageGuard guard;
    auto& d = TLanguageDispatcher::Instance();
    ASSERT_TRUE(d.SetActiveLanguage(langDutch));
    for (int bad : {0, 6, -1}) {
        EXPECT_FALSE(d.SetActiveLanguage(bad));
        EXPECT_EQ(d.ActiveLanguage(), langDutch);
    }
    EXPECT_EQ(Tr("TfrmProgress", "btnCancel"), QStringLiteral("Annuleren"));
}

namespace {

// A form that shows one text and one shortcut name, and counts its retranslations.
class TfrmLanguageProbe : public TForm {
public:
    TfrmLanguageProbe() {
        lblText = new QLabel(this);
        RetranslateUi();
    }
    QLabel* lblText;
    QString Shortcut;
    int Retranslations = 0;

protected:
    void RetranslateUi() override {
        ++Retranslations;
        lblText->setText(Tr("TfrmProgress", "btnCancel"));
        Shortcut = ShortCutToText(scCtrl | 0x2E);
    }
};

}  // namespace

// A language switch at run time reaches open and hidden forms before it returns,
// after the shared tables (shortcut names) have followed.
TEST(Translations, SwitchRetranslatesOpenForms) {
    TLanguageGuard guard;
    TdmMenus menus;
    TfrmLanguageProbe shown, hidden;
    shown.show();
    auto& d = TLanguageDispatcher::Instance();
    const struct {
        int language;
        const char *cancel, *shortcut;
    } cases[] = {{langGerman, "Abbrechen", "Strg+Entf"},
                 {langFrench, "Annuler", "Ctrl+Del"},
                 {langSpanish, "Cancelar", "Ctrl+Del"},
                 {langDutch, "Annuleren", "Ctrl+Del"},
                 {langEnglish, "Cancel", "Ctrl+Del"}};
    for (const auto& c : cases) {
        const int before = shown.Retranslations;
        ASSERT_TRUE(d.SetActiveLanguage(c.language));
        EXPECT_GT(shown.Retranslations, before) << c.language;
        for (TfrmLanguageProbe* f : {&shown, &hidden}) {
            EXPECT_EQ(f->lblText->text(), QString::fromUtf8(c.cancel)) << c.language;
            EXPECT_EQ(f->Shortcut, QString::fromUtf8(c.shortcut)) << c.language;
        }
    }
}
