/*
 * Advances the shared clocks once per frame and restores their starting values through a
 * registered reset hook.
 */
#include "platform/core/Time.h"

#include "platform/base/ResetHooks.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float realSeconds) {
    // Both clocks use the clamped value: a 0.5 s stall at scale 0.5 adds 1/3 s unscaled and 1/6 s
    // scaled.
    const float clamped = std::clamp(realSeconds, 0.0f, MAXIMUM_DELTA_TIME);
    _unscaledDeltaTime = clamped;
    _deltaTime = clamped * _timeScale;
    _time += _deltaTime;
    _unscaledTime += clamped;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _timeScale = 1.0f;
    _frameCount = 0;
    _targetFrameRate = 60;
    _vSyncCount = 0;
}

namespace {
const bool registered = ResetHooks::Add("time", Time::Reset);
}  // namespace

}  // namespace Engine
