// The UI particle graphic: emitter set-up and the per-frame quads. The quads are written into the
// graphic's reused buffer straight from the simulation's particles, so a steady frame does not
// allocate.
#include "platform/effects/UIParticleSystem.h"

#include "platform/anim/ObjectPath.h"
#include "platform/base/Log.h"
#include "platform/effects/ParticleSystem.h"

#include <cmath>

namespace Engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Maps world (canvas-space) points into an object's own space, taken once per frame instead of
// walking the hierarchy for every particle.
struct OwnSpace {
    Vec2 origin;
    float angle = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};

    explicit OwnSpace(const Transform& transform) : origin(transform.Position().XY()), angle(transform.AngleZ()) {
        const Vec3 lossy = transform.LossyScale();
        scale = {lossy.x != 0.0f ? lossy.x : 1.0f, lossy.y != 0.0f ? lossy.y : 1.0f};
    }
    Vec2 FromWorld(Vec2 world) const {
        const Vec2 turned = Rotate(world - origin, -angle * DEG_TO_RAD);
        return {turned.x / scale.x, turned.y / scale.y};
    }
};

}  // namespace

bool UIParticleSystem::Initialize() {
    ParticleSystem* emitter = GetComponent<ParticleSystem>();
    _particleSystem = emitter;
    if (!emitter) return false;
    emitter->drawInWorld = false;
    emitter->useUnscaledTime = true;
    emitter->SetScalingMode(ScalingMode::Hierarchy);
    return true;
}

void UIParticleSystem::Awake() {
    if (Initialize()) return;
    Log::Write("UIParticleSystem on " + ObjectPath(Owner()) + " has no ParticleSystem on its object; disabled");
    SetEnabled(false);
}

SpriteRef UIParticleSystem::MainSprite() const {
    if (!particleSprite.Empty()) return particleSprite;
    const ParticleSystem* emitter = _particleSystem.Get();
    return emitter ? emitter->sprite : SpriteRef{};
}

void UIParticleSystem::PopulateMesh(std::vector<Vertex>& quads) {
    const ParticleSystem* emitter = _particleSystem.Get();
    if (!emitter) return;
    const OwnSpace own(GetTransform());
    const bool worldSpace = emitter->Simulation().Definition().simulationSpace == SimulationSpace::World;
    // A world-space particle keeps the angle it was born with in the world; a local one turns
    // with the emitter, which is this object.
    const float angleOffset = worldSpace ? -own.angle : 0.0f;
    const float toOwnSize = 1.0f / std::fabs(own.scale.x);
    for (const Particle& particle : emitter->Particles()) {
        const Vec2 p = own.FromWorld(emitter->WorldPosition(particle));
        const float half = 0.5f * emitter->WorldSize(particle) * toOwnSize;
        const Color tint = Multiply(particle.color, color);
        const Rect uv = particle.uv;
        const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
        const float angle = particle.rotation + angleOffset;
        // Top-left, top-right, bottom-right, bottom-left (own space has y up; UVs run top to bottom).
        if (angle == 0.0f) {
            quads.push_back({{p.x - half, p.y + half}, tint, {u0, v0}});
            quads.push_back({{p.x + half, p.y + half}, tint, {u1, v0}});
            quads.push_back({{p.x + half, p.y - half}, tint, {u1, v1}});
            quads.push_back({{p.x - half, p.y - half}, tint, {u0, v1}});
            continue;
        }
        const float radians = angle * DEG_TO_RAD;
        const Vec2 right{std::cos(radians) * half, std::sin(radians) * half};
        const Vec2 up{-right.y, right.x};
        quads.push_back({p - right + up, tint, {u0, v0}});
        quads.push_back({p + right + up, tint, {u1, v0}});
        quads.push_back({p + right - up, tint, {u1, v1}});
        quads.push_back({p - right - up, tint, {u0, v1}});
    }
}

void UIParticleSystem::Register(ComponentRegistry& registry) {
    registry.Register<UIParticleSystem>([](auto& t) {
        DescribeGraphic(t);
        t.Field("particleSprite", &UIParticleSystem::particleSprite);
    });
}

}  // namespace Engine
