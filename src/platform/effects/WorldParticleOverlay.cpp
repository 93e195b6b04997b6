/*
 * Draws the world's particle systems as an overlay callback of the frame drawer. Each frame it
 * collects the systems worth drawing, sorts them, and rebuilds one shared mesh per system, which
 * is drawn before the next system reuses it. The vectors and the mesh live in a state object owned
 * by the callback, so their storage carries over between frames.
 */
#include "platform/effects/WorldParticleOverlay.h"

#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

struct OverlayState {
    std::vector<ParticleSystem*> visible;  // reused every frame
    Mesh mesh;
};

bool IsDrawn(const ParticleSystem& system) {
    return system.IsActiveAndEnabled() && system.drawInWorld && !system.sprite.Empty() && !system.Particles().empty();
}

// The pixel size the particle picture is rasterised at: its largest particle on screen.
PixelSize ShownSize(const ParticleSystem& system, float pixelsPerUnit) {
    // The side is rounded up: a largest particle of 0.503 units at 100 pixels per unit gives 50.3,
    // so 51. The minimum of 1 keeps the size valid when the particles have shrunk to nothing.
    float largest = 0.0f;
    for (const Particle& particle : system.Particles()) largest = std::max(largest, system.WorldSize(particle));
    const int side = std::max(1, static_cast<int>(std::ceil(largest * pixelsPerUnit)));
    return {side, side};
}

void AppendParticles(Mesh& mesh, const ParticleSystem& system, const Affine2& screenFromWorld) {
    const ParticleSimulation& simulation = system.Simulation();
    const bool local = simulation.Definition().simulationSpace == SimulationSpace::Local;
    // Particles simulated in local space turn with their emitter: one at 30 degrees under an
    // emitter at 90 is drawn at 120. World-space particles keep their own angle.
    const float turn = local ? simulation.Emitter().rotation : 0.0f;
    for (const Particle& particle : system.Particles()) {
        const float size = system.WorldSize(particle);
        Sprite quad;
        quad.size = {size, size};
        quad.position = system.WorldPosition(particle);
        quad.rotationDegrees = particle.rotation + turn;
        quad.colour = particle.color;
        // The particle stores a corner and a size, the quad two corners: {0.25, 0.5, 0.25, 0.5}
        // becomes {0.25, 0.5, 0.5, 1.0}.
        quad.uv = {particle.uv.x, particle.uv.y, particle.uv.x + particle.uv.width, particle.uv.y + particle.uv.height};
        SpriteMesh::AppendSimple(mesh, screenFromWorld, quad);
    }
}

void DrawWorldParticles(FrameDrawer& drawer, World& world, Renderer& renderer, OverlayState& state) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Last frame's pointers may belong to destroyed systems, so they are dropped before anything
    // reads them.
    state.visible.clear();
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>()) {
        if (IsDrawn(*system)) state.visible.push_back(system);
    }
    // Lower orders are drawn first and end up underneath. The stable sort keeps systems of equal
    // order in the sequence the world returned them.
    std::stable_sort(state.visible.begin(), state.visible.end(), [](const ParticleSystem* a, const ParticleSystem* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const OrthoCamera projection = camera->Projection();
    const Affine2 screenFromWorld = projection.ScreenFromWorld();
    for (const ParticleSystem* system : state.visible) {
        const TextureInfo texture = drawer.Texture(system->sprite.path, ShownSize(*system, projection.PixelsPerUnit()));
        state.mesh.Clear();
        AppendParticles(state.mesh, *system, screenFromWorld);
        renderer.DrawMesh(texture.id, state.mesh);
    }
}

}  // namespace

void AddWorldParticleOverlay(FrameDrawer& drawer, World& world) {
    // Shared ownership keeps the state alive as long as the callback, and copies of the callback
    // use the same buffers.
    auto state = std::make_shared<OverlayState>();
    drawer.AddOverlay([&drawer, &world, state](Renderer& renderer, TextureCache&) {
        DrawWorldParticles(drawer, world, renderer, *state);
    });
}

}  // namespace Engine
