// Gives a UI button a click sound: every click asks the sound bus for `_soundType` at `_volume`,
// once. The button is the Button component on the same object.
#pragma once

#include "audio/SoundManager.h"
#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Button;
}

namespace UITemplate {

class PlaySoundButton : public Engine::Component {
    ENGINE_COMPONENT(PlaySoundButton)
public:
    // Set in the scene.
    SoundType _soundType = SoundType::Button;
    float _volume = 0.7f;  // volume scale of the click, 0..1

    // Adds the click listener to the Button on the same object (a missing Button is logged).
    void Awake() override;
    // Removes the click listener again.
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::SubscriptionId _clickListener = 0;
};

}  // namespace UITemplate
