/*
 * Holds two function pointers, the switch reader and the test start, and does nothing through
 * either while it is null.
 */
#include "mainwindow/TestSwitches.h"

#include <QFile>

namespace nv {

namespace {
// Both are null before any dynamic initialisation runs, so a switch may be read that early.
constinit TTestSwitchReader g_Reader = nullptr;
constinit TProgramTestStart g_Start = nullptr;
}  // namespace

QString TestSwitch(TTestSwitch which) {
    return g_Reader ? g_Reader(which) : QString();
}

void SetTestSwitchReader(TTestSwitchReader reader) {
    g_Reader = reader;
}

void LogProgramEvent(const QString& line) {
    const QString path = TestSwitch(TTestSwitch::EventLog);
    if (path.isEmpty()) return;
    QFile file(path);
    // A log that cannot be opened drops the line.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write((line + QLatin1Char('\n')).toUtf8());
}

void SetProgramTestStart(TProgramTestStart start) {
    g_Start = start;
}

void RunProgramTestStart(QApplication& app) {
    if (g_Start) g_Start(app);
}

}  // namespace nv
