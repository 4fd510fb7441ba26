// Shared pieces of the entry editor's source files: its text table, the
// images it uses and conversions between stored dates and the pickers.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>

#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace nv {

class TFormTexts;
class TInfo2Item;

const TFormTexts& EditorTexts();
QString EditorText(std::string_view id);
// A text of the storage module's table (standard field names, global texts).
QString StorageText(std::string_view id);

// Images of the program's small SVG list by number; empty without the storage module.
QIcon SmallImage(int index);

QDate ToQDate(TDateTime value);
TDateTime FromQDate(const QDate& date);
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDateTime(const QDateTime& value);
// Date and time, or the date alone, in the user's locale.
QString LocaleDateTimeText(TDateTime value);

// A custom field's plain value, empty beyond the list.
std::string FieldValue(const TInfo2Item& item, int index);
void SetFieldValue(TInfo2Item& item, int index, std::string_view value);

// What a text box stores for a value it was filled with: the value itself
// while the box still shows it as loaded (its line breaks, its rich text),
// else the box's text.
std::string MemoValue(const std::string& value, const QString& shown, bool rich = false);

// The item a list row shows, kept in the row's first column.
template <class T>
T* RowData(const QTreeWidgetItem* row) {
    return row ? reinterpret_cast<T*>(row->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}
inline void SetRowData(QTreeWidgetItem* row, const void* data) {
    row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

}  // namespace nv
