// Advances everything that animates, once per frame in the world's animation phase (after the
// routines, before LateUpdate): first the clip players (animators and legacy players, in the
// order they became active), then the tweens, then the particle systems. It attaches itself to
// a world the first time something asks for it there and ends with that world. Clip events and
// tween callbacks run inside this step.
#pragma once

#include "platform/anim/Animated.h"
#include "platform/anim/TweenRunner.h"

#include <vector>

namespace Engine {

class World;

enum class AnimationStage { Clips, Particles };

class AnimationSystem {
public:
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The system of `world`, made and added to its frame on first use.
    static AnimationSystem& Of(World& world);
    // The system of `world` if it has one (never makes one).
    static AnimationSystem* Find(World& world);

    // Adds `item` to be advanced every frame in `stage`, after those added before; adding twice
    // is ignored. Something added during a step first moves in the next frame.
    void Add(Animated& item, AnimationStage stage);
    // Stops advancing `item` (safe during a step, also from inside its own AdvanceAnimation).
    void Remove(Animated& item);

    TweenRunner& Tweens() { return _tweens; }

    // One frame: clip players, tweens, particles. The world calls it with the frame's times.
    void Step(float scaledSeconds, float unscaledSeconds);

private:
    explicit AnimationSystem(World& world) : _world(&world) {}
    void RunStage(std::vector<Animated*>& items, float scaledSeconds, float unscaledSeconds);
    std::vector<Animated*>& ListOf(AnimationStage stage);
    void Compact();

    World* _world;
    std::vector<Animated*> _clips;
    std::vector<Animated*> _particles;
    TweenRunner _tweens;
    bool _removed = false;  // a slot was cleared: compact after the step
    int _stepping = 0;
    static inline AnimationSystem* _current = nullptr;
};

}  // namespace Engine
