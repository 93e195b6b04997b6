#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/UiParticles.h"

#include <gtest/gtest.h>

namespace {

// A UI particle graphic turns each live particle of its emitter into one quad around the
// particle, in the graphic's own space, sized by the particle and tinted by its colour.
TEST(UiParticles, OneQuadPerLiveParticleAroundItsPosition) {
    Engine::Time::Reset();
    Engine::World world;
    Engine::GameObject& parent = world.CreateObject("canvas");
    parent.GetTransform().SetLocalScale({2, 2, 1});  // a canvas scale factor of 2
    Engine::GameObject& object = world.CreateObject("sparkle", &parent);
    object.GetTransform().SetLocalPosition({100, 50, 0});
    Engine::ParticleSystem* emitter;
    {
        Engine::World::BuildScope scope(world);
        emitter = object.AddComponent<Engine::ParticleSystem>();
        emitter->playOnAwake = false;
        Engine::ParticleDefinition definition;
        definition.looping = false;
        definition.rateOverTime = 0.0f;
        definition.startSpeed = Engine::FloatRange::Constant(0.0f);
        definition.startSize = Engine::FloatRange::Constant(20.0f);
        emitter->SetDefinition(definition);
        object.AddComponent<Engine::UiParticles>();
    }
    auto* graphic = object.GetComponent<Engine::UiParticles>();
    std::vector<Engine::Vertex> quads;
    graphic->PopulateMesh(quads);
    EXPECT_TRUE(quads.empty()) << "no particle, no quad";

    emitter->Emit(3);
    graphic->PopulateMesh(quads);
    ASSERT_EQ(quads.size(), 12u);
    for (size_t i = 0; i < quads.size(); i += 4) {
        // Centred on the emitter (own-space origin); the side is the particle's size in own units.
        const float side = quads[i + 1].position.x - quads[i].position.x;
        EXPECT_NEAR(side, 20.0f, 1e-3f);
        EXPECT_NEAR(quads[i].position.x + side / 2, 0.0f, 1e-3f);
        EXPECT_NEAR(quads[i + 2].position.y + side / 2, 0.0f, 1e-3f);
        EXPECT_GT(quads[i].position.y, quads[i + 2].position.y) << "top-left first, bottom-right third";
    }
    EXPECT_FALSE(graphic->Raycast({0, 0})) << "particles never take a pointer";
}

}  // namespace
