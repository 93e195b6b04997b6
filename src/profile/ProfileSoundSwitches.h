// The sound switches as the shared player profile keeps them (the "IsSound" and "IsMusic"
// preferences): what the program installs on the sound bus for the players to read.
#pragma once

#include "audio/SoundSwitches.h"

namespace UITemplate {

// The reader of the shared profile's switches; valid for the process.
const SoundSwitches& ProfileSoundSwitches();

}  // namespace UITemplate
