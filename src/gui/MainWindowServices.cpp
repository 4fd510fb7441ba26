/*
 * Keeps the process-wide state behind the main window's services and hands it out through plain
 * functions. Only the dialog counter is atomic; the other values are ordinary globals without
 * locking. MainWindow falls back to a shared do-nothing instance, so callers need no null check.
 */
#include "gui/MainWindowServices.h"

#include <QPointer>
#include <QWidget>

#include <atomic>

#include "gui/Texts.h"

namespace nv {

namespace {
std::atomic<int> g_ModalDialogCount{0};
bool g_ClosingModalDialogs = false;
// A QPointer turns null by itself when the widget is deleted.
QPointer<QWidget> g_MainForm;
QColor g_AccentColor = kDefaultAccentColor;
IMainWindow* g_MainWindow = nullptr;
}  // namespace

TSettingsContainer* SettingsContainer = nullptr;
TPolicyContainer* PolicyContainer = nullptr;
namespace {

// A result equal to the id, with no English entry, means the text is unknown; the built-in English
// is returned then, so "strSURL" shows as "URL".
std::string WindowText(std::string_view id, const char* english) {
    const QString text = Tr("TfrmPassMain", id);
    if (!EnglishText("TfrmPassMain", id) && text == QLatin1String(id.data(), static_cast<qsizetype>(id.size())))
        return english;
    return text.toStdString();
}

}  // namespace

std::string strSPassword() { return WindowText("strSPassword", "Password"); }
std::string strSGroup() { return WindowText("strSGroup", "Folder"); }
std::string strSMyPasswords() { return WindowText("strSMyPasswords", "My Passwords"); }
std::string strSUsername() { return WindowText("strSUsername", "User name"); }
std::string strSURL() { return WindowText("strSURL", "URL"); }
std::string strSErrorOpening() { return WindowText("strSErrorOpening", "Error opening \"%s\":%s"); }

IMainWindow& MainWindow() {
    if (g_MainWindow) return *g_MainWindow;
    static IMainWindow defaults;
    return defaults;
}

void SetMainWindow(IMainWindow* window) {
    g_MainWindow = window;
}

int ModalDialogCount() {
    return g_ModalDialogCount.load();
}

void EnterModalDialog() {
    ++g_ModalDialogCount;
}

// A failed exchange reloads n, so the zero test is repeated. If two threads leave at count 1, one
// stores 0 and the other sees 0 and stops.
void LeaveModalDialog() {
    int n = g_ModalDialogCount.load();
    while (n > 0 && !g_ModalDialogCount.compare_exchange_weak(n, n - 1)) {
    }
}

bool ClosingModalDialogs() {
    return g_ClosingModalDialogs;
}

void SetClosingModalDialogs(bool closing) {
    g_ClosingModalDialogs = closing;
}

QWidget* MainForm() {
    return g_MainForm.data();
}

void SetMainForm(QWidget* form) {
    g_MainForm = form;
}

QColor AccentColor() {
    return g_AccentColor;
}

void SetAccentColor(const QColor& color) {
    g_AccentColor = color;
}

}  // namespace nv
