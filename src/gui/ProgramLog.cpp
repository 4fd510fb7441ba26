/*
 * Puts one object in the place of both the program's log sink and Qt's message handler for as long
 * as it lives. Qt messages are filtered, given their category as a prefix and passed to the log,
 * which hands records to Write() for stderr and the optional journal. The destructor puts back
 * what the constructor replaced, so nested instances must end in reverse order.
 */
#include "gui/ProgramLog.h"

#include <QString>

#include <cstring>

#include "platform/linux/JournalLogSink.h"

namespace nv {

namespace {

void QtMessageToLog(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Critical also stands for a message type that the switch does not know.
    LogLevel level = LogLevel::Critical;
    switch (type) {
        case QtDebugMsg:
            level = LogLevel::Debug;
            break;
        case QtInfoMsg:
            level = LogLevel::Info;
            break;
        case QtWarningMsg:
            level = LogLevel::Warning;
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            level = LogLevel::Critical;
            break;
    }
    // A fatal message ends the program: it is written even where the rules turned nv.gui off.
    if (!lcGui.IsEnabled(level) && type != QtFatalMsg) return;
    std::string message;
    if (context.category && std::strcmp(context.category, "default") != 0)
        message.append(context.category).append(": ");
    message += text.toStdString();
    if (lcGui.IsEnabled(level))
        LogWrite(lcGui, level, message);
    else
        TStderrLogSink().Write({level, lcGui.Name(), message});
}

}  // namespace

TProgramLog::TProgramLog(const std::string& journalSocket) {
    // The journal sink is built before this object is installed, since Write() may be called from
    // then on.
    if (TJournalLogSink::Present(journalSocket)) FJournal = std::make_unique<TJournalLogSink>("norvane", journalSocket);
    FPrevious = SetLogSink(this);
    FPreviousQt = qInstallMessageHandler(QtMessageToLog);
}

TProgramLog::~TProgramLog() {
    qInstallMessageHandler(FPreviousQt);
    SetLogSink(FPrevious);
}

void TProgramLog::Write(const LogRecord& record) {
    FStderr.Write(record);
    if (FJournal) FJournal->Write(record);
}

}  // namespace nv
