// The program's sounds: short WAVE resources played without waiting.
#pragma once

#include <QString>

#include <functional>

namespace nv {

// Plays the WAVE resource of that name ("BALLOON") without waiting, unless
// the setting NoSounds is on. The active window is repainted first, so that
// the sound does not come before what it belongs to.
void PlaySoundResource(const QString& name);

// Replaces the player (tests install a recorder); an empty function puts
// Qt Multimedia back.
void SetSoundPlayer(std::function<void(const QString& name)> player);

}  // namespace nv
