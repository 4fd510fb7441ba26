#include "gui/MainWindowServices.h"

#include <QPointer>
#include <QWidget>

#include <atomic>

namespace nv {

namespace {
std::atomic<int> g_ModalDialogCount{0};
bool g_ClosingModalDialogs = false;
QPointer<QWidget> g_MainForm;
QColor g_AccentColor = kDefaultAccentColor;
IMainWindow* g_MainWindow = nullptr;
}  // namespace

TSettingsContainer* SettingsContainer = nullptr;
TPolicyContainer* PolicyContainer = nullptr;
std::string strSPassword = "Password";
std::string strSGroup = "Folder";
std::string strSMyPasswords = "My Passwords";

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
