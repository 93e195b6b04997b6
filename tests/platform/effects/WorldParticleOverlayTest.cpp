/*
 * Draws particle systems through a frame drawer on a headless 100 x 100 renderer and checks the
 * pixels read back. The fixture sets up the renderer, texture cache, world, drawer and tagged
 * camera before each test. Sparkle then adds an emitter to that world, and DrawFrame steps the
 * world once with drawing on and returns the image.
 */
#include "platform/app/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/WorldParticleOverlay.h"
#include "platform/render/HeadlessRenderer.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::Rgba8;

// A 100 x 100 screen showing 10 x 10 world units around the origin (10 pixels per unit).
class WorldParticles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("PATHWELL_CONTENT");
        // A fatal failure in SetUp skips the test body but still runs TearDown, which only resets
        // pointers and so copes with a half-built fixture.
        ASSERT_NE(root, nullptr);
        Engine::Resources::SetContentRoot(root);
        Engine::Time::Reset();
        renderer = Engine::HeadlessRenderer::Create({100, 100});
        ASSERT_NE(renderer, nullptr);
        Engine::Application::SetScreenSize(100, 100);
        textures = std::make_unique<Engine::TextureCache>(*renderer);
        world = std::make_unique<Engine::World>();
        drawer = std::make_unique<Engine::FrameDrawer>(*world, *renderer, *textures);
        Engine::AddWorldParticleOverlay(*drawer, *world);
        Engine::GameObject& camera = world->CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Engine::Camera>()->backgroundColor = Engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
    void TearDown() override {
        // The reverse of the order in SetUp: the drawer was built on the other three objects and
        // the texture cache on the renderer, so each goes before what it refers to.
        drawer.reset();
        world.reset();
        textures.reset();
        renderer.reset();
    }

    // A system at `x` world units with one still particle 2 units wide, in a red tint.
    Engine::ParticleSystem& Sparkle(float x, bool drawInWorld) {
        Engine::World::BuildScope scope(*world);
        Engine::GameObject& object = world->CreateObject("sparkle");
        object.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        Engine::ParticleSystem* system = object.AddComponent<Engine::ParticleSystem>();
        system->playOnAwake = false;
        system->drawInWorld = drawInWorld;
        system->sprite.path = "art/sparkle.svg";
        Engine::ParticleDefinition definition;
        definition.startSpeed = Engine::FloatRange::Constant(0.0f);
        definition.startSize = Engine::FloatRange::Constant(2.0f);
        definition.startColor = Engine::ColorRange::Constant(Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        system->SetDefinition(definition);
        return *system;
    }

    Engine::Image DrawFrame() {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world->Step(true);
        renderer->EndFrame();
        return renderer->ReadPixels();
    }

    std::unique_ptr<Engine::HeadlessRenderer> renderer;
    std::unique_ptr<Engine::TextureCache> textures;
    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Engine::FrameDrawer> drawer;
};

TEST_F(WorldParticles, DrawsEachParticleWhereItIsInItsColourThroughTheMainCamera) {
    TestSupport::LogGuard log;
    Sparkle(2.0f, true).Emit(1);
    Sparkle(-2.0f, false).Emit(1);
    const Engine::Image frame = DrawFrame();
    // World x = 2 lies at 50 + 2 * 10 = pixel 70, and a particle 2 units wide covers pixels 60 to
    // 80, so 90 is background. The system at x = -2 would have its centre at pixel 30.
    const Rgba8 atParticle = frame.PixelAt(70, 50);
    EXPECT_GT(atParticle.r, 200) << "the particle's centre, tinted red";
    EXPECT_LT(atParticle.g, 60);
    EXPECT_EQ(frame.PixelAt(90, 50), (Rgba8{0, 0, 0, 255})) << "outside the particle's 20 pixels";
    EXPECT_EQ(frame.PixelAt(30, 50), (Rgba8{0, 0, 0, 255})) << "a system left to a UI graphic is not drawn here";
}

}  // namespace
