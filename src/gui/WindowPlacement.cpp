/*
 * Writes a window's state and normal rectangle to a section of the settings and brings them back.
 * Both directions pass the rectangle through FitFormPlacement, with the geometry of one screen and
 * of the whole desktop, because the screens can differ between saving and restoring. Without
 * settings or a form, both do nothing.
 */
#include "gui/WindowPlacement.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <exception>

#include "app/Settings.h"
#include "gui/MainWindowServices.h"
#include "gui/TaskDialog.h"
#include "platform_desktop/FormPlacement.h"

namespace nv {

namespace {

// Minimised is tested first, since Qt can hold both flags at once; such a window counts as
// minimised.
int ShowCmdOf(const QWidget* form) {
    const Qt::WindowStates state = form->windowState();
    if (state & Qt::WindowMinimized) return fsMinimized;
    if (state & Qt::WindowMaximized) return fsMaximized;
    return fsNormal;
}

TPlacementRect NormalRectOf(const QWidget* form) {
    QRect r = form->geometry();
    // The geometry of a maximised window is the enlarged one, so the size it would return to is
    // taken instead, unless Qt has none to give.
    if (ShowCmdOf(form) != fsNormal && form->normalGeometry().isValid()) r = form->normalGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

TPlacementRect RectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

void ApplyPlacement(QWidget* form, const TFormPlacement& p) {
    // The normal rectangle is set in the normal state, so that maximising keeps it as the restored size.
    if (form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        form->setWindowState(form->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    form->setGeometry(p.Normal.Left, p.Normal.Top, p.Normal.Width, p.Normal.Height);
    // fsMinimized has no branch here, so a form saved while minimised does not come back
    // minimised.
    if (p.ShowCmd == fsMaximized) form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

}  // namespace

void SaveFormPlacement(QWidget* form, const std::string& section) {
    TNVIniFile* ini = SettingsIni();
    if (!ini || !form) return;
    ini->WriteInteger(section, "ShowCmd", ShowCmdOf(form));
    TPlacementRect r = NormalRectOf(form);
    // What is saved lies within the screens, whatever stretched the window.
    QScreen* screen = QGuiApplication::screenAt(form->geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const TFormPlacement current{fsNormal, r};
        const TStoredPlacement stored{fsNormal, r.Left, r.Top, r.Width, r.Height};
        r = FitFormPlacement(stored, current, RectOf(screen->availableGeometry()), RectOf(screen->virtualGeometry()))
                .Normal;
    }
    ini->WriteInteger(section, "PosLeft", r.Left);
    ini->WriteInteger(section, "PosTop", r.Top);
    // PosRight and PosBottom hold the width and height, not edges: a form at left 100 that is 800
    // wide stores 800, not 900. RestoreFormPlacement reads them the same way.
    ini->WriteInteger(section, "PosRight", r.Width);
    ini->WriteInteger(section, "PosBottom", r.Height);
}

void RestoreFormPlacement(QWidget* form, const std::string& section) {
    TNVIniFile* ini = SettingsIni();
    if (!ini || !form) return;
    try {
        const TFormPlacement current{ShowCmdOf(form), NormalRectOf(form)};
        TStoredPlacement stored;
        auto read = [&](const char* key, int def) -> std::optional<int> {
            // A missing key stays empty instead of taking the form's present value, so that
            // FitFormPlacement can tell it from a saved one.
            if (!ini->ValueExists(section, key)) return std::nullopt;
            return ini->ReadInteger(section, key, def);
        };
        stored.PosLeft = read("PosLeft", current.Normal.Left);
        stored.PosTop = read("PosTop", current.Normal.Top);
        stored.PosRight = read("PosRight", current.Normal.Width);
        stored.PosBottom = read("PosBottom", current.Normal.Height);
        stored.ShowCmd = read("ShowCmd", current.ShowCmd);
        QScreen* screen = QGuiApplication::screenAt(form->geometry().center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        // With no screen to fit into, the form stays as it is; SaveFormPlacement in that case
        // writes the rectangle unfitted.
        if (!screen) return;
        const TFormPlacement fitted =
            FitFormPlacement(stored, current, RectOf(screen->availableGeometry()), RectOf(screen->virtualGeometry()));
        ApplyPlacement(form, fitted);
    } catch (const std::exception& e) {
        TModalDialogScope modal;
        QMessageBox::warning(QApplication::activeWindow(), ApplicationTitle(),
                             QStringLiteral("RestoreFormSettings (%1): %2")
                                 .arg(QString::fromStdString(section), QString::fromUtf8(e.what())));
    }
}

}  // namespace nv
