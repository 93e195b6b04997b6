/*
 * Turns the particles of the emitter on the same object into UI quads. PopulateMesh maps each one
 * from world space into the graphic's own space, and MainSprite supplies the emitter's picture for
 * them.
 */
#include "platform/effects/UiParticles.h"

#include "platform/effects/ParticleSystem.h"

#include <cmath>

namespace Engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Looked up on each call, so no pointer can outlive a removed emitter; null when the object has
// none.
ParticleSystem* UiParticles::Emitter() const { return GetComponent<ParticleSystem>(); }

SpriteRef UiParticles::MainSprite() const {
    const ParticleSystem* emitter = Emitter();
    return emitter ? emitter->sprite : SpriteRef{};
}

void UiParticles::PopulateMesh(std::vector<Vertex>& quads) {
    const ParticleSystem* emitter = Emitter();
    if (!emitter) return;
    const Transform& transform = GetTransform();
    const Vec3 scale = transform.LossyScale();
    // Converts world lengths to own units: at scale 2 a world size of 3 gives half = 0.5 * 3 * 0.5
    // = 0.75. The absolute value keeps a mirrored graphic's half size positive, and zero scale
    // falls back to 1 to avoid dividing by zero.
    const float toOwn = scale.x != 0.0f ? 1.0f / std::fabs(scale.x) : 1.0f;
    for (const Particle& particle : emitter->Particles()) {
        const Vec2 world = emitter->WorldPosition(particle);
        const Vec3 local = transform.InverseTransformPoint({world.x, world.y, 0.0f});
        const float half = 0.5f * emitter->WorldSize(particle) * toOwn;
        const Color tint = Multiply(particle.color, color);
        const Rect uv = particle.uv;
        // Top-left, top-right, bottom-right, bottom-left; UVs run top to bottom.
        quads.push_back({{local.x - half, local.y + half}, tint, {uv.x, uv.y}});
        quads.push_back({{local.x + half, local.y + half}, tint, {uv.x + uv.width, uv.y}});
        quads.push_back({{local.x + half, local.y - half}, tint, {uv.x + uv.width, uv.y + uv.height}});
        quads.push_back({{local.x - half, local.y - half}, tint, {uv.x, uv.y + uv.height}});
    }
}

void UiParticles::Register(ComponentRegistry& registry) {
    registry.Register<UiParticles>([](auto& t) { DescribeGraphic(t); });
}

}  // namespace Engine
