// Which clock an animator or clip player follows: scaled game time (frozen at time scale 0, the
// board's animations) or real time (UI that keeps moving while the game is paused).
#pragma once

#include "platform/core/FieldCodec.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// The seconds of this frame an animation following `mode` advances by.
inline float FrameSeconds(AnimatorUpdateMode mode, float scaledSeconds, float unscaledSeconds) {
    return mode == AnimatorUpdateMode::UnscaledTime ? unscaledSeconds : scaledSeconds;
}

template <>
struct EnumNames<AnimatorUpdateMode> {
    static const std::vector<std::pair<AnimatorUpdateMode, const char*>>& Get() {
        static const std::vector<std::pair<AnimatorUpdateMode, const char*>> names = {
            {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
        return names;
    }
};

}  // namespace Engine
