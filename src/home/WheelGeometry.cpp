// The daily wheel's angles.
#include "home/WheelGeometry.h"

#include <cmath>

namespace UITemplate::WheelGeometry {

// A count of zero or less gives 0 instead of dividing by zero.
int StepDegrees(int count) { return count > 0 ? 360 / count : 0; }

float TargetAngle(int index, int count) {
    return static_cast<float>(StepDegrees(count) * index) + EXTRA_DEGREES - HALF_SECTOR_SHIFT;
}

float RestAngle(int index, int count) {
    const float wrapped = std::fmod(TargetAngle(index, count), 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

float PrizeDegrees(int index, int count) {
    // fmod keeps the sign of its first operand, so the difference can come out negative: prize 0
    // of 8 rests at 337.5, 90 - 337.5 is -247.5, and adding 360 gives 112.5.
    const float degrees = std::fmod(POINTER_DEGREES - RestAngle(index, count), 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

float SpinTurn(float currentDegrees, int index, int count) {
    return TargetAngle(index, count) - 360.0f - currentDegrees;
}

}  // namespace UITemplate::WheelGeometry
