// The star's tap counting and its burst.
#include "home/StarEasterEggCollection.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/core/FrameWake.h"

namespace UITemplate {

// Taps raise a count and restart a timer that LateUpdate runs up, and each time the timer runs out
// one tap is taken off again, so only a quick series reaches the count that fires the trigger.
void StarEasterEggCollection::Awake() { _animator = GetComponent<Engine::Animator>(); }

void StarEasterEggCollection::ClickOnStar() {
    _lastClickTime = 0.0f;
    if (++_clicks < TAPS_TO_SHOW) return;
    _clicks = 0;
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(SHOW_TRIGGER);
}

void StarEasterEggCollection::ShowParticles() {
    if (Engine::ParticleSystem* emitter = _particleSystem.Get()) emitter->Emit(BURST_PARTICLES);
}

void StarEasterEggCollection::LateUpdate() {
    if (_lastClickTime <= TAP_MEMORY_SECONDS) {
        _lastClickTime += Engine::Time::DeltaTime();
        if (_clicks >= 1) Engine::FrameWake::AfterSeconds(TAP_MEMORY_SECONDS - _lastClickTime);  // a tap is forgotten on time
        return;
    }
    // Restarting the timer here drains the count one tap at a time instead of clearing it: after
    // five taps and one pause of just over half a second four are left, so two more quick taps
    // fire the trigger.
    if (_clicks >= 1) {
        --_clicks;
        _lastClickTime = 0.0f;
    }
}

void StarEasterEggCollection::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StarEasterEggCollection>([](auto& type) {
        type.Field("_particleSystem", &StarEasterEggCollection::_particleSystem)
            .Method("ClickOnStar", &StarEasterEggCollection::ClickOnStar)
            .Method("ShowParticles", &StarEasterEggCollection::ShowParticles);
    });
}

}  // namespace UITemplate
