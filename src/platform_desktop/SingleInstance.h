// One running instance per user: a lock taken by the first instance, and a
// local channel through which a second start hands its command line over.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_desktop/HandOver.h"

namespace nv {

enum class TInstanceRole { irFirst, irSecond };

class ISingleInstance {
public:
    virtual ~ISingleInstance() = default;
    // Takes the per-user lock. irSecond when another instance holds it; when
    // no lock can be made at all, a warning and irFirst: the program then runs
    // as the only instance.
    virtual TInstanceRole Acquire() = 0;
    // First instance, before a start delay: the channel is open from now on,
    // and what arrives is answered and kept for Listen. False without a channel.
    virtual bool ListenEarly() { return false; }
    // During the start delay: waits up to ms, serving the channel meanwhile.
    virtual void ServeEarly(int ms);
    // First instance: from now on hand-overs reach the handler on the main
    // thread (Qt event loop), those kept since ListenEarly first. Every
    // message is acknowledged at once and then delivered as a posted call.
    virtual bool Listen(std::function<void(const THandOverMessage&)> handler) = 0;
    // Second instance: false when no instance of this same program listens
    // (also while the first one is still starting) or it did not answer.
    virtual bool Send(const THandOverMessage& message) = 0;
    // Stops listening and gives the lock up.
    virtual void Release() = 0;
    // Whether an instance of this same program listens now (a look, no message).
    virtual bool Running() { return false; }
};

// Per user in $XDG_RUNTIME_DIR, for this program file.
std::unique_ptr<ISingleInstance> CreateSingleInstance();

// The single-instance step of the program start: true for the first instance,
// which goes on starting (and later calls Listen); false for a second one,
// which has handed its arguments (without the program name) to the running
// instance, or nothing when there is none, and ends.
bool AcquireOrHandOver(ISingleInstance& instance, const std::vector<std::string>& args,
                       const std::function<bool(const std::string&)>& fileExists = ExistingFile);

}  // namespace nv
