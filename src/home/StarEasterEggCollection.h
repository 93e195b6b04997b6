// A hidden reward on a star picture: six quick taps play the star's "show" animation, whose event
// bursts a shower of particles. Each half second without a tap forgets one remembered tap, so six
// taps, each within half a second of the last, always play it; slower ones never do.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace UITemplate {

class StarEasterEggCollection : public Engine::Component {
    ENGINE_COMPONENT(StarEasterEggCollection)
public:
    static constexpr int TAPS_TO_SHOW = 6;
    static constexpr float TAP_MEMORY_SECONDS = 0.5f;  // game time a remembered tap lasts
    static constexpr int BURST_PARTICLES = 30;
    static constexpr const char* SHOW_TRIGGER = "show";

    // Set in the scene: the emitter of the burst.
    Engine::Ref<Engine::ParticleSystem> _particleSystem;

    // A tap on the star (bound to its button).
    void ClickOnStar();
    // Bursts the particles (an event of the "show" animation).
    void ShowParticles();
    // Taps remembered now.
    int Clicks() const { return _clicks; }

    // Takes the object's Animator.
    void Awake() override;
    // Forgets a tap after each half second without one.
    void LateUpdate() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Animator> _animator;
    int _clicks = 0;
    float _lastClickTime = 0.0f;  // seconds since the last tap or the last tap forgotten
};

}  // namespace UITemplate
