#include "gui/VisualStyle.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QResource>
#include <QStyle>
#include <QStyleFactory>

#include <map>

namespace nv {


namespace {

// Where the library's resources appear while it is open.
const QString kMapRoot = QStringLiteral("/nvResUI");

QString g_LibraryPath;
QString g_ActiveStyle;

// The desktop's look as the program found it, before any style was applied.
struct TSystemLook {
    bool Known = false;
    QString StyleName;
    QPalette Palette;
};
TSystemLook g_SystemLook;

// Styles read once stay known by their name (letter case ignored), as a
// style manager keeps the styles registered with it.
std::map<QString, QString>& RegisteredStyles() {
    static std::map<QString, QString> styles;
    return styles;
}

void RememberSystemLook() {
    if (g_SystemLook.Known) return;
    g_SystemLook.Known = true;
    g_SystemLook.StyleName = QApplication::style()->name();
    g_SystemLook.Palette = QApplication::palette();
}

void UseSystemLook() {
    if (!g_SystemLook.Known) return;  // nothing was ever changed
    qApp->setStyleSheet(QString());
    if (QApplication::style()->name().compare(g_SystemLook.StyleName, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(g_SystemLook.StyleName);
    QApplication::setPalette(g_SystemLook.Palette);
    g_ActiveStyle.clear();
}

void UseStyle(const QString& name, const QString& sheet) {
    RememberSystemLook();
    // The sheets are written for the Fusion style, which draws the same everywhere.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(g_SystemLook.Palette);
    qApp->setStyleSheet(sheet);
    g_ActiveStyle = name;
}

}  // namespace

QString StyleLibraryPath() {
    if (!g_LibraryPath.isEmpty()) return g_LibraryPath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/nvResUI.rcc");
}

void SetStyleLibraryPath(const QString& path) {
    g_LibraryPath = path;
}

QString ActiveVisualStyle() {
    return g_ActiveStyle;
}

bool SystemStyleActive() {
    return g_ActiveStyle.isEmpty();
}

void ApplyVisualStyle(const QString& name) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (name.compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0) {
        UseSystemLook();
        return;
    }
    const QString library = StyleLibraryPath();
    if (!QFile::exists(library) || !QResource::registerResource(library, kMapRoot)) return;
    const QString key = name.toLower();
    auto known = RegisteredStyles().find(key);
    if (known != RegisteredStyles().end()) {
        UseStyle(name, known->second);
    } else {
        QString resource = name;
        resource.remove(QLatin1Char(' '));
        QFile file(QLatin1Char(':') + kMapRoot + QStringLiteral("/VCLSTYLE/") + resource);
        if (!resource.isEmpty() && file.open(QIODevice::ReadOnly)) {
            const QString sheet = QString::fromUtf8(file.readAll());
            if (!sheet.trimmed().isEmpty()) {
                RegisteredStyles()[key] = sheet;
                UseStyle(name, sheet);
            }
        }
    }
    QResource::unregisterResource(library, kMapRoot);
}

}  // namespace nv
