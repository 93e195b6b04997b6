// The player's two sound switches, effects and music, as the sound and music players read them
// before they play. The profile keeps the switches; the program installs its reader on the
// sound bus (SoundManager::UseSwitches) when it builds the game world.
#pragma once

namespace UITemplate {

class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;
    virtual bool IsSound() const = 0;
    virtual bool IsMusic() const = 0;
};

}  // namespace UITemplate
