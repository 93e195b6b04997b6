// Where the daily wheel turns to: the angle of each prize and the angle its label sits at on
// the picture. The wheel stops at (360 / n) * i - 22.5 degrees for prize i of n (the step is a
// whole number of degrees), and the picture draws prize i where the pointer, at the top, is then.
#pragma once

namespace UITemplate::WheelGeometry {

// Whole turns added to every spin so the wheel visibly spins: 2520 degrees is seven turns.
inline constexpr float EXTRA_DEGREES = 2520.0f;
// The half sector the stop angles are shifted by, so the pointer ends inside a sector.
inline constexpr float HALF_SECTOR_SHIFT = 22.5f;
// Where the pointer is, counter-clockwise from the wheel's right (straight up).
inline constexpr float POINTER_DEGREES = 90.0f;

// Degrees between two prizes: 360 / count as a whole number (51 for seven prizes, not 51.43).
int StepDegrees(int count);
// The spin's target angle for prize `index` of `count`: StepDegrees * index + 2520 - 22.5.
float TargetAngle(int index, int count);
// The angle the wheel rests at after prize `index`, in 0..360.
float RestAngle(int index, int count);
// The angle from the wheel's centre, counter-clockwise from its right, at which prize `index`
// is drawn on the unturned picture: turned by RestAngle it lies under the pointer.
float PrizeDegrees(int index, int count);
// The turn from the wheel's current angle `currentDegrees` (0..360) to the equivalent of
// TargetAngle nearest it, which is always TargetAngle - 360: several full turns forward.
float SpinTurn(float currentDegrees, int index, int count);

}  // namespace UITemplate::WheelGeometry
