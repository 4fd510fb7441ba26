// Starting outside programs and opening addresses and documents with the
// desktop's handlers. Programs get an argument vector, never a command line
// that a shell would read.
#pragma once

#include <QString>
#include <QStringList>

namespace nv {

class IShellExecute {
public:
    virtual ~IShellExecute() = default;
    // Starts the program (a path, or a name found on PATH) with the arguments,
    // without waiting. False, with the reason in error, when it cannot start.
    virtual bool StartProgram(const QString& program, const QStringList& arguments, QString& error);
    // Opens an address (or a local file) with the desktop's handler for it.
    virtual bool OpenWithDesktop(const QString& target, QString& error);
};

// The installed implementation, else the one of Qt (QProcess, QDesktopServices).
IShellExecute& ShellExecute();
// nullptr puts the default back. The caller keeps ownership.
void SetShellExecute(IShellExecute* shell);

}  // namespace nv
