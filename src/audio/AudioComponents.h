// Registers the audio subsystem's component types (the sound and music players and the
// click-sound button) with the registry, so scene files can create them by type name.
#pragma once

namespace Engine {
class ComponentRegistry;
}

// Adds SoundController, MusicController and PlaySoundButton; call once at start-up.
void RegisterAudioComponents(Engine::ComponentRegistry& registry);
