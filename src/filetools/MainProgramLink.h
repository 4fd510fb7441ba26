// What the file tools ask of the main program: whether it runs, and the three
// automation calls of the password hand-over on the session bus. The
// passwords cross as EncryptPasswordText texts. The program installs the bus
// link at start; tests install a fake.
#pragma once

#include <cstdint>
#include <string>

#include "base/Exceptions.h"

class QProcess;
class QString;

namespace nv {

// The call itself failed (no bus, no answer, an error reply): its message.
class EMainProgramCall : public Exception {
public:
    using Exception::Exception;
};

class IMainProgramLink {
public:
    virtual ~IMainProgramLink() = default;
    // The main program holds its name on the session bus now.
    virtual bool Running() = 0;
    // The calls' results (0 done); EMainProgramCall when a call fails.
    // Storing may start the main program (it then opens locked and answers 1).
    virtual int UnlockWindow(uint32_t window) = 0;
    virtual int StorePassword(uint32_t window, const std::string& files, const std::string& password) = 0;
    virtual int GetPassword(uint32_t window, const std::string& files, std::string& password) = 0;
};

IMainProgramLink& MainProgramLink();
// nullptr puts the session-bus link back. The caller keeps ownership.
void SetMainProgramLink(IMainProgramLink* link);

// Starts the stand-alone keyboard beside the program at the position, with
// the one argument "x:y"; false when it is missing or does not start.
bool StartVirtualKeyboard(QProcess& process, const QString& programFolder, int x, int y);

}  // namespace nv
