// A button's click sound through the sound bus.
#include "audio/PlaySoundButton.h"

#include "audio/SoundTypeNames.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"

namespace UITemplate {

void PlaySoundButton::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Write("PlaySoundButton on \"" + Owner().Name() + "\": the object has no Button");
        return;
    }
    _button = button;
    _clickListener = button->onClick.AddListener([this] { SoundManager::Play(_soundType, _volume, false); });
}

void PlaySoundButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.RemoveListener(_clickListener);
}

void PlaySoundButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlaySoundButton>([](auto& t) {
        t.Field("_soundType", &PlaySoundButton::_soundType).Field("_volume", &PlaySoundButton::_volume);
    });
}

}  // namespace UITemplate
