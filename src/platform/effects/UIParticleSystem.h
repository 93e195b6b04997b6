// A particle emitter drawn inside the UI: a graphic on the same object as a ParticleSystem that
// rebuilds its mesh every frame from the emitter's live particles, one quad per particle, so the
// effect draws in hierarchy order among the other graphics and is clipped by the masks above it.
// It sets the emitter to run on real time (the effect goes on while the game is paused), to
// scale with the hierarchy (a panel growing in grows its sparkles too) and not to draw in the world.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

class UIParticleSystem : public Graphic {
    ENGINE_COMPONENT(UIParticleSystem)
public:
    // Picture of one particle (a flip-book sheet when the emitter plays one); empty: the
    // emitter's own sprite.
    SpriteRef particleSprite;

    // Takes the ParticleSystem of the object and sets it up for drawing here; false when the
    // object has none.
    bool Initialize();
    // Initializes; an object without an emitter gets a log line and this graphic disabled.
    void Awake() override;

    // One quad per live particle, in own space (canvas units): centred on the particle, the side
    // its size, turned by its rotation, textured with its flip-book frame, tinted by its colour
    // times `color`.
    void PopulateMesh(std::vector<Vertex>& quads) override;
    SpriteRef MainSprite() const override;
    // Particles are decoration: they never take a pointer.
    bool Raycast(Vec2 /*localPoint*/) const override { return false; }

    static void Register(ComponentRegistry& registry);

private:
    // On the same object; a reference, as the emitter may be removed without the graphic.
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace Engine
