/*
 * Swings an object along x by a sine that fades to nothing. Begin arms it, Update turns elapsed
 * time into an offset, and Place writes rest plus offset, using _written to notice moves made by
 * others.
 */
#include "puzzle/Shake.h"

#include "platform/core/Time.h"

#include <cmath>
#include <numbers>

void Shake::Begin() {
    // During a shake the current position includes the swing, so reading it as the rest would
    // shift the object for good.
    if (!_shaking) {
        _rest = GetTransform().LocalPosition();
        _written = _rest;
    }
    _shaking = true;
    _elapsed = 0.0f;
}

void Shake::Update() {
    if (!_shaking) return;
    _elapsed += Engine::Time::DeltaTime();
    // Tested before the division below, so a length of zero ends here.
    if (_elapsed >= seconds) {
        Place(0.0f);
        _shaking = false;
        return;
    }
    const float progress = _elapsed / seconds;
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * swings * progress);
    // With the defaults, 0.025 s in: progress 1/12, sine 1, offset 0.06 * 11/12 = 0.055.
    Place(amplitude * swing * (1.0f - progress));
}

void Shake::Place(float offset) {
    Engine::Transform& transform = GetTransform();
    // Placed by someone else since the last frame: that is the new resting place.
    if (transform.LocalPosition() != _written) _rest = transform.LocalPosition();
    _written = {_rest.x + offset, _rest.y, _rest.z};
    transform.SetLocalPosition(_written);
}

void Shake::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Shake>([](auto& t) {
        t.Field("seconds", &Shake::seconds).Field("amplitude", &Shake::amplitude).Field("swings", &Shake::swings);
    });
}
