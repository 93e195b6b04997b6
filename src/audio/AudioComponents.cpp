// Registration of the audio subsystem's component types.
#include "audio/AudioComponents.h"

#include "audio/MusicController.h"
#include "audio/PlaySoundButton.h"
#include "audio/SoundController.h"

// Each type registers itself through its own static Register, so a new audio component needs a
// call here too.
void RegisterAudioComponents(Engine::ComponentRegistry& registry) {
    UITemplate::SoundController::Register(registry);
    UITemplate::MusicController::Register(registry);
    UITemplate::PlaySoundButton::Register(registry);
}
