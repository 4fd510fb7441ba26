// The stand-alone on-screen keyboard (nvVirtKbd) as another program of the
// system reaches it: started beside a window, closed again, and followed
// while it runs. Start and close go through the keyboard's own per-user
// socket (its single-instance channel), whose peers are checked to be this
// user on both ends.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

#include "platform_desktop/SingleInstance.h"

namespace nv {

// The codes the keyboard takes on its channel.
constexpr uint16_t kVirtualKeyboardClose = 0;       // the keyboard ends
constexpr uint16_t kVirtualKeyboardRestore = 0x80F;  // a second start: it comes forward

// The keyboard's single-instance channel, for the keyboard program at that path.
std::unique_ptr<ISingleInstance> CreateVirtualKeyboardInstance(const std::string& programPath);
// nvVirtKbd in the folder of the running program.
std::string VirtualKeyboardProgram();

class TVirtualKeyboardClient : public QObject {
    Q_OBJECT
public:
    explicit TVirtualKeyboardClient(std::string programPath = VirtualKeyboardProgram(), QObject* parent = nullptr);
    ~TVirtualKeyboardClient() override;

    // Starts the keyboard with its top left corner at (x, y); a keyboard that
    // runs already comes forward instead. False when the program cannot start.
    bool Start(int x, int y);
    // Asks the running keyboard to end; false when none answers.
    bool Close();
    // Whether a keyboard answers now.
    bool Running();
    // As last looked at: what Changed told.
    bool Shown() const { return FShown; }
    // How often the client looks while it lives.
    void SetPollInterval(int ms) { FPoll.setInterval(ms); }

signals:
    // The keyboard came up (true) or went away (false), whoever started or closed it.
    void Changed(bool shown);

private:
    void Look();

    std::string FProgram;
    std::unique_ptr<ISingleInstance> FChannel;
    QTimer FPoll;
    bool FShown = false;
};

}  // namespace nv
