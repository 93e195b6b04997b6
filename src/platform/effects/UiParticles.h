// Draws the particles of the ParticleSystem on the same object inside the UI: one quad per live
// particle, placed and sized in canvas space, tinted by the particle's colour and the graphic's.
// The emitter is set not to draw in the world (drawInWorld false) and usually runs on real time.
#pragma once

#include "platform/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

class UiParticles : public Graphic {
    ENGINE_COMPONENT(UiParticles)
public:
    void PopulateMesh(std::vector<Vertex>& quads) override;
    SpriteRef MainSprite() const override;
    // Particles are decoration: they never take a pointer.
    bool Raycast(Vec2 /*localPoint*/) const override { return false; }

    static void Register(ComponentRegistry& registry);

private:
    ParticleSystem* Emitter() const;
};

}  // namespace Engine
