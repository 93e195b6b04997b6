/*
 * Starts and stops tweens through the TweenRunner of a world's animation system. The two start
 * functions wrap their work in an apply callback that the runner calls with eased progress; its
 * result says whether the target still exists. Starting uses Of, while stopping and asking use
 * Find and do nothing, or answer false, when it gives no system.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/World.h"

namespace Engine {

TweenId TweenValue(Component& owner, float from, float to, float seconds, std::function<void(float)> setter,
                   std::function<void()> onComplete, TweenOptions options) {
    auto apply = [from, to, setter = std::move(setter)](float eased, bool finished) {
        // The last step passes `to` itself, because the interpolation could miss it by a rounding
        // error.
        setter(finished ? to : from + (to - from) * eased);
        return true;
    };
    return AnimationSystem::Of(owner.GetWorld())
        .Tweens()
        .Start(owner, seconds, std::move(apply), std::move(onComplete), options);
}

TweenId TweenRotation(Component& owner, Transform& target, float totalDegrees, float seconds,
                      std::function<void()> onComplete, TweenOptions options) {
    // The handle is resolved again at each step, so a destroyed target ends the tween instead of
    // leaving a dangling reference.
    const ObjectHandle handle = target.Owner().Handle();
    const float start = target.LocalEulerRaw().z;
    const float end = start + totalDegrees;
    World& world = owner.GetWorld();
    auto apply = [&world, handle, start, end, totalDegrees](float eased, bool finished) {
        GameObject* object = world.Get(handle);
        if (!object) return false;
        Transform& transform = object->GetTransform();
        // Read afresh so that x and y keep changes made elsewhere; z is overwritten. From 30 with
        // 720 to turn, half way gives 390.
        Vec3 euler = transform.LocalEulerRaw();
        euler.z = finished ? end : start + totalDegrees * eased;
        transform.SetLocalEulerAngles(euler);
        return true;
    };
    return AnimationSystem::Of(world).Tweens().Start(owner, seconds, std::move(apply), std::move(onComplete), options);
}

// An id does not tell its world, so the current one is searched.
void StopTween(TweenId id) {
    if (AnimationSystem* system = AnimationSystem::Find(World::Current())) system->Tweens().Stop(id);
}

void StopTweens(const Component& owner) {
    if (AnimationSystem* system = AnimationSystem::Find(owner.GetWorld())) system->Tweens().StopAll(owner);
}

bool IsTweenRunning(TweenId id) {
    AnimationSystem* system = AnimationSystem::Find(World::Current());
    return system && system->Tweens().IsRunning(id);
}

}  // namespace Engine
