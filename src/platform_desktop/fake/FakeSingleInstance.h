// Single instance for tests: instances made on one TFakeInstanceSeat share a
// lock and hand messages over directly.
#pragma once

#include <memory>

#include "platform_desktop/SingleInstance.h"

namespace nv {

// Stands for the one lock and listener that real processes would share. Give the same shared
// pointer to two instances to test a first and a second program.
struct TFakeInstanceSeat {
    bool Locked = false;
    std::function<void(const THandOverMessage&)> Listener;
};

class TFakeSingleInstance : public ISingleInstance {
public:
    explicit TFakeSingleInstance(std::shared_ptr<TFakeInstanceSeat> seat) : FSeat(std::move(seat)) {}
    ~TFakeSingleInstance() override { Release(); }

    // Repeated calls by the holder keep returning irFirst; another instance on the seat gets
    // irSecond until the holder releases.
    TInstanceRole Acquire() override {
        if (FOwner) return TInstanceRole::irFirst;
        if (FSeat->Locked) return TInstanceRole::irSecond;
        FSeat->Locked = FOwner = true;
        return TInstanceRole::irFirst;
    }
    bool Listen(std::function<void(const THandOverMessage&)> handler) override {
        if (!FOwner) return false;
        FSeat->Listener = std::move(handler);
        return true;
    }
    // The handler runs inside this call, before Send returns. The holder cannot send to itself,
    // and without a listener the message is not kept.
    bool Send(const THandOverMessage& message) override {
        if (FOwner || !FSeat->Listener) return false;
        FSeat->Listener(message);
        return true;
    }
    // Without the owner check, destroying a second instance would free the first one's lock and
    // drop its listener.
    void Release() override {
        if (!FOwner) return;
        FSeat->Locked = FOwner = false;
        FSeat->Listener = nullptr;
    }

private:
    std::shared_ptr<TFakeInstanceSeat> FSeat;
    bool FOwner = false;
};

}  // namespace nv
