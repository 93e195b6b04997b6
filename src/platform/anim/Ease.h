// Easing curves for tweens: each maps progress 0..1 to an eased 0..1 (OutBack overshoots a
// little before settling). Every curve gives exactly 0 at 0 and exactly 1 at 1.
#pragma once

#include "platform/core/FieldCodec.h"

namespace Engine {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, EaseOutBack };

// The eased progress for `t` (clamped into 0..1). In and out are quadratic.
float ApplyEase(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static const std::vector<std::pair<Ease, const char*>>& Get() {
        static const std::vector<std::pair<Ease, const char*>> names = {{Ease::Linear, "Linear"},
                                                                        {Ease::EaseIn, "EaseIn"},
                                                                        {Ease::EaseOut, "EaseOut"},
                                                                        {Ease::EaseInOut, "EaseInOut"},
                                                                        {Ease::EaseOutBack, "EaseOutBack"}};
        return names;
    }
};

}  // namespace Engine
