// Exact shape tests on Box2D's collision module: GJK distance for overlaps, the shapes' own
// point tests and mass computation. Shapes are rebuilt per call; building a box is a few
// multiplications, far cheaper than keeping Box2D objects in sync with every move.
#include "platform/physics/ShapeGeometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Below this area a shape has no mass: Box2D's polygon mass asserts on degenerate polygons.
constexpr float MIN_MASS_AREA = 1e-6f;

// Both kinds side by side, so one call can hand Box2D whichever the geometry needs.
struct Box2DShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    ShapeKind kind = ShapeKind::Box;

    const b2Shape* Get() const {
        if (kind == ShapeKind::Box) return &polygon;
        return &circle;
    }
};

// The shape centred on its own origin; the transform places it. Box2D gives polygons a skin
// (b2_polygonRadius) that keeps its solver's bodies apart; we only test overlaps, and with the
// skin two boxes 0.02 apart would count as touching, so it is removed.
Box2DShape MakeCentredShape(const ShapeGeometry& shape) {
    Box2DShape result;
    result.kind = shape.kind;
    if (shape.kind == ShapeKind::Box) {
        result.polygon.SetAsBox(shape.halfExtents.x, shape.halfExtents.y);
        result.polygon.m_radius = 0.0f;
    } else {
        result.circle.m_radius = shape.radius;
        result.circle.m_p.SetZero();
    }
    return result;
}

b2Transform TransformOf(const ShapeGeometry& shape) {
    return b2Transform(b2Vec2(shape.center.x, shape.center.y), b2Rot(shape.angleRadians));
}

float Area(const ShapeGeometry& shape) {
    if (shape.kind == ShapeKind::Box) return 4.0f * shape.halfExtents.x * shape.halfExtents.y;
    return b2_pi * shape.radius * shape.radius;
}

}  // namespace

ShapeGeometry LocalGeometry(const ShapeDef& def) {
    ShapeGeometry shape;
    shape.kind = def.kind;
    shape.center = def.offset;
    shape.angleRadians = def.angleOffsetDegrees * DEG_TO_RAD;
    const Vec2 scale{std::fabs(def.scale.x), std::fabs(def.scale.y)};
    shape.halfExtents = {def.size.x * scale.x * 0.5f, def.size.y * scale.y * 0.5f};
    shape.radius = def.radius * std::max(scale.x, scale.y);
    return shape;
}

ShapeGeometry ToWorld(const ShapeGeometry& local, Vec2 bodyPosition, float bodyAngleRadians) {
    ShapeGeometry world = local;
    world.center = bodyPosition + Rotate(local.center, bodyAngleRadians);
    world.angleRadians = local.angleRadians + bodyAngleRadians;
    return world;
}

Rect Bounds(const ShapeGeometry& shape) {
    Vec2 extent{shape.radius, shape.radius};
    if (shape.kind == ShapeKind::Box) {
        const float c = std::fabs(std::cos(shape.angleRadians));
        const float s = std::fabs(std::sin(shape.angleRadians));
        extent = {c * shape.halfExtents.x + s * shape.halfExtents.y,
                  s * shape.halfExtents.x + c * shape.halfExtents.y};
    }
    return {shape.center.x - extent.x, shape.center.y - extent.y, 2.0f * extent.x, 2.0f * extent.y};
}

bool Overlaps(const ShapeGeometry& a, const ShapeGeometry& b) {
    const Box2DShape shapeA = MakeCentredShape(a);
    const Box2DShape shapeB = MakeCentredShape(b);
    return b2TestOverlap(shapeA.Get(), 0, shapeB.Get(), 0, TransformOf(a), TransformOf(b));
}

bool Contains(const ShapeGeometry& shape, Vec2 point) {
    const Box2DShape box2dShape = MakeCentredShape(shape);
    return box2dShape.Get()->TestPoint(TransformOf(shape), b2Vec2(point.x, point.y));
}

ShapeMass ComputeMass(const ShapeGeometry& shape) {
    ShapeMass result;
    result.center = shape.center;
    if (Area(shape) < MIN_MASS_AREA) return result;

    b2MassData data;
    if (shape.kind == ShapeKind::Box) {
        b2PolygonShape polygon;
        polygon.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, b2Vec2(shape.center.x, shape.center.y),
                         shape.angleRadians);
        polygon.ComputeMass(&data, 1.0f);
    } else {
        b2CircleShape circle;
        circle.m_radius = shape.radius;
        circle.m_p.Set(shape.center.x, shape.center.y);
        circle.ComputeMass(&data, 1.0f);
    }
    result.mass = data.mass;
    result.center = {data.center.x, data.center.y};
    result.inertiaAboutOrigin = data.I;
    return result;
}

}  // namespace Engine
