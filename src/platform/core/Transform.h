// Position, rotation and scale of a game object relative to its parent, and the world values
// derived from the parent chain. The game is 2D: rotation acts about z only (x and y angles are
// kept as authored but do not turn anything); z is depth, smaller z is nearer the viewer.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    // Euler angles in degrees as stored; EulerAngles() reports them wrapped into 0..360.
    Vec3 LocalEulerRaw() const { return _localEuler; }
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees) { _localEuler = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // World z angle in degrees, wrapped into 0..360.
    float AngleZ() const;
    // World Euler angles (x, y as authored, z summed over the parents), wrapped into 0..360.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 worldDegrees);
    Vec3 LossyScale() const;

    // Maps a point from this transform's local space to world space and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    float RawWorldAngleZ() const;

    GameObject& _owner;
    Vec3 _localPosition;
    Vec3 _localEuler;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
};

// Wraps an angle in degrees into 0..360.
float WrapDegrees(float degrees);

}  // namespace Engine
