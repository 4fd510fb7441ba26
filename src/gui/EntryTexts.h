// How lists, detail views, reports and dialogs show entries: type names,
// images in the main image list, card and PuTTY names, dates, grouped card
// numbers and IBANs, the folder choice box, and a few small conversions.
#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"

class QComboBox;
class QDate;
class QDateTime;
class QDateTimeEdit;

namespace nv {

class TIconItems;
class TInfo2Item;
class TInfo2Items;
class TPassFile;

// The date and time formats of displayed dates (tokens of FormatDateTime),
// those of the active program language.
const std::string& ShortDateFormat();
const std::string& LongTimeFormat();

// The locale of a program language (English is that of the United States);
// for a number outside 1..5 the English one.
QLocale LanguageLocale(int language);

// A language's short date (with a four-digit year) and long time formats,
// in Qt's tokens (date pickers) and in FormatDateTime's.
struct TDateFormats {
    QString QtDate, QtTime;
    std::string Date, Time;
};
TDateFormats LanguageDateFormats(int language);
// The active language's short date format in Qt's tokens, for date pickers.
QString ShortDateFormatQt();
// Gives a date picker the active language's locale and short date format
// (followed by the long time format when withTime is set).
void SetLanguageDateFormat(QDateTimeEdit* picker, bool withTime = false);
// A date, or a date and time, in the active language's formats.
QString DateDisplayText(const QDate& date);
QString DateTimeDisplayText(const QDateTime& moment);

// Default images of the main image list.
constexpr int kFolderImage = 6;
constexpr int kEntryImage = 3;
constexpr int kDatabaseImage = 7;

// The translated name of an entry type; "Other" for an unknown code.
std::string EntryTypeName(int type);
// "Folder" for a folder, else the name of its type.
std::string GetItemTypeName(const TInfo2Item& item);
// The image that stands for the type in the main image list.
int GetEntryTypeImageIndex(int type);
// Gives the entry the built-in icon of its type (a folder gets 3) and clears its custom flag.
void SetDefaultEntryImage(TInfo2Item& item);
// The image of the entry or folder in the main image list, against the custom
// icons of the database it belongs to (built-in icons only for an entry in no
// database's tree, such as an editor's copy).
int GetItemImageIndex(const TInfo2Item& item);
// The same against the custom icons of another database.
int GetItemImageIndexFor(const TInfo2Item& item, const TIconItems& icons);
// The image of the database root.
int GetPassFileImageIndex(const TPassFile& file);

std::string CardTypeName(std::string_view code);
std::string PuttyProtocolName(std::string_view code);
// 1 rarely .. 4 often; any other value: always.
std::string UsageFrequencyText(int frequency);
// "Expired" for an expired entry, else "High" (0), "Medium" (1) or "Low" (2); else the number.
std::string GetImportanceText(const TInfo2Item& item);
// Empty below 1.0; the date alone when the time is under one second; else date and time.
std::string DateTimeToDisplayText(TDateTime value);
// Empty when the entry never expires.
std::string ExpiryDateText(const TInfo2Item& item);
// Blanks removed, then groups of four when fewer than 20 characters remain.
std::string FormatCardNumber(std::string_view text);
// Blanks removed, then groups of four when at most 34 characters remain.
std::string FormatIBAN(std::string_view text);
std::string StripSpaces(std::string_view text);

// Item roles of the folder choice box: the item's entry list (as a pointer to
// TInfo2Items) and its indent.
constexpr int kComboDataRole = Qt::UserRole;
constexpr int kComboIndentRole = Qt::UserRole + 1;
// Fills the box with the database root (holding items) and every folder
// below it, each level sorted by name, indented by depth.
void FillGroupComboBox(TInfo2Items* items, QComboBox* box);
// The first item whose data is the entry list; -1 when none.
int IndexOfComboData(const QComboBox* box, const TInfo2Items* data);

// A new random password of the same length and the same kinds of characters,
// without look-alike characters; empty for an empty password.
std::string GeneratePasswordLike(std::string_view password);
// The entry's author: the database's server user, else the login name of the user.
void SetItemAuthor(const TPassFile* file, TInfo2Item& item);

// "yyyy-mm-dd hh:nn:ss" by character positions; 0 when the date or time is invalid.
TDateTime ParseISODateTime(std::string_view text);
// "dd.mm.yyyy hh:nn:ss" by character positions; raises EConvertError when invalid.
TDateTime ParseDMYDateTime(std::string_view text);
// Same day and the same time of day up to rounding.
bool SameDateTimeApprox(TDateTime a, TDateTime b);

int VarToIntDefault(const QVariant& value, int def);
bool VarToBoolDefault(const QVariant& value, bool def);
std::string VarToStrOrEmpty(const QVariant& value);

// A forced option of the policy is forced on.
inline bool IsPolicyOn(uint8_t value) {
    return value == 1;
}

}  // namespace nv
