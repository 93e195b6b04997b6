// A short side-to-side shake of its object, dying away: the answer to an action that is not
// allowed. It swings the object's local position and leaves it exactly where it rested. While it
// shakes, anything else that places the object (the UI layout every frame, a fall) is followed:
// the swing is laid over the new place.
#pragma once

#include "platform/core/ComponentRegistry.h"

class Shake : public Engine::Component {
    ENGINE_COMPONENT(Shake)
public:
    float seconds = 0.3f;     // length of a shake, scaled seconds
    float amplitude = 0.06f;  // widest swing, in the parent's units (world units on the board)
    float swings = 3.0f;      // full left-right-left swings in a shake

    // Starts a shake from where the object rests; a shake already going starts over from the
    // same resting place.
    void Begin();
    bool Shaking() const { return _shaking; }

    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Moves the object to `offset` (along x) from its resting place.
    void Place(float offset);

    bool _shaking = false;
    float _elapsed = 0.0f;
    Engine::Vec3 _rest;     // the resting place, local
    Engine::Vec3 _written;  // where the shake last put the object
};
