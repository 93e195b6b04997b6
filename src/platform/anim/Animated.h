// What the animation system advances once per frame: animators, legacy clip players and
// particle systems implement it and add themselves while they are active and enabled.
#pragma once

namespace Engine {

class Animated {
public:
    virtual ~Animated() = default;
    // Moves on by one frame: `scaledSeconds` of game time, `unscaledSeconds` of real time; each
    // implementation picks the clock it is set to follow.
    virtual void AdvanceAnimation(float scaledSeconds, float unscaledSeconds) = 0;
};

}  // namespace Engine
