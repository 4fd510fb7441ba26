// The storage module's texts for durations, sizes, password strength,
// certificate errors and colours.
#include <QColor>
#include <QComboBox>
#include <QLocale>

#include <cmath>

#include "base/SecureMemory.h"
#include "gui/EntryToolsServices.h"
#include "gui/Storage.h"
#include "gui/Texts.h"

namespace nv {

namespace {

// The texts with % placeholders are filled by FormatText, so the number and order of the
// placeholders must match the values passed in the methods below.
const TFormTexts kStorageTextsTexts("TdmStorage",
                        {
                            {"IDS_24a", "years"},
                            {"IDS_24", "year(s)"},
                            {"IDS_35", "nonillion years"},
                            {"IDS_36", "octillion years"},
                            {"IDS_37", "septillion years"},
                            {"IDS_38", "sextillion years"},
                            {"IDS_39", "quintillion years"},
                            {"IDS_40", "quadrillion years"},
                            {"IDS_41", "trillion years"},
                            {"IDS_42", "billion years"},
                            {"IDS_43", "million years"},
                            {"IDS_44", "thousand years"},
                            {"IDS_46", "month(s)"},
                            {"IDS_47", "day(s)"},
                            {"IDS_48", "hour(s)"},
                            {"IDS_49", "minutes"},
                            {"IDS_50", "seconds"},
                            {"IDS_51", "< 1 second"},
                            {"IDS_54", "%f GB"},
                            {"IDS_55", "%f MB"},
                            {"IDS_56", "%f KB"},
                            {"IDS_57", "%d Bytes"},
                            {"IDS_61", "Length: %d chars; Entropy: %d bits; Dictionary similarity: %f %%"},
                            {"IDS_62", "The password is vulnerable to dictionary attacks."},
                            {"IDS_3A", "Could be cracked in: "},
                            {"IDS_63", "This certificate is not time valid."},
                            {"IDS_64", "This certificate is not time nested."},
                            {"IDS_65", "Trust for this certificate has been revoked."},
                            {"IDS_66", "The certificate does not have a valid signature."},
                            {"IDS_67", "The certificate is not valid for its proposed usage."},
                            {"IDS_68", "The certificate is based on an untrusted root."},
                            {"IDS_69", "The revocation status of the certificate is unknown."},
                            {"IDS_70",
                             "One of the certificates in the chain was issued by a certification authority that the "
                             "original certificate had certified."},
                            {"IDS_71", "No error found for this certificate."},
                            {"IDS_3", "Select..."},
                            {"IDS_4", "Black"},
                            {"IDS_5", "Maroon"},
                            {"IDS_6", "Green"},
                            {"IDS_7", "Olive"},
                            {"IDS_8", "Navy"},
                            {"IDS_9", "Purple"},
                            {"IDS_10", "Teal"},
                            {"IDS_11", "Gray"},
                            {"IDS_12", "Silver"},
                            {"IDS_13", "Red"},
                            {"IDS_14", "Lime"},
                            {"IDS_15", "Yellow"},
                            {"IDS_16", "Blue"},
                            {"IDS_17", "Fuchsia"},
                            {"IDS_18", "Aqua"},
                            {"IDS_19", "White"},
                            {"IDS_20", "Money Green"},
                            {"IDS_21", "Sky Blue"},
                            {"IDS_22", "Cream"},
                            {"IDS_23", "Medium Gray"},
                        });

// Seconds in a year of 365 days: 365 * 86400 = 31536000.
constexpr double kYear = 3.1536e7;

// Expects a number written with a point, as QString::number writes it in any locale, and puts in
// the user's decimal sign.
QString Localised(QString number) {
    number.replace(u'.', QLocale().decimalPoint());
    return number;
}

// Three significant digits, trailing zeros dropped: fixed while the integer
// part has at most three digits, else "m*10^e".
QString General3(double x) {
    // Zero has no logarithm, and infinity and NaN have no digits to show, so all of them give "0".
    if (x == 0 || !std::isfinite(x)) return QStringLiteral("0");
    // Splits x into m * 10^e with one digit before the point: 45678 gives e = 4 and m = 4.5678,
    // rounded to 4.57, and the result is "4.57*10^4".
    int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    double m = x / std::pow(10.0, e);
    m = std::round(m * 100.0) / 100.0;
    // Rounding can carry into a new digit. 999.6 has e = 2 and m = 9.996, which rounds to 10; this
    // step makes it m = 1 and e = 3, so the text is "1*10^3".
    if (std::fabs(m) >= 10.0) {
        m /= 10.0;
        ++e;
    }
    if (e >= 3) return Localised(QString::number(m, 'g', 3)) + QStringLiteral("*10^") + QString::number(e);
    // Formats x itself and not m, because no power of ten is written here: 12.345 gives three
    // digits, 365 stays 365.
    return Localised(QString::number(x, 'g', 3));
}

// Thousands separated by the locale's group separator, no decimals.
QString Grouped(qint64 n) {
    // The sign is taken off first, so the loop counts digits only and cannot put a separator right
    // after a minus.
    QString digits = QString::number(n < 0 ? -n : n);
    const QString sep = QLocale().groupSeparator();
    // Works from the right, so the positions still to come are not shifted by an insertion.
    // 1234567 gets separators at 4 and then at 1, giving 1,234,567 with a comma as separator.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, sep);
    return n < 0 ? u'-' + digits : digits;
}

// A colour's red, green and blue parts with the id of its translated name.
struct TColorDef {
    const char* Id;
    int R, G, B;
};
// The rows appear in the colour box in this order, after its first entry.
constexpr TColorDef kColors[] = {
    {"IDS_4", 0, 0, 0},        {"IDS_5", 128, 0, 0},      {"IDS_6", 0, 128, 0},      {"IDS_7", 128, 128, 0},
    {"IDS_8", 0, 0, 128},      {"IDS_9", 128, 0, 128},    {"IDS_10", 0, 128, 128},   {"IDS_11", 128, 128, 128},
    {"IDS_12", 192, 192, 192}, {"IDS_13", 255, 0, 0},     {"IDS_14", 0, 255, 0},     {"IDS_15", 255, 255, 0},
    {"IDS_16", 0, 0, 255},     {"IDS_17", 255, 0, 255},   {"IDS_18", 0, 255, 255},   {"IDS_19", 255, 255, 255},
    {"IDS_20", 192, 220, 192}, {"IDS_21", 166, 202, 240}, {"IDS_22", 255, 251, 240}, {"IDS_23", 160, 160, 164},
};

}  // namespace

// Picks the largest unit that the time exceeds and rounds the count down. English has its own rule
// for long times: it counts in millions of years instead of using the names from billion upwards.
QString TdmStorage::SecsToString(double ASecs) const {
    const double s = ASecs;
    // An infinite time has its own text; the calculations below need a finite number.
    if (std::isinf(s) && s > 0) return QString::fromStdString(strsNever);
    auto with = [&](const QString& number, const char* id) { return number + u' ' + kStorageTextsTexts(id); };
    auto floorOf = [](double x) { return std::floor(x); };
    const bool english = TLanguageDispatcher::Instance().ActiveLanguage() == langEnglish;
    // Beyond the named units only a power of ten is readable. That point is 10^33 years in
    // general, and already 10^21 years in English, where the named large units are not used.
    if (s > 3.1536e40 || (english && s > 3.1536e28)) return with(General3(floorOf(s / kYear)), "IDS_24a");
    // 3.1536e13 seconds are a million years. 7e16 seconds give 2219.68, shown as 2,219 million
    // years. The upper bound keeps the count below 10^15, which fits a qint64.
    if (english && s > 3.1536e13 && s < 3.1536e28)
        return with(Grouped(static_cast<qint64>(floorOf(s / 3.1536e13))), "IDS_43");
    // Must stay sorted from large to small, because the first threshold exceeded wins. A month
    // counts as 30 days.
    static const struct {
        double Threshold;
        const char* Id;
    } scales[] = {
        {3.1536e37, "IDS_35"}, {3.1536e34, "IDS_36"}, {3.1536e31, "IDS_37"}, {3.1536e28, "IDS_38"},
        {3.1536e25, "IDS_39"}, {3.1536e22, "IDS_40"}, {3.1536e19, "IDS_41"}, {3.1536e16, "IDS_42"},
        {3.1536e13, "IDS_43"}, {3.1536e10, "IDS_44"}, {kYear, "IDS_24"},     {2592000, "IDS_46"},
        {86400, "IDS_47"},     {3600, "IDS_48"},      {60, "IDS_49"},
    };
    // The comparison is strict: exactly 3600 seconds are shown as 60 minutes, while 7300 seconds
    // are shown as 2 hours.
    for (const auto& sc : scales)
        if (s > sc.Threshold) return with(General3(floorOf(s / sc.Threshold)), sc.Id);
    // Seconds are not rounded down, so 1.5 stays 1.5. A time of exactly one second falls to the
    // text below.
    if (s > 1) return with(General3(s), "IDS_50");
    return kStorageTextsTexts("IDS_51");
}

// Units are powers of 1024. 1023 is shown in bytes, 1536 as 1.5 in KB, and 1048576 is the first
// value in MB.
QString TdmStorage::BytesToString(int64_t ABytes) const {
    const double b = static_cast<double>(ABytes);
    if (ABytes >= 1073741824) return FormatText(kStorageTextsTexts("IDS_54"), {b / 1073741824.0});
    if (ABytes >= 1048576) return FormatText(kStorageTextsTexts("IDS_55"), {b / 1048576.0});
    // Tested after the large units so that only 1024 to 1048575 remain for KB on the last line.
    // Negative counts end here too.
    if (ABytes < 1024) return FormatText(kStorageTextsTexts("IDS_57"), {static_cast<qlonglong>(ABytes)});
    return FormatText(kStorageTextsTexts("IDS_56"), {b / 1024.0});
}

// Returns the text and hands the score back through AStrength.
QString TdmStorage::EstimatePasswordString(const QString& APassword, int& AStrength) const {
    QByteArray utf8 = APassword.toUtf8();
    const TPasswordQuality q =
        EntryTools().EstimatePasswordQuality(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    // The estimate reads this buffer through a string_view, so it may be overwritten only after
    // that call. It wipes the UTF-8 copy made here; APassword belongs to the caller and stays as
    // it is.
    SecureZero(utf8.data(), static_cast<size_t>(utf8.size()));
    AStrength = q.Score;
    // The length counts QString's UTF-16 units, so a character outside the basic plane counts as
    // two. The entropy is rounded to whole bits.
    QString text =
        FormatText(kStorageTextsTexts("IDS_61"), {static_cast<qlonglong>(APassword.size()),
                                      static_cast<qlonglong>(std::nearbyint(q.Entropy)), q.DictionarySimilarity});
    // Above 80 percent similarity the warning takes the place of the cracking time; at exactly 80
    // the time is still shown.
    if (q.DictionarySimilarity > 80)
        text += u'\n' + kStorageTextsTexts("IDS_62");
    else
        text += u'\n' + kStorageTextsTexts("IDS_3A").trimmed() + u' ' + SecsToString(q.CrackTime);
    return text;
}

// Bit n selects ids[n], so the order of the ids is fixed by the bits. 0x5 has bits 0 and 2 set and
// gives IDS_63 and IDS_65, each ending with a line break. Bits from 8 up add nothing.
QString TdmStorage::CertTrustFlagsText(uint32_t ErrCode) const {
    static const char* const ids[] = {"IDS_63", "IDS_64", "IDS_65", "IDS_66", "IDS_67", "IDS_68", "IDS_69", "IDS_70"};
    QString text;
    for (int bit = 0; bit < 8; ++bit)
        if (ErrCode & (1u << bit)) text += kStorageTextsTexts(ids[bit]) + u'\n';
    return text;
}

// Zero means no error and has its own text, which CertTrustFlagsText would leave empty.
QString TdmStorage::MsCertVerifyErrorToStr(uint32_t ErrCode) const {
    if (ErrCode == 0) return kStorageTextsTexts("IDS_71");
    // The line break after the last message is cut off, while those between messages stay.
    QString text = CertTrustFlagsText(ErrCode);
    while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
    return text;
}

// Can be called again on a filled box: the old colours are removed and added anew, so no colour
// appears twice.
void TdmStorage::PopulateColorBox(QComboBox* AColorBox) const {
    const bool updates = AColorBox->updatesEnabled();
    AColorBox->setUpdatesEnabled(false);
    // The destructor puts the update state back on every way out, also when adding an entry
    // throws. A box whose updates were already off stays off.
    struct TRestore {
        QComboBox* Box;
        bool Updates;
        ~TRestore() { Box->setUpdatesEnabled(Updates); }
    } restore{AColorBox, updates};
    while (AColorBox->count() > 1) AColorBox->removeItem(AColorBox->count() - 1);
    // An existing first entry is kept and only gets its text renewed, so other data stored with it
    // survives.
    if (AColorBox->count() == 0)
        AColorBox->addItem(kStorageTextsTexts("IDS_3"));
    else
        AColorBox->setItemText(0, kStorageTextsTexts("IDS_3"));
    // The colour goes in as the entry's user data, where it can be read back without regard to the
    // translated name.
    for (const TColorDef& c : kColors) AColorBox->addItem(kStorageTextsTexts(c.Id), QColor(c.R, c.G, c.B));
}

}  // namespace nv
