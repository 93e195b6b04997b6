// Tweens: a value or a transform's z angle moved over time along a linear or eased curve,
// then a completion callback. Each belongs to a component and stops silently when that is
// destroyed. They advance in the animation phase on scaled time, or on real time when asked.
#pragma once

#include "platform/anim/TweenRunner.h"

#include <functional>

namespace Engine {

class Transform;

// Calls `setter` every frame with a value moving from `from` to `to` over `seconds`, ending on
// exactly `to`, then calls `onComplete` once.
TweenId TweenValue(Component& owner, float from, float to, float seconds, std::function<void(float)> setter,
                   std::function<void()> onComplete = {}, TweenOptions options = {});

// Turns `target` about z by `totalDegrees` (any size: several full turns spin a wheel) over
// `seconds`, from its current local angle; it ends on exactly start + totalDegrees, then calls
// `onComplete` once. Ends silently if the target's object is destroyed.
TweenId TweenRotation(Component& owner, Transform& target, float totalDegrees, float seconds,
                      std::function<void()> onComplete = {}, TweenOptions options = {});

// Ends a tween where it is, without its callback.
void StopTween(TweenId id);
// Ends every tween `owner` started, without callbacks.
void StopTweens(const Component& owner);
bool IsTweenRunning(TweenId id);

}  // namespace Engine
