/*
 * Converts between local and world values by walking up the parent chain on each call. Nothing is
 * cached, so a change to a parent shows in its children at once. TransformPoint scales, turns,
 * shifts and then hands the point to the parent; InverseTransformPoint undoes these steps in
 * reverse order. Angles are summed unwrapped and wrapped only when reported.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <cmath>

namespace Engine {
namespace {

// A zero scale cannot be undone, so that axis yields 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -30 arrives here as -30 and becomes 330.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which has to become 0.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::LocalEulerAngles() const {
    return {WrapDegrees(_localEuler.x), WrapDegrees(_localEuler.y), WrapDegrees(_localEuler.z)};
}

float Transform::RawWorldAngleZ() const {
    const Transform* parent = Parent();
    return _localEuler.z + (parent ? parent->RawWorldAngleZ() : 0.0f);
}

float Transform::AngleZ() const { return WrapDegrees(RawWorldAngleZ()); }

Vec3 Transform::EulerAngles() const {
    return {WrapDegrees(_localEuler.x), WrapDegrees(_localEuler.y), AngleZ()};
}

void Transform::SetEulerAngles(Vec3 worldDegrees) {
    const Transform* parent = Parent();
    const float parentAngle = parent ? parent->RawWorldAngleZ() : 0.0f;
    // Only z is inherited: a world z of 90 under parents that sum to 30 is stored as 60.
    _localEuler = {worldDegrees.x, worldDegrees.y, worldDegrees.z - parentAngle};
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return _localScale;
    const Vec3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec2 scaled{local.x * _localScale.x, local.y * _localScale.y};
    const Vec2 turned = Rotate(scaled, _localEuler.z * DEG_TO_RAD);
    const Vec3 inParent{turned.x + _localPosition.x, turned.y + _localPosition.y,
                        local.z * _localScale.z + _localPosition.z};
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // The recursion undoes the outermost parent first, leaving the point in the space where
    // _localPosition is measured.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vec2 turned = Rotate({inParent.x - _localPosition.x, inParent.y - _localPosition.y}, -_localEuler.z * DEG_TO_RAD);
    return {SafeDivide(turned.x, _localScale.x), SafeDivide(turned.y, _localScale.y),
            SafeDivide(inParent.z - _localPosition.z, _localScale.z)};
}

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace Engine
