// Frame time: scaled and unscaled frame time, the time scale (0 freezes scaled time), the frame
// count, target frame rate and vertical sync. The runner advances it once per frame with the
// time its clock measured (real time in the window, a fixed step headless and in tests).
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    // Seconds of scaled time the current frame took (unscaled * time scale, clamped).
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    // Seconds of scaled / real time since the start, at the beginning of this frame.
    static double TimeSinceStart() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static int64_t FrameCount() { return _frameCount; }

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    static int VSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int count) { _vSyncCount = count; }
    // Longest frame time accepted, in seconds; longer frames are clamped (a stall is not a jump).
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    // Starts a frame that took `realSeconds` of wall-clock (or fixed-step) time.
    static void BeginFrame(float realSeconds);
    // Back to the state of a fresh process (tests, a new run).
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline float _timeScale = 1.0f;
    static inline int64_t _frameCount = 0;
    static inline int _targetFrameRate = 60;
    static inline int _vSyncCount = 0;
};

}  // namespace Engine
