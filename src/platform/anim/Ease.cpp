/*
 * Maps tween progress to eased progress with one closed formula per curve, after clamping the
 * input.
 */
#include "platform/anim/Ease.h"

#include <algorithm>

namespace Engine {
namespace {

// How far OutBack overshoots (about 10 % past the target).
constexpr float BACK_OVERSHOOT = 1.70158f;

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::EaseInOut:
            // Two parabolas that meet at 0.5, where both give 0.5.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::EaseOutBack: {
            const float u = t - 1.0f;
            // At t = 0.5, u is -0.5 and the result about 1.088, already past the target.
            return 1.0f + (BACK_OVERSHOOT + 1.0f) * u * u * u + BACK_OVERSHOOT * u * u;
        }
    }
    return t;
}

}  // namespace Engine
