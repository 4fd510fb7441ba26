/*
 * Turns stored entry data into what the interface shows: type names and images, dates, grouped
 * numbers and the folder choice box, with some parsing, password and variant helpers. Dates start
 * from a Qt locale format, which is first cleaned and then translated into FormatDateTime's
 * tokens, so date pickers and plain texts agree. The formats of the program languages are kept in
 * a static table and chosen by the active language at each call. Images of entries, folders and
 * databases pass through one rule that checks the index against the database's custom icons and
 * falls back to a default image.
 */
#include "gui/EntryTexts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/Utilities.h"
#include "base/Exceptions.h"
#include "base/Random.h"
#include "base/SecureMemory.h"
#include "base/StrUtils.h"
#include "base/Utf8.h"
#include "database/model/Info2Item.h"
#include "database/model/PassFile.h"
#include "gui/MainWindowServices.h"
#include "gui/Storage.h"
#include "gui/SvgImages.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// A locale's format as shown here: four-digit years, no time zone, plain blanks.
QString ShownQtFormat(const QString& qt) {
    // Works on runs of the same character. A run of y of whatever length becomes yyyy and a run of
    // t is dropped, so "dd.MM.yy" becomes "dd.MM.yyyy" and "HH:mm:ss (t)" becomes "HH:mm:ss ()"
    // before the clean-up at the end.
    QString out;
    for (qsizetype i = 0; i < qt.size();) {
        const QChar c = qt[i];
        // Quoted text is copied with its quotes before the letters are looked at, so a y or t
        // inside it is not taken for a token. A quote that is never closed runs to the end.
        if (c == u'\'') {
            const qsizetype end = qt.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? qt.size() : end + 1;
            out += qt.mid(i, stop - i);
            i = stop;
            continue;
        }
        qsizetype n = 1;
        while (i + n < qt.size() && qt[i + n] == c) ++n;
        if (c == u'y')
            out += QStringLiteral("yyyy");
        else if (c != u't')
            out += QString(n, c == QChar(0x202F) || c == QChar(0x00A0) ? QChar(u' ') : c);
        i += n;
    }
    // Removes the brackets a dropped time zone leaves behind; simplified() then takes the blank
    // before them and joins double blanks.
    out.remove(QStringLiteral("()"));
    return out.simplified();
}

// A format in Qt's tokens in the tokens of FormatDateTime.
std::string FromQtDateFormat(const QString& qt) {
    // The two notations use the same letters differently: Qt's M is the month and m the minute,
    // while FormatDateTime takes m for the month and n for the minute. "dd.MM.yyyy" becomes
    // "dd.mm.yyyy" and "HH:mm:ss" becomes "hh:nn:ss".
    std::string out;
    for (qsizetype i = 0; i < qt.size();) {
        const QChar c = qt[i];
        qsizetype n = 1;
        while (i + n < qt.size() && qt[i + n] == c) ++n;
        if (c == u'\'') {
            const qsizetype end = qt.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? qt.size() : end + 1;
            out += '"' + qt.mid(i + 1, stop - i - 2).toStdString() + '"';
            i = stop;
            continue;
        }
        switch (c.unicode()) {
            case u'd':
                // Longer runs are weekday names and are dropped. "dddd, d.M.yyyy" leaves ",
                // d.m.yyyy", and the trimming after the loop makes it "d.m.yyyy".
                if (n <= 2) out += std::string(static_cast<size_t>(n), 'd');
                break;
            case u'M':
                // Month names (MMM, MMMM) also end up as the two-digit number.
                out += n == 1 ? "m" : "mm";
                break;
            case u'y':
                out += n <= 2 ? "yy" : "yyyy";
                break;
            case u'h':
            case u'H':
                out += n == 1 ? "h" : "hh";
                break;
            case u'm':
                out += n == 1 ? "n" : "nn";
                break;
            case u's':
                out += n == 1 ? "s" : "ss";
                break;
            case u'z':
                out += n == 1 ? "z" : "zzz";
                break;
            case u'A':
            case u'P':
                out += "AM/PM";
                // Qt writes the marker as two different letters, AP, so the run has length 1 and
                // the P must be skipped here. Otherwise it would be read as a second marker.
                if (n == 1 && i + 1 < qt.size() && (qt[i + 1] == u'P' || qt[i + 1] == u'p')) ++n;
                break;
            case u'a':
            case u'p':
                out += "am/pm";
                if (n == 1 && i + 1 < qt.size() && (qt[i + 1] == u'P' || qt[i + 1] == u'p')) ++n;
                break;
            case u't':
                break;  // no time zone in these texts
            default:
                out += QString(n, c).toStdString();
        }
        i += n;
    }
    // Leftovers of dropped parts ("dddd, ").
    while (!out.empty() && (out.front() == ',' || out.front() == ' ')) out.erase(out.begin());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// GetImportanceText looks the texts up by these keys, so a key must be changed in both places.
const TFormTexts kImportanceTexts("TdmStorage", {
    {"strsExpired", "Expired"},
    {"strsHigh", "High"},
    {"strsMedium", "Medium"},
    {"strsLow", "Low"},
});

struct TTypeImages {
    int TypeImage;    // GetEntryTypeImageIndex
    int BuiltinIcon;  // SetDefaultEntryImage
};

// By type code; a credit card's type image is not its new entries' icon + 3.
constexpr TTypeImages kTypeImages[] = {
    {3, 0},      // password
    {52, 54},    // credit card
    {54, 51},    // software licence
    {55, 52},    // identity
    {56, 53},    // information
    {63, 60},    // EC card
    {64, 61},    // encrypted file
    {64, 61},    // document
    {103, 100},  // remote desktop
    {103, 100},  // PuTTY
    {103, 100},  // TeamViewer
};
constexpr int kFolderBuiltinIcon = 3;

// The type code is the row number in kTypeImages, so the rows must keep the order of the codes. A
// code outside the table gives nullptr, and the callers then use their own default.
const TTypeImages* TypeImages(int type) {
    if (type < 0 || type >= static_cast<int>(std::size(kTypeImages))) return nullptr;
    return &kTypeImages[type];
}

// The image rule shared by entries, folders and the database root.
int ImageIndexOf(int index, bool custom, const TIconItems* icons, int fallback) {
    // Without an icon list the count is 0, which leaves the indexes below kFirstCustomIconImage.
    // An index of -1 means that no image is set.
    const int count = icons ? icons->Count() : 0;
    if (index == -1 || index >= count + kFirstCustomIconImage) return fallback;
    if (!custom) return BuiltinIconImage(index);
    // The range test has to come before the list access, because the check above lets indexes
    // through that are larger than the list. A hidden custom icon shows the default image instead.
    if (index >= 0 && index < count && (*icons)[index].Hidden) return fallback;
    return CustomIconImage(index);
}

// Removes the blanks first, so text that is already grouped comes out the same. The flag below
// makes the limit exclusive: with 20, "1234567812345678" becomes "1234 5678 1234 5678", but 20
// characters stay in one piece. Without it the limit itself is still grouped. Text that is too
// long is returned without its blanks.
std::string Grouped(std::string_view text, int maxLength, bool below) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.remove(u' ');
    const bool group = below ? s.size() < maxLength : s.size() <= maxLength;
    if (!group) return s.toStdString();
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += u' ';
        out += s[i];
    }
    return out.toStdString();
}

// A uniformly drawn index below n from the cryptographic source.
uint32_t SecureIndex(uint32_t n) {
    // The largest multiple of n that fits; values from there on are drawn again, since a plain
    // remainder would favour the low indexes. For n = 10 the limit is 4294967290, so the last six
    // values are rejected. n must not be 0.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % n;
    for (;;) {
        uint32_t v = 0;
        SecureRandomBytes(&v, sizeof v);
        if (v < limit) return v % n;
    }
}

// The four ASCII ranges between and around digits and letters. The blank (32) is not among them
// and so falls into ClassOf's last class.
bool IsPunctuation(char32_t c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

bool LooksAlike(char32_t c) {
    return std::u32string_view(U"\"',01IO`l|").find(c) != std::u32string_view::npos;
}

// The characters of c's class that do not look alike.
const std::u32string& ClassOf(char32_t c) {
    static const auto build = [](auto member) {
        std::u32string chars;
        for (char32_t x = 32; x <= 254; ++x)
            if (member(x) && !LooksAlike(x)) chars += x;
        return chars;
    };
    static const std::u32string lower = build([](char32_t x) { return x >= U'a' && x <= U'z'; });
    static const std::u32string upper = build([](char32_t x) { return x >= U'A' && x <= U'Z'; });
    static const std::u32string digits = build([](char32_t x) { return x >= U'0' && x <= U'9'; });
    static const std::u32string punctuation = build(IsPunctuation);
    // The blank and the printable Latin-1 characters: never a control
    // character or the invisible soft hyphen.
    static const std::u32string other = build([](char32_t x) { return x == 32 || (x >= 161 && x != 173); });
    if (c >= U'a' && c <= U'z') return lower;
    if (c >= U'A' && c <= U'Z') return upper;
    if (c >= U'0' && c <= U'9') return digits;
    if (IsPunctuation(c)) return punctuation;
    // Everything else lands here, including characters beyond Latin-1: a Greek letter is replaced
    // by a blank or a Latin-1 character, not by another Greek letter.
    return other;
}

// Indents the items of the folder choice box by their depth.
class TIndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        // Moves only the left edge, by 10 pixels per level, so a folder at depth 3 starts 30
        // pixels in. The option is const, hence the copy.
        o.rect.adjust(index.data(kComboIndentRole).toInt() * 10, 0, 0, 0);
        QStyledItemDelegate::paint(painter, o, index);
    }
};

// Adds each folder followed at once by its own subfolders, so the flat list reads like an opened
// tree. Pointers are sorted, which leaves the order in the database untouched, and the stable sort
// keeps folders whose names differ only in case in their stored order.
void AddFolders(QComboBox* box, const TInfo2Items& items, int depth) {
    std::vector<TInfo2Item*> folders;
    for (TInfo2Item& item : items)
        if (item.IsGroup()) folders.push_back(&item);
    std::stable_sort(folders.begin(), folders.end(), [](const TInfo2Item* a, const TInfo2Item* b) {
        return QString::fromStdString(a->ID).compare(QString::fromStdString(b->ID), Qt::CaseInsensitive) < 0;
    });
    for (TInfo2Item* folder : folders) {
        const int image = GetItemImageIndex(*folder);
        // The third argument of addItem is stored under Qt::UserRole, which is kComboDataRole. The
        // box keeps a bare pointer to the folder's list, so it must be filled again after folders
        // are deleted or reloaded.
        box->addItem(MainListIcon(image), QString::fromStdString(folder->ID),
                     QVariant::fromValue(static_cast<void*>(&folder->SubItems)));
        box->setItemData(box->count() - 1, depth, kComboIndentRole);
        AddFolders(box, folder->SubItems, depth + 1);
    }
}

std::string LoginName() {
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* found = nullptr;
    // pw_name points into the buffer; returning it as a std::string copies it before the buffer is
    // freed. If the user database has no entry, the environment variables are tried, and the
    // result may be empty.
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    for (const char* name : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(name)) return v;
    return {};
}

// The number at 1-based positions from..to; fallback when it is none.
int NumberAt(std::string_view text, size_t from, size_t to, int fallback) {
    // Text that ends before the last position counts as having no number, even if some digits are
    // there. The date parsers rely on this to accept a missing time.
    if (text.size() < to) return fallback;
    const std::string_view part = text.substr(from - 1, to - from + 1);
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return fallback;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string EntryTypeName(int type) {
    switch (type) {
        case icPassword:
            return strSPassword();
        case icCreditCard:
            return strsCreditCard;
        case icLicense:
            return strsLicense;
        case icIdentity:
            return strsIdentity;
        case icInformation:
            return strsInformation;
        case icECCard:
            return strsECCard;
        case icEncryptedFile:
            return strsEncryptedFile;
        case icDocument:
            return strsDocument;
        case icRDP:
            return strsRDP;
        case icPuTTy:
            return "PuTTY";
        case icTeamViewer:
            return "TeamViewer";
        default:
            return strsOther;
    }
}

std::string GetItemTypeName(const TInfo2Item& item) {
    return item.IsGroup() ? strSGroup() : EntryTypeName(item.InfoClass());
}

int GetEntryTypeImageIndex(int type) {
    const TTypeImages* t = TypeImages(type);
    return t ? t->TypeImage : kEntryImage;
}

void SetDefaultEntryImage(TInfo2Item& item) {
    const TTypeImages* t = TypeImages(item.InfoClass());
    // ImageIndex holds a built-in icon number here, not a position in the main image list: a
    // credit card gets 54, while its type image is 52. The custom flag must be cleared with it, or
    // the number would be looked up among the database's own icons.
    item.ImageIndex = item.IsGroup() ? kFolderBuiltinIcon : t ? t->BuiltinIcon : 0;
    item.ImageCustom = false;
}

int GetItemImageIndex(const TInfo2Item& item) {
    // An item without a collection, or whose collection does not belong to a TPassFile, ends up
    // with a null database and is resolved without custom icons.
    const auto* db = item.Collection() ? dynamic_cast<const TPassFile*>(item.Collection()->PassFile()) : nullptr;
    return ImageIndexOf(item.ImageIndex, item.ImageCustom, db ? &db->IconItems : nullptr,
                        item.IsGroup() ? kFolderImage : kEntryImage);
}

int GetItemImageIndexFor(const TInfo2Item& item, const TIconItems& icons) {
    return ImageIndexOf(item.ImageIndex, item.ImageCustom, &icons, item.IsGroup() ? kFolderImage : kEntryImage);
}

int GetPassFileImageIndex(const TPassFile& file) {
    return ImageIndexOf(file.ImageIndex, file.ImageCustom, &file.IconItems, kDatabaseImage);
}

std::string CardTypeName(std::string_view code) {
    static const char* const names[] = {"MasterCard", "Discover", "VISA", "American Express", "JCB", "Diners Club"};
    int n = -1;
    // The code is the position in the list, so "2" gives the third name. Text that is no number is
    // treated like a number out of range.
    if (!TryStrToInt(Trim(code), n) || n < 0 || n >= static_cast<int>(std::size(names))) return strsOther;
    return names[n];
}

std::string PuttyProtocolName(std::string_view code) {
    static const char* const names[] = {"ssh", "telnet", "rlogin", "raw"};
    int n = 0;
    // Unlike the card type, text that is no number counts as 0 and gives "ssh"; only a number
    // outside 0..3 gives an empty name.
    if (!TryStrToInt(Trim(code), n)) n = 0;
    if (n < 0 || n >= static_cast<int>(std::size(names))) return {};
    return names[n];
}

std::string UsageFrequencyText(int frequency) {
    switch (frequency) {
        case 1:
            return strsRarely;
        case 2:
            return strsOccasionally;
        case 3:
            return strsFrequently;
        case 4:
            return strsOften;
        default:
            return strsAlways;
    }
}

std::string GetImportanceText(const TInfo2Item& item) {
    if (item.GetExpired()) return kImportanceTexts("strsExpired").toStdString();
    switch (item.Importance) {
        case 0: return kImportanceTexts("strsHigh").toStdString();
        case 1: return kImportanceTexts("strsMedium").toStdString();
        case 2: return kImportanceTexts("strsLow").toStdString();
        default: return std::to_string(item.Importance);
    }
}

QLocale LanguageLocale(int language) {
    switch (language) {
        case langGerman: return QLocale(QLocale::German, QLocale::Germany);
        case langFrench: return QLocale(QLocale::French, QLocale::France);
        case langSpanish: return QLocale(QLocale::Spanish, QLocale::Spain);
        case langDutch: return QLocale(QLocale::Dutch, QLocale::Netherlands);
        default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

TDateFormats LanguageDateFormats(int language) {
    const QLocale locale = LanguageLocale(language);
    TDateFormats f;
    // The Qt formats are made first and the other two derived from them, so a date picker and a
    // text always show the same order of fields. The long time format is the one that carries
    // seconds; its time zone is dropped on the way.
    f.QtDate = ShownQtFormat(locale.dateFormat(QLocale::ShortFormat));
    f.QtTime = ShownQtFormat(locale.timeFormat(QLocale::LongFormat));
    f.Date = FromQtDateFormat(f.QtDate);
    f.Time = FromQtDateFormat(f.QtTime);
    return f;
}

namespace {

// The formats of every language, made once.
const TDateFormats& ActiveDateFormats() {
    static const std::array<TDateFormats, kLastLanguage + 1> formats = [] {
        std::array<TDateFormats, kLastLanguage + 1> all;
        for (int language = 0; language <= kLastLanguage; ++language) all[language] = LanguageDateFormats(language);
        return all;
    }();
    const int language = TLanguageDispatcher::Instance().ActiveLanguage();
    // The language number is checked before it is used as an index; one out of range gets the
    // English formats.
    return formats[language >= kFirstLanguage && language <= kLastLanguage ? language : langEnglish];
}

}  // namespace

const std::string& ShortDateFormat() {
    // The reference points into the static table and stays valid, but it keeps naming the old
    // language's format after a switch. Callers should ask again instead of storing it.
    return ActiveDateFormats().Date;
}

const std::string& LongTimeFormat() {
    return ActiveDateFormats().Time;
}

QString ShortDateFormatQt() {
    return LanguageDateFormats(TLanguageDispatcher::Instance().ActiveLanguage()).QtDate;
}

void SetLanguageDateFormat(QDateTimeEdit* picker, bool withTime) {
    const int language = TLanguageDispatcher::Instance().ActiveLanguage();
    const TDateFormats f = LanguageDateFormats(language);
    // The display format fixes the order of the fields, while texts such as the AM/PM marker come
    // from the widget's locale, so both are set for the same language.
    picker->setLocale(LanguageLocale(language));
    picker->setDisplayFormat(withTime ? f.QtDate + u' ' + f.QtTime : f.QtDate);
}

QString DateDisplayText(const QDate& date) {
    if (!date.isValid()) return {};
    // TDateTime counts days from 30 December 1899, so 1 January 2000 is 36526.
    const TDateTime day = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
    return QString::fromStdString(FormatDateTime(ShortDateFormat(), day));
}

QString DateTimeDisplayText(const QDateTime& moment) {
    if (!moment.isValid()) return {};
    // Whole days since the base date, plus the milliseconds since midnight as a share of a day:
    // noon adds 0.5.
    const TDateTime t = static_cast<double>(QDate(1899, 12, 30).daysTo(moment.date())) +
                        moment.time().msecsSinceStartOfDay() / kMSecsPerDay;
    return QString::fromStdString(FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), t));
}

std::string DateTimeToDisplayText(TDateTime value) {
    // A value below 1 has no date part, only a time or nothing, and shows as empty.
    if (value < 1.0) return {};
    // 45000.0 shows the date alone and 45000.5 the date with 12:00:00. A time within the first
    // second after midnight is also left out.
    if (value - std::floor(value) < 1.0 / kSecondsPerDay) return FormatDateTime(ShortDateFormat(), value);
    return FormatDateTime(ShortDateFormat() + " " + LongTimeFormat(), value);
}

std::string ExpiryDateText(const TInfo2Item& item) {
    // This value marks an entry that never expires. It is a whole number, which a double holds
    // exactly, so comparing with == works.
    if (item.EDate == 2147483647.0) return {};
    return FormatDateTime(ShortDateFormat(), item.EDate);
}

std::string FormatCardNumber(std::string_view text) {
    return Grouped(text, 20, true);
}

std::string FormatIBAN(std::string_view text) {
    return Grouped(text, 34, false);
}

std::string StripSpaces(std::string_view text) {
    return Trim(StringReplace(text, " ", "", true));
}

void FillGroupComboBox(TInfo2Items* items, QComboBox* box) {
    const bool updates = box->updatesEnabled();
    box->setUpdatesEnabled(false);
    // Clearing and filling change the current index; with signals blocked, connected slots do not
    // run on a half-filled box. A caller that needs a reaction to the new selection must trigger
    // it itself.
    box->blockSignals(true);
    box->clear();
    // setItemDelegate does not take ownership, so the box is made the parent. The check keeps
    // repeated fills from adding another delegate each time.
    if (!dynamic_cast<TIndentDelegate*>(box->itemDelegate())) box->setItemDelegate(new TIndentDelegate(box));
    // The root is item 0 and carries the given list even when it is null; the folders below it
    // start at depth 1.
    box->addItem(MainListIcon(kDatabaseImage), QString::fromStdString(GetCurrentDatabaseName()),
                 QVariant::fromValue(static_cast<void*>(items)));
    box->setItemData(0, 0, kComboIndentRole);
    if (items) AddFolders(box, *items, 1);
    box->blockSignals(false);
    box->setUpdatesEnabled(updates);
}

int IndexOfComboData(const QComboBox* box, const TInfo2Items* data) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i, kComboDataRole).value<void*>() == data) return i;
    return -1;
}

std::string GeneratePasswordLike(std::string_view password) {
    std::u32string chars;
    // NextCodePoint moves i forward. Working on code points rather than bytes keeps a multi-byte
    // character as one character; the UTF-8 length of the result can still differ from the old
    // one.
    for (size_t i = 0; i < password.size();) chars += NextCodePoint(password, i);
    for (char32_t& c : chars) {
        const std::u32string& cls = ClassOf(c);
        // Each character is replaced by a random one of its own class, so "Ab1!" yields a capital,
        // a small letter, a digit and a punctuation mark.
        c = cls[SecureIndex(static_cast<uint32_t>(cls.size()))];
    }
    // Swaps the characters around, as otherwise the new password would show which kind of
    // character stood at each place in the old one.
    for (size_t p = 0; p < chars.size(); ++p) {
        const size_t q = SecureIndex(static_cast<uint32_t>(chars.size()));
        if (q != p) std::swap(chars[p], chars[q]);
    }
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    // Overwrites the code points before the string frees its memory. The returned string is the
    // caller's to wipe.
    SecureZero(chars.data(), chars.size() * sizeof(char32_t));
    return out;
}

void SetItemAuthor(const TPassFile* file, TInfo2Item& item) {
    // A null file is allowed and leads to the login name, as does a database without a server
    // user.
    item.Author = file && !file->ServerUser.empty() ? file->ServerUser : LoginName();
}

TDateTime ParseISODateTime(std::string_view text) {
    TDateTime date = 0, time = 0;
    // The separators are not checked, only the digits at fixed positions. Parts past the end of
    // the text count as 0, so "2024-03-05" gives midnight of that day.
    if (!TryEncodeDate(NumberAt(text, 1, 4, 0), NumberAt(text, 6, 7, 0), NumberAt(text, 9, 10, 0), date)) return 0;
    if (!TryEncodeTime(NumberAt(text, 12, 13, 0), NumberAt(text, 15, 16, 0), NumberAt(text, 18, 19, 0), 0, time))
        return 0;
    return date + time;
}

TDateTime ParseDMYDateTime(std::string_view text) {
    TDateTime date = 0, time = 0;
    // Parts that cannot be read take the defaults 1 January 1899 and 0:00:00 and raise nothing:
    // "05.03.2024 14:07" gets 0 seconds, and text without digits gives the default day. The
    // exception is left for digits that form an impossible date or time, such as 31.02.2024.
    if (!TryEncodeDate(NumberAt(text, 7, 10, 1899), NumberAt(text, 4, 5, 1), NumberAt(text, 1, 2, 1), date) ||
        !TryEncodeTime(NumberAt(text, 12, 13, 0), NumberAt(text, 15, 16, 0), NumberAt(text, 18, 19, 0), 0, time))
        throw EConvertError(Format("'%.*s' is not a valid date and time", static_cast<int>(text.size()), text.data()));
    return date + time;
}

bool SameDateTimeApprox(TDateTime a, TDateTime b) {
    // The days must match exactly, so two moments just before and just after midnight differ
    // however close they are.
    const double dayA = std::trunc(a), dayB = std::trunc(b);
    if (dayA != dayB) return false;
    // Truncation gives 0 while the times differ by less than 1/2147483647 of a day, about 40
    // microseconds. One millisecond gives about 24.9 and so counts as different.
    return std::trunc(((a - dayA) - (b - dayB)) * 2147483647.0) == 0;
}

int VarToIntDefault(const QVariant& value, int def) {
    // The default stands in for a missing or null value only; text that is no number gives 0 from
    // toInt, not def.
    return !value.isValid() || value.isNull() ? def : value.toInt();
}

bool VarToBoolDefault(const QVariant& value, bool def) {
    return !value.isValid() || value.isNull() ? def : value.toBool();
}

std::string VarToStrOrEmpty(const QVariant& value) {
    return !value.isValid() || value.isNull() ? std::string() : value.toString().toStdString();
}

}  // namespace nv
